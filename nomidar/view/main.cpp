// nomidar: the name-day calendar. Wires the windows to the computer's clock and to the month
// files next to the program (or in its installed data folder) and opens the main window.

#include "nomid.h"
#include "system_services.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/nomidar/nomidar.png"))));

    nomidar::SystemClock clock;
    nomidar::ProgramDataFolder dataFolder(QCoreApplication::applicationDirPath(),
                                          QStringLiteral(NOMIDAR_INSTALLED_DATA));
    nomidar::Nomid form(clock, dataFolder);
    form.show();
    return app.exec();
}
