// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "requesthead.h"

#include <QList>

#include <optional>

namespace gomki::server {

namespace {

// A refusal carries only its status; its length is 0 and head and closeAfter stay false.
RequestHead refused(int status) {
    return {RequestHead::Kind::Refused, status, 0, false, false};
}

// This serves both to skip blank lines before a request and to catch a folded field line or a
// space before a field's colon.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v';
}

// A Content-Length: decimal digits only, small enough to be a length at all.
std::optional<qint64> contentLength(QByteArrayView value) {
    // Eighteen digits at most keep the loop from overflowing qint64, since 999999999999999999 is
    // below its maximum. Leading zeros pass, so "0042" reads as 42.
    if (value.isEmpty() || value.size() > 18)
        return std::nullopt;
    qint64 length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        length = length * 10 + (c - '0');
    }
    return length;
}

} // namespace

RequestHead readRequestHead(QByteArrayView data, qint64 longestRequest, qsizetype longestTarget) {
    // Blank lines between requests are skipped, as the HTTP layer skips them.
    qsizetype start = 0;
    while (start < data.size() && isBlank(data[start]))
        ++start;
    const qsizetype lineEnd = data.indexOf('\n', start);
    // With no full request line yet, more than longestRequest bytes means the request line alone
    // is too long (414). Anything shorter is still incomplete.
    if (lineEnd < 0)
        return data.size() - start > longestRequest ? refused(414) : RequestHead{};
    // The head ends at the first empty line; the request line's end may start it.
    qsizetype headEnd = -1;
    // The search starts at the request line's own newline. For "GET / HTTP/1.1\r\n\r\n", lineEnd
    // is 15, the bytes after it are "\r\n", and headEnd becomes 18.
    for (qsizetype at = data.indexOf('\n', lineEnd); at >= 0; at = data.indexOf('\n', at + 1)) {
        if (data.sliced(at + 1).startsWith("\n")) {
            headEnd = at + 2;
            break;
        }
        if (data.sliced(at + 1).startsWith("\r\n")) {
            headEnd = at + 3;
            break;
        }
    }
    // An unfinished head is refused only once it passes the limit: 414 if the request line alone
    // does, else 431.
    if (headEnd < 0)
        return data.size() - start > longestRequest
                   ? refused(lineEnd - start > longestRequest ? 414 : 431)
                   : RequestHead{};
    if (headEnd - start > longestRequest)
        return refused(lineEnd - start > longestRequest ? 414 : 431);

    QByteArrayView line = data.sliced(start, lineEnd - start);
    if (line.endsWith('\r'))
        line.chop(1);
    // A single space separates the parts, so a doubled space yields an empty extra part and four
    // parts, which is refused.
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() ||
        (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
        return refused(400);
    if (parts[1].size() > longestTarget)
        return refused(414);

    std::optional<qint64> length;
    bool close = false;
    bool keepAlive = false;
    // The slice ends with the empty line that closes the head; the isEmpty check skips it.
    const QByteArrayView fields = data.sliced(lineEnd + 1, headEnd - lineEnd - 1);
    for (QByteArray field : fields.toByteArray().split('\n')) {
        if (field.endsWith('\r'))
            field.chop(1);
        if (field.isEmpty())
            continue;
        // A missing colon (-1) or an empty name (0) is refused.
        const qsizetype colon = field.indexOf(':');
        // A folded line or a space before the colon is read one way here and another there.
        if (colon <= 0 || isBlank(field[0]) || isBlank(field[colon - 1]))
            return refused(400);
        const QByteArray name = field.first(colon).toLower();
        const QByteArray value = field.sliced(colon + 1).trimmed();
        if (name == "content-length") {
            const auto given = contentLength(value);
            // A repeated Content-Length is accepted only with the same value: 5 and 5 pass, 5 and
            // 6 get 400.
            if (!given || (length && *length != *given))
                return refused(400);
            length = given;
        } else if (name == "transfer-encoding") {
            // Bodies come with a Content-Length only.
            return refused(400);
        } else if (name == "connection") {
            for (const QByteArray& option : value.toLower().split(',')) {
                close = close || option.trimmed() == "close";
                keepAlive = keepAlive || option.trimmed() == "keep-alive";
            }
        }
    }
    // Without Content-Length the body is taken as empty.
    const qint64 body = length.value_or(0);
    const bool head = parts[0] == "HEAD";
    if (body > 0 && (head || parts[0] == "GET"))
        return refused(400);
    if (headEnd - start + body > longestRequest)
        return refused(413);
    // The head is fine, but the body has not all arrived.
    if (data.size() < headEnd + body)
        return RequestHead{};
    // The length counts from the start of data, so skipped blank lines are included. For "\r\nGET
    // / HTTP/1.1\r\n\r\n", start is 2, headEnd is 20, and the length is 20.
    return {RequestHead::Kind::Complete, 0, headEnd + body, head,
            close || (parts[2] == "HTTP/1.0" && !keepAlive)};
}

} // namespace gomki::server
