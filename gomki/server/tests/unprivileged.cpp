// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unprivileged.h"

#include <pwd.h>
#include <unistd.h>

namespace gomki::server::test {

bool runningAsRoot() {
    return geteuid() == 0;
}

void giveToUnprivileged(const QString& path) {
    if (!runningAsRoot())
        return;
    const passwd* nobody = getpwnam("nobody");
    if (nobody && chown(path.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        qWarning("cannot give %s to nobody", qPrintable(path));
}

void startUnprivileged(QProcess& process, const QString& program, const QStringList& arguments) {
    if (runningAsRoot()) {
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=nobody"),
                                  QStringLiteral("--regid=nogroup"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--")} +
                          QStringList{program} + arguments);
    } else {
        process.start(program, arguments);
    }
}

bool runUnprivileged(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    startUnprivileged(process, program, arguments);
    const bool ok = process.waitForFinished(60000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return ok;
}

} // namespace gomki::server::test
