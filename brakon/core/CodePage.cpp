// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CodePage.h"

#include <QStringDecoder>

std::optional<CodePage> CodePage::load(const char* name) {
    QStringDecoder decoder(name);
    if (!decoder.isValid())
        return std::nullopt;
    QByteArray bytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        bytes[b] = static_cast<char>(b);
    CodePage page;
    page.m_characters = decoder.decode(bytes);
    if (page.m_characters.size() != 256)
        return std::nullopt;
    for (int b = 0; b < 256; ++b) {
        // A byte the code page leaves undefined reads as the control character of its own
        // number, as Windows reads it, so that every byte reads and writes back as itself.
        if (page.m_characters.at(b) == QChar::ReplacementCharacter)
            page.m_characters[b] = QChar(b);
        page.m_bytes.insert(page.m_characters.at(b).unicode(), static_cast<char>(b));
    }
    return page;
}

QString CodePage::decode(QByteArrayView bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = m_characters.at(static_cast<uchar>(bytes[i]));
    return text;
}

QByteArray CodePage::encode(QStringView text, char replacement) const {
    QByteArray bytes;
    for (const char32_t character : text.toUcs4())
        bytes.append(m_bytes.value(character, replacement));
    return bytes;
}
