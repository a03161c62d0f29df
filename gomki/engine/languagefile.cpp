// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagefile.h"

#include "whole_file.h"

#include <QStringDecoder>

namespace gomki {

namespace {

// The file is plain text in the code page of the texts it carries. Bytes that are valid UTF-8
// (plain ASCII among them) are read as UTF-8, a leading byte-order mark dropped; any other file
// is read as Windows-1250, the code page of Polish texts on Windows. The choice holds for the
// whole file. Without a Windows-1250 converter such a file cannot be read right and is left
// alone.
std::optional<QString> decodeLanguageText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1250("windows-1250");
    if (!cp1250.isValid())
        return std::nullopt;
    return cp1250.decode(bytes);
}

std::optional<LanguageEntry> parseLine(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    // A line that begins with "=" has no key and names nothing.
    if (equals < 1 || line.startsWith(u'#'))
        return std::nullopt;
    const QChar property = line.at(0);
    const QChar kind = line.at(1); // "=" itself when the key is one character long
    const QStringView name = line.sliced(1, equals - 1);
    std::optional<LanguageTarget> target;
    if (kind == u'L') {
        if (property == u'C')
            target = LanguageTarget::LabelCaption;
    } else if (kind == u'B') {
        if (property == u'C')
            target = LanguageTarget::ButtonCaption;
        else if (property == u'H')
            target = LanguageTarget::ButtonHint;
    } else if (name == u"XNAME") {
        target = LanguageTarget::NameHeader;
    } else if (name == u"XSCORE") {
        target = LanguageTarget::ScoreHeader;
    }
    if (!target)
        return std::nullopt;
    return LanguageEntry{*target, name.toString(), line.sliced(equals + 1).toString()};
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

std::optional<QByteArray> readLanguageFile(const QString& path) {
    return norvik::readWholeFile(path, LanguageFileLimit);
}

QList<LanguageEntry> parseLanguageFile(const QByteArray& bytes) {
    QList<LanguageEntry> entries;
    const std::optional<QString> text = decodeLanguageText(bytes);
    if (!text)
        return entries;
    // Lines end with CR LF or a bare LF; the line end is no part of the value.
    for (QStringView line : QStringView(*text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (std::optional<LanguageEntry> entry = parseLine(line))
            entries << *entry;
    }
    return entries;
}

bool sameComponentName(QStringView fileName, QStringView componentName) {
    if (fileName.size() != componentName.size())
        return false;
    for (qsizetype i = 0; i < fileName.size(); ++i)
        if (asciiLower(fileName[i].unicode()) != asciiLower(componentName[i].unicode()))
            return false;
    return true;
}

} // namespace gomki
