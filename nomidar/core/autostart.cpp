// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "autostart.h"

#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace nomidar {

namespace {

// The program's file as one argument of the Exec key. A path with characters that the key gives
// a meaning to goes in double quotes, inside which ", `, $ and \ take a backslash; a percent
// sign is doubled so it is no field code; then the value is escaped as every string value is.
QString execArgument(const QString& program) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = program;
    if (std::any_of(program.begin(), program.end(), [](QChar c) { return reserved.contains(c); })) {
        argument.clear();
        for (const QChar c : program) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += QLatin1Char('\\');
            argument += c;
        }
        argument = QLatin1Char('"') + argument + QLatin1Char('"');
    }
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    argument.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    argument.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    argument.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return argument;
}

} // namespace

AutostartEntry::AutostartEntry(QString folder, QString program)
    : folder_(std::move(folder)), program_(std::move(program)) {}

QString AutostartEntry::userFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart"));
}

QString AutostartEntry::path() const {
    return QDir(folder_).filePath(QStringLiteral("org.example.norvik.nomidar.desktop"));
}

bool AutostartEntry::exists() const {
    return QFile::exists(path());
}

bool AutostartEntry::set(bool on) const {
    if (!on)
        return !exists() || QFile::remove(path());
    return QDir().mkpath(folder_) && norvik::writeWholeFile(path(), text(program_));
}

QByteArray AutostartEntry::text(const QString& program) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Nomidar\n"
                          "Comment=Name day reminders of the people you care about\n"
                          "Comment[pl]=Przypomina o imieninach bliskich\n"
                          "Exec=%1 %2\n"
                          "Icon=org.example.norvik.nomidar\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execArgument(program), QLatin1String(AutostartArgument))
        .toUtf8();
}

} // namespace nomidar
