// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cp1250.h"

#include <QStringDecoder>

#include <bitset>

namespace nomidar {

namespace {

// The 256 characters of the code page, in byte order, or an empty text where the platform has
// no converter for it. The converter is asked once; every later decoding is a look-up.
const QString& codePage() {
    static const QString table = [] {
        QByteArray bytes(256, '\0');
        for (int b = 0; b < 256; ++b)
            bytes[b] = static_cast<char>(b);
        QStringDecoder decoder("windows-1250");
        if (!decoder.isValid())
            return QString();
        const QString decoded = decoder.decode(bytes);
        return decoded.size() == 256 ? decoded : QString();
    }();
    return table;
}

// Whether the code page holds the character: one look-up, not a walk through the page.
bool inCodePage(QChar c) {
    static const std::bitset<0x10000> held = [] {
        std::bitset<0x10000> characters;
        for (const QChar character : codePage())
            characters.set(character.unicode());
        return characters;
    }();
    return c.unicode() < 0x80 || held.test(c.unicode());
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

bool cp1250Available() {
    return !codePage().isEmpty();
}

QString decodeCp1250(QByteArrayView bytes) {
    const QString& table = codePage();
    Q_ASSERT(!table.isEmpty());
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
