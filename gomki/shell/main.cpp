// gomki: the ball-lines game. Wires the engine to its clock, chance and sounds and opens the
// main window.

#include "engine.h"
#include "system_services.h"
#include "tform1.h"
#include "wavsounds.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The taskbar text stays empty until the main window names the game.
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/gomki/icon.png"))));

    gomki::SteadyClock clock;
    gomki::SystemRandom random;
    gomki::WavSounds sounds(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/gomki_audio"));
    gomki::Engine engine(clock, random, sounds);
    gomki::TForm1 form(engine, QGuiApplication::primaryScreen()->geometry());
    form.show();
    return app.exec();
}
