// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>

// A single-byte code page as the platform's converter knows it, looked up once: the files the
// game keeps are Windows-1250 text, and inside the program every text is a QString.
class CodePage {
public:
    // Nothing when the platform has no converter for the code page: then no text can be read
    // or written right, and nothing may be written in its place.
    static std::optional<CodePage> load(const char* name);
    static std::optional<CodePage> windows1250() { return load("windows-1250"); }

    QString decode(QByteArrayView bytes) const;
    // One byte per character (a character outside the basic plane is one character too);
    // replacement for each character the code page cannot hold.
    QByteArray encode(QStringView text, char replacement) const;

private:
    QString m_characters; // the 256 characters, in byte order
    QHash<char32_t, char> m_bytes;
};
