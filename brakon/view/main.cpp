// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Brakon.h"
#include "CRandom.h"
#include "FileStorage.h"
#include "FocusStyle.h"
#include "Game.h"
#include "SystemSound.h"
#include "TimerClock.h"
#include "WindowDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// The folder the program keeps its files in, as far as it chooses: its own, unless it is
// installed (its desktop entry lies beside it in the installed tree), when the user's data
// folder is, even where the program's folder could be written.
QString ownFolder() {
    const QDir programFolder(QApplication::applicationDirPath());
    if (QFileInfo::exists(programFolder.filePath(QStringLiteral(BRAKON_DESKTOP_ENTRY))))
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return programFolder.path();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(new FocusStyle);
    QApplication::setApplicationName(QStringLiteral("brakon"));
    // A dock matches the windows to the desktop entry by this name (the app id on Wayland).
    QApplication::setDesktopFileName(QStringLiteral("org.example.norvik.brakon"));
    QTranslator polish;
    if (polish.load(QStringLiteral("qtbase_pl"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&polish);

    Game* game = nullptr;
    TimerClock clock([&game] { game->clockTick(); });
    CRandom random;
    SystemSound sound;
    FileStorage storage;
    Brakon window;
    WindowDialogs dialogs(&window);
    Game brakon({clock, random, sound, storage, dialogs, window}, locateProgramFolder(ownFolder()),
                QApplication::arguments());
    game = &brakon;
    window.attach(brakon);
    brakon.create();
    window.show();
    window.placeCentred();
    window.activateWindow();
    return QApplication::exec();
}
