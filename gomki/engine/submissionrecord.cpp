// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submissionrecord.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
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
        // Both digits must lie inside the query. A '%' that is not followed by two hex digits, as
        // in "%zz", is copied unchanged, and '+' is never turned into a space.
        const int high = i + 2 < query.size() ? hexValue(query[i + 1]) : -1;
        const int low = i + 2 < query.size() ? hexValue(query[i + 2]) : -1;
        if (query[i] == '%' && high >= 0 && low >= 0) {
            bytes.append(static_cast<char>(high << 4 | low));
            // Together with the loop's increment, this skips the '%' and both of its digits.
            i += 2;
        } else {
            bytes.append(query[i]);
        }
    }
    return bytes;
}

// The characters of the bytes 0x80 to 0xFF in Windows-1250; U+FFFD for the five bytes it leaves
// unused.
constexpr std::array<char16_t, 128> Windows1250High = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// A character counts as held when it is ASCII or appears in the table. U+FFFD is excluded because
// the table uses it for the unused bytes.
bool heldByWindows1250(char32_t c) {
    return c < 0x80 ||
           (c != QChar::ReplacementCharacter &&
            std::find(Windows1250High.begin(), Windows1250High.end(), c) != Windows1250High.end());
}

QString readAsWindows1250(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<uchar>(bytes[i]);
        // Every byte maps to exactly one character. An unused byte becomes U+FFFD, which textFault
        // later reports as Unreadable.
        text[i] = QChar(byte < 0x80 ? char16_t(byte) : Windows1250High[byte - 0x80]);
    }
    return text;
}

// The reading of the bytes that readRecord's rule chooses.
QString decoded(const QByteArray& bytes) {
    // A byte order mark is a character like any other here, refused with the format characters.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    // Valid UTF-8 whose every character Windows-1250 can also hold is kept as UTF-8; pure ASCII
    // always leaves here.
    QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError() && std::all_of(asUtf8.begin(), asUtf8.end(),
                                        [](QChar c) { return heldByWindows1250(c.unicode()); }))
        return asUtf8;
    QString asWindows1250 = readAsWindows1250(bytes);
    // When the bytes are not valid UTF-8, the Windows-1250 reading is returned even if it contains
    // U+FFFD.
    if (utf8.hasError() || std::all_of(asWindows1250.begin(), asWindows1250.end(),
                                       [](QChar c) { return c.unicode() < 0x80 || c.isLetter(); }))
        return asWindows1250;
    // Valid UTF-8 with characters Windows-1250 lacks stays UTF-8, unless its Windows-1250 reading
    // is all ASCII and letters.
    return asUtf8;
}

// A signed decimal 32-bit number, nothing else around it.
std::optional<qint32> number(QStringView field) {
    // Spaces, a '+' and anything else toInt might accept are refused by hand first; a lone "-"
    // leaves nothing and is refused. toInt then rejects ten-digit values beyond the 32-bit range,
    // such as "2147483648".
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
    // Checking code points means a surrogate pair is tested as one character.
    for (const char32_t c : text.toUcs4()) {
        if (isControlCharacter(c))
            return RecordFault::ControlCharacter;
        if (c == QChar::ReplacementCharacter)
            return RecordFault::Unreadable;
    }
    return std::nullopt;
}

quint32 complementShifted(qint32 score, int bits) {
    // The shift is done on an unsigned value, so bits pushed off the top are simply dropped. For
    // example, a score of 1 shifted by 4 gives ~16, which as a qint32 is -17.
    return ~(static_cast<quint32>(score) << bits);
}

} // namespace

bool isControlCharacter(char32_t c) {
    const auto category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

bool writable(char32_t c) {
    return heldByWindows1250(c) && !isControlCharacter(c);
}

QString controlCharactersShown(QStringView text) {
    QString shown;
    for (const char32_t c : text.toUcs4()) {
        if (isControlCharacter(c))
            shown += QStringLiteral("\\u{") +
                     QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0') +
                     u'}';
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

QByteArray WWWScore(const QString& name, const QString& country, qint32 score) {
    const auto field = [score](int bits) {
        return QByteArray::number(static_cast<qint32>(complementShifted(score, bits)));
    };
    // The record has the form "name:country:A:B". For a score of 1, A is ~(1 << 8) = -257 and B is
    // ~(1 << 4) = -17.
    return name.toUtf8() + ':' + country.toUtf8() + ':' + field(8) + ':' + field(4);
}

QUrl submissionAddress(const QString& server, const QByteArray& record) {
    QUrl address(server);
    address.setPath(SubmissionPath);
    // Percent-encoding every reserved byte keeps the colons and any non-ASCII bytes intact;
    // readRecord undoes this with percentDecoded.
    address.setQuery(QString::fromLatin1(record.toPercentEncoding()), QUrl::StrictMode);
    return address;
}

std::variant<Submission, RecordFault> readRecord(QByteArrayView query) {
    const QString text = decoded(percentDecoded(query));
    const qsizetype lastColon = text.lastIndexOf(u':');
    // Colons are searched for from the right, because the name and the country may themselves
    // contain colons. Fewer than three colons, or a first colon found at index 0, gives
    // Incomplete.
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
    // Checked with a score of 1: ~(-17) = 16, whose low four bits are zero, and 16 << 4 = 256 =
    // ~(-257), so the record passes.
    if ((shiftedBy4 & 0xF) != 0 || shiftedBy4 << 4 != ~static_cast<quint32>(*fieldA))
        return RecordFault::Forged;

    const QStringView names = QStringView(text).first(middleColon);
    qsizetype split = countryColon;
    // The name ends at the last colon no further in than NameLimit; any colons after it become
    // part of the country. When no such colon exists, lastIndexOf gives -1.
    while (split > NameLimit)
        split = names.lastIndexOf(u':', split - 1);
    if (split < 0)
        return RecordFault::NameTooLong;
    const QStringView name = names.first(split);
    const QStringView country = names.sliced(split + 1);
    if (country.size() > CountryLimit)
        return RecordFault::CountryTooLong;
    // The length checks come first, so an over-long field is reported as too long even when it
    // also holds a control character.
    if (const auto fault = textFault(names))
        return *fault;
    return Submission{name.toString(), country.toString(), static_cast<qint32>(shiftedBy4 >> 4)};
}

} // namespace gomki
