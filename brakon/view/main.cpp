#include "Brakon.h"
#include "CRandom.h"
#include "FileStorage.h"
#include "Game.h"
#include "SystemSound.h"
#include "TimerClock.h"
#include "WindowDialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brakon"));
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
    Game brakon({clock, random, sound, storage, dialogs, window},
                locateProgramFolder(QApplication::applicationDirPath()), QApplication::arguments());
    game = &brakon;
    window.attach(brakon);
    brakon.create();
    window.show();
    window.placeCentred();
    window.activateWindow();
    return QApplication::exec();
}
