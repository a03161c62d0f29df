// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// nomidar: the name-day calendar. Wires the windows to the computer's clock and to the month
// files next to the program (or in its installed data folder) and opens the main window.

#include "cp1250.h"
#include "nomid.h"
#include "system_services.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

int main(int argc, char* argv[]) {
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
    nomidar::ProgramDataFolder dataFolder(QCoreApplication::applicationDirPath(),
                                          QStringLiteral(NOMIDAR_INSTALLED_DATA));
    nomidar::Nomid form(clock, dataFolder);
    form.show();
    return app.exec();
}
