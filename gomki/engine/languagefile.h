// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace gomki {

// The most a language file may hold; a full translation is a few kilobytes.
constexpr qint64 LanguageFileLimit = 1024 * 1024;

// What a line of a language file changes.
enum class LanguageTarget {
    LabelCaption,  // "C" + a label's name: the label's caption
    ButtonCaption, // "C" + a button's name: the button's caption
    ButtonHint,    // "H" + a button's name: the button's hint
    NameHeader,    // any character + "XNAME": the header of the grid's names column
    ScoreHeader    // any character + "XSCORE": the header of the grid's scores column
};

// One line of a language file that changes something: the key from its second character on
// (for a caption or hint, the name of a component, the kind letter included), the value as it
// stands after the first "=".
struct LanguageEntry {
    LanguageTarget target;
    QString name;
    QString value;
    friend bool operator==(const LanguageEntry&, const LanguageEntry&) = default;
};

// The bytes of the language file at path, when it is a regular file (or a link to one) of at
// most LanguageFileLimit bytes. Never waits: a pipe, a device or a folder is passed over.
std::optional<QByteArray> readLanguageFile(const QString& path);

// The lines of a language file that change something, in file order. Comments ("#" first),
// lines without "=" and keys that fit no target are left out. The property code, the kind
// letter and "XNAME" / "XSCORE" are taken in their exact letter case; nothing is trimmed.
QList<LanguageEntry> parseLanguageFile(const QByteArray& bytes);

// Whether a name in a language file names the component of that name: the same text, where
// the ASCII letters may differ in case (any other character must be the same).
bool sameComponentName(QStringView fileName, QStringView componentName);

} // namespace gomki
