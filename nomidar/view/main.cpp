// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// nomidar: the name-day calendar. Wires the windows to the computer's clock and to the month
// files next to the program (or in its installed data folder) and opens the main window; or,
// asked for an export on the command line, writes it without any display.

#include "autostart.h"
#include "cp1250.h"
#include "desktop_notifier.h"
#include "icalendar_command.h"
#include "nomid.h"
#include "system_services.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>

namespace {

// The arguments as given, before any application object takes its own out of them.
QStringList givenArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

nomidar::ProgramDataFolder programDataFolder() {
    return {QCoreApplication::applicationDirPath(), QStringLiteral(NOMIDAR_INSTALLED_DATA)};
}

} // namespace

int main(int argc, char* argv[]) {
    // Decided before a QApplication exists, which would need a display.
    if (const QStringList arguments = givenArguments(argc, argv);
        nomidar::asksForExport(arguments)) {
        const QCoreApplication app(argc, argv);
        const nomidar::SystemClock clock;
        nomidar::ProgramDataFolder dataFolder = programDataFolder();
        QTextStream errors(stderr);
        return nomidar::runExport(arguments, clock, dataFolder, nomidar::UserStorageFolder(),
                                  errors);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString());
    // A dock matches the windows to the desktop entry by this name (the app id on Wayland).
    QApplication::setDesktopFileName(QStringLiteral("org.example.norvik.nomidar"));
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/nomidar/nomidar.png"))));

    if (!nomidar::cp1250Available())
        QMessageBox::critical(nullptr, QStringLiteral("nomidar"),
                              QStringLiteral("Brak konwertera strony kodowej Windows-1250: "
                                             "imion z plików miesięcy nie można odczytać."));

    nomidar::SystemClock clock;
    nomidar::ProgramDataFolder dataFolder = programDataFolder();
    nomidar::UserStorageFolder storage;
    nomidar::DesktopNotifier notifier;
    const nomidar::AutostartEntry autostart(nomidar::AutostartEntry::userFolder(),
                                            QCoreApplication::applicationFilePath());
    nomidar::Nomid form(clock, dataFolder, storage, notifier, autostart);
    if (QCoreApplication::arguments().contains(QLatin1String(nomidar::AutostartArgument)))
        form.startAtLogin();
    else
        form.show();
    return app.exec();
}
