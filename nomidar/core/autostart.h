// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace nomidar {

// The argument with which the desktop starts the program at login.
inline constexpr char AutostartArgument[] = "--autostart";

// nomidar's entry in the user's autostart folder: while it is there, the desktop starts the
// program at login, with AutostartArgument.
class AutostartEntry {
public:
    // folder: the autostart folder; program: the program's file, as the entry is to start it.
    AutostartEntry(QString folder, QString program);

    // The user's autostart folder: "autostart" in the user's configuration folder
    // ($XDG_CONFIG_HOME, by default ~/.config).
    static QString userFolder();

    QString path() const;
    bool exists() const;
    // Puts the entry in place, written whole or not at all, or takes it away; false when the
    // folder does not let it. Putting it in place again refreshes the program's file in it.
    bool set(bool on) const;

    // The entry's text for the given program's file.
    static QByteArray text(const QString& program);

private:
    QString folder_;
    QString program_;
};

} // namespace nomidar
