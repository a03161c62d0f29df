// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace gomki::server::test {

// Tests run as root, and neither the server nor PostgreSQL runs as root: they are started as
// nobody, in folders given to nobody. Run by anyone else, they run as that user.
bool runningAsRoot();
void giveToUnprivileged(const QString& path);
void startUnprivileged(QProcess& process, const QString& program, const QStringList& arguments);
// Runs a command to its end; its output when it fails.
bool runUnprivileged(const QString& program, const QStringList& arguments,
                     QString* output = nullptr);

} // namespace gomki::server::test
