// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// gomki: the ball-lines game. Wires the engine to its clock, chance and sounds and opens the
// main window.

#include "desktopbrowser.h"
#include "engine.h"
#include "settingsregistry.h"
#include "system_services.h"
#include "tform1.h"
#include "tformwpis.h"
#include "wavsounds.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {

// The audio module lies next to the program in the build tree, and in the program's library
// folder once installed.
QString audioModule() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QDir installed(programFolder.filePath(QStringLiteral(GOMKI_INSTALLED_AUDIO)));
    return (installed.exists() ? installed : programFolder).filePath(QStringLiteral("gomki_audio"));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Every window's title is its own caption: a display name would be added to each title.
    QApplication::setApplicationDisplayName(QString());
    // A dock matches the windows to the desktop entry by this name (the app id on Wayland).
    QApplication::setDesktopFileName(QStringLiteral("org.example.norvik.gomki"));
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/gomki/icon.png"))));

    gomki::SteadyClock clock;
    gomki::SystemRandom random;
    gomki::WavSounds sounds(audioModule());
    gomki::SettingsRegistry registry(gomki::SettingsRegistry::defaultPath());
    gomki::DesktopBrowser browser;
    gomki::Engine engine(clock, random, sounds, registry, browser);
    // The language file is looked for in the folder the game is started from.
    gomki::TForm1 form(engine, QGuiApplication::primaryScreen()->geometry(),
                       QDir::current().filePath(QStringLiteral("Dudez.lng")));
    gomki::TFormWpis wpis(engine, &form);
    form.show();
    return app.exec();
}
