// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submissionrecord.h"

#include <QStringDecoder>

#include <optional>

namespace gomki {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArray percentDecoded(QByteArrayView query) {
    QByteArray bytes;
    bytes.reserve(query.size());
    for (qsizetype i = 0; i < query.size(); ++i) {
        const int high = i + 2 < query.size() ? hexValue(query[i + 1]) : -1;
        const int low = i + 2 < query.size() ? hexValue(query[i + 2]) : -1;
        if (query[i] == '%' && high >= 0 && low >= 0) {
            bytes.append(static_cast<char>(high << 4 | low));
            i += 2;
        } else {
            bytes.append(query[i]);
        }
    }
    return bytes;
}

QString decoded(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1250("windows-1250");
    return cp1250.isValid() ? QString(cp1250.decode(bytes)) : text;
}

// A signed decimal 32-bit number, nothing else around it.
std::optional<qint32> number(QStringView field) {
    const QStringView digits = field.startsWith(u'-') ? field.sliced(1) : field;
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint32 value = field.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<RecordFault> textFault(QStringView text) {
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return RecordFault::ControlCharacter;
        if (c == QChar::ReplacementCharacter)
            return RecordFault::Unreadable;
    }
    return std::nullopt;
}

quint32 complementShifted(qint32 score, int bits) {
    return ~(static_cast<quint32>(score) << bits);
}

} // namespace

QByteArray WWWScore(const QString& name, const QString& country, qint32 score) {
    const auto field = [score](int bits) {
        return QByteArray::number(static_cast<qint32>(complementShifted(score, bits)));
    };
    return name.toUtf8() + ':' + country.toUtf8() + ':' + field(8) + ':' + field(4);
}

QUrl submissionAddress(const QString& server, const QByteArray& record) {
    QUrl address(server);
    address.setPath(SubmissionPath);
    address.setQuery(QString::fromLatin1(record.toPercentEncoding()), QUrl::StrictMode);
    return address;
}

std::variant<Submission, RecordFault> readRecord(QByteArrayView query) {
    const QString text = decoded(percentDecoded(query));
    const qsizetype lastColon = text.lastIndexOf(u':');
    const qsizetype middleColon = lastColon > 0 ? text.lastIndexOf(u':', lastColon - 1) : -1;
    const qsizetype countryColon = middleColon > 0 ? text.lastIndexOf(u':', middleColon - 1) : -1;
    if (countryColon < 0)
        return RecordFault::Incomplete;

    const auto fieldA =
        number(QStringView(text).sliced(middleColon + 1, lastColon - middleColon - 1));
    const auto fieldB = number(QStringView(text).sliced(lastColon + 1));
    if (!fieldA || !fieldB)
        return RecordFault::NotANumber;
    // Both numbers come from one score: the second, complemented, is the score shifted by 4,
    // and shifted by 4 more it is the first, complemented.
    const quint32 shiftedBy4 = ~static_cast<quint32>(*fieldB);
    if ((shiftedBy4 & 0xF) != 0 || shiftedBy4 << 4 != ~static_cast<quint32>(*fieldA))
        return RecordFault::Forged;

    const QStringView names = QStringView(text).first(middleColon);
    qsizetype split = countryColon;
    while (split > NameLimit)
        split = names.lastIndexOf(u':', split - 1);
    if (split < 0)
        return RecordFault::NameTooLong;
    const QStringView name = names.first(split);
    const QStringView country = names.sliced(split + 1);
    if (country.size() > CountryLimit)
        return RecordFault::CountryTooLong;
    if (const auto fault = textFault(names))
        return *fault;
    return Submission{name.toString(), country.toString(), static_cast<qint32>(shiftedBy4 >> 4)};
}

} // namespace gomki
