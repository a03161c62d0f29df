#include "cp1250.h"

#include <QStringDecoder>

namespace nomidar {

namespace {

// The 256 characters of the code page, in byte order. The platform's converter is asked once;
// every later decoding is a look-up in this table.
const QString& codePage() {
    static const QString table = [] {
        QByteArray bytes(256, '\0');
        for (int b = 0; b < 256; ++b)
            bytes[b] = static_cast<char>(b);
        QStringDecoder decoder("windows-1250");
        const QString decoded = decoder.decode(bytes);
        // Without a converter for the code page, ASCII still reads right.
        return decoded.size() == 256 ? decoded : QString::fromLatin1(bytes);
    }();
    return table;
}

bool inCodePage(QChar c) {
    return c.unicode() < 0x80 || codePage().contains(c);
}

template <class Change> QString changeCase(QStringView text, Change change) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const QChar changed = change(c);
        result.append(changed != c && inCodePage(changed) && inCodePage(c) ? changed : c);
    }
    return result;
}

} // namespace

QString decodeCp1250(QByteArrayView bytes) {
    const QString& table = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = table[static_cast<uchar>(bytes[i])];
    return text;
}

QString upperCp1250(QStringView text) {
    return changeCase(text, [](QChar c) { return c.toUpper(); });
}

QString lowerCp1250(QStringView text) {
    return changeCase(text, [](QChar c) { return c.toLower(); });
}

} // namespace nomidar
