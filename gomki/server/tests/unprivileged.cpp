// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unprivileged.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

namespace gomki::server::test {

namespace {

// The leak checker reads its suppressions from the source tree, which nobody may not reach (a
// clone in a private temporary folder): it fails on the first leak it checks against them,
// even one they suppress. The unprivileged process gets a copy that it can read.
QProcessEnvironment unprivilegedEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Being static, the folder lives as long as the test process, so the copy is made on the first
    // call and later calls find it already there.
    static QTemporaryDir folder;
    // Captures the path up to the next colon, because LSAN_OPTIONS separates its options with
    // colons; from "detect_leaks=1:suppressions=/src/lsan.supp" it takes "/src/lsan.supp".
    const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
    const QString options = environment.value(QStringLiteral("LSAN_OPTIONS"));
    const auto match = suppressions.match(options);
    // With no suppressions option, or no usable folder, the process gets the environment
    // unchanged.
    if (!match.hasMatch() || !folder.isValid())
        return environment;
    const QString copy = folder.filePath(QStringLiteral("lsan.supp"));
    if (!QFile::exists(copy)) {
        QFile::copy(match.captured(1), copy);
        // Lets others read and enter the folder, so that nobody can reach the copy inside it,
        // while only the owner may write there.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadOther);
    }
    // Swaps only the captured path and keeps the other options, so the example becomes
    // "detect_leaks=1:suppressions=<folder>/lsan.supp".
    environment.insert(
        QStringLiteral("LSAN_OPTIONS"),
        QString(options).replace(match.capturedStart(1), match.capturedLength(1), copy));
    return environment;
}

} // namespace

bool runningAsRoot() {
    return geteuid() == 0;
}

void giveToUnprivileged(const QString& path) {
    if (!runningAsRoot())
        return;
    // If there is no user named nobody, the path is left as it is and no warning is given; only a
    // failed chown warns.
    const passwd* nobody = getpwnam("nobody");
    if (nobody && chown(path.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        qWarning("cannot give %s to nobody", qPrintable(path));
}

void startUnprivileged(QProcess& process, const QString& program, const QStringList& arguments) {
    if (runningAsRoot()) {
        process.setProcessEnvironment(unprivilegedEnvironment());
        // setpriv sets the real and effective user and group ids and drops the supplementary
        // groups before it runs the program; "--" ends its own options, so a program or argument
        // starting with a dash is passed on.
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=nobody"),
                                  QStringLiteral("--regid=nogroup"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--")} +
                          QStringList{program} + arguments);
    } else {
        // Any other user runs the program directly, with the inherited environment.
        process.start(program, arguments);
    }
}

bool runUnprivileged(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    // Merging the channels lets readAll return the error output together with the standard output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    startUnprivileged(process, program, arguments);
    // A timeout after 60 seconds, a crash or a nonzero exit code each make the result false.
    const bool ok = process.waitForFinished(60000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // The output is read whether the command succeeded or not, and holds whatever it wrote before
    // finishing or being cut off.
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return ok;
}

} // namespace gomki::server::test
