// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// okuvis: a pair of eyes whose pupils follow the mouse. Loads the default eye picture, wires the
// eyes to the cursor and the timers and shows the eyes window.

#include "eyemenu.h"
#include "eyes.h"
#include "qttimer.h"
#include "screenratio.h"
#include "shapedform.h"
#include "startpicture.h"
#include "widgetcursor.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace {

// Wayland lets no program place its own window or see the cursor outside its windows; through
// XWayland both work. Qt falls back to Wayland itself where there is no XWayland.
void preferX11OnWayland() {
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// The eye pictures lie in the folder "data" next to the program, or, once it is installed, in
// its installed data folder.
QString pictureFolder() {
    const QDir programFolder(QApplication::applicationDirPath());
    const QString nextToProgram = programFolder.filePath(QStringLiteral("data"));
    if (QDir(nextToProgram).exists())
        return nextToProgram;
    return QDir::cleanPath(programFolder.filePath(QStringLiteral(OKUVIS_INSTALLED_DATA)));
}

} // namespace

int main(int argc, char* argv[]) {
    preferX11OnWayland();
    // The eyes window repaints the pupils' boxes at every move. Sent through shared memory, each
    // repaint would first wait for the X server to finish reading the last one, a round trip at
    // every move; the pixels cost less sent over the connection. Qt's X11 platform reads the
    // switch when it connects; it is taken away again so that programs started from here (the
    // web browser of the about box) keep their shared memory.
    const char* const noSharedMemory = "QT_XCB_NO_MITSHM";
    const bool setHere = !qEnvironmentVariableIsSet(noSharedMemory);
    if (setHere)
        qputenv(noSharedMemory, "1");
    QApplication app(argc, argv);
    if (setHere)
        qunsetenv(noSharedMemory);
    QApplication::setApplicationDisplayName(QStringLiteral("Okuvis"));
    // A dock matches the windows to the desktop entry by this name (the app id on Wayland).
    QApplication::setDesktopFileName(QStringLiteral("org.example.norvik.okuvis"));
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/okuvis/icon.png"))));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    const QString dataFolder = pictureFolder();
    const QImage picture = okuvis::loadStartPicture(dataFolder, [](const QString& message) {
        QMessageBox::critical(nullptr, QStringLiteral("Okuvis"), message);
    });
    if (picture.isNull())
        return 1;

    okuvis::WidgetCursor cursor;
    okuvis::QtTimer tmreyes;
    okuvis::QtTimer tim2;
    okuvis::QtTimer safety;
    okuvis::Eyes eyes(cursor, tmreyes, tim2, safety);
    okuvis::ShapedForm form(eyes, picture, okuvis::screenTwipsPerPixel());
    cursor.setWindow(&form);
    okuvis::EyeMenu menu(eyes, form, dataFolder);
    form.show();
    return app.exec();
}
