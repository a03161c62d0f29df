// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmmenu.h"

#include "eyes.h"

#include <QDir>

namespace okuvis {

FrmMenu::FrmMenu(Eyes& eyes, MenuServices& services, const QString& dataFolder)
    : eyes_(eyes), services_(services), dataFolder_(dataFolder),
      z_(pictureEntries(listPictureFiles(dataFolder))) {}

void FrmMenu::zClick(int k) {
    // Choosing the entry that already has the mark does nothing, so the picture on show is not
    // read again.
    if (k < 0 || k >= z_.size() || z_[k].checked)
        return;
    const QString folder = QDir::toNativeSeparators(dataFolder_);
    // Only the "?" entry has no file name, and it exists only when the folder has no GIF.
    if (z_[k].fileName.isEmpty()) {
        services_.tell(QStringLiteral("W folderze %1 nie znaleziono żadnego obrazka oczu (*.gif).")
                           .arg(folder));
        return;
    }
    const QString path = QDir(dataFolder_).filePath(z_[k].fileName);
    // The check marks move only after the picture has been shown, so a failed read leaves them as
    // they were.
    if (!services_.showPicture(path)) {
        services_.tell(QStringLiteral("Nie można wczytać obrazka oczu:\n%1")
                           .arg(QDir::toNativeSeparators(path)));
        return;
    }
    for (PictureEntry& entry : z_)
        entry.checked = false;
    z_[k].checked = true;
    eyes_.requestRedraw();
}

void FrmMenu::kkClick() {
    Kol();
    eyes_.requestRedraw();
}

void FrmMenu::Kol() {
    Rgb colour = 0;
    // The dialog works on a copy, so a cancelled dialog keeps both the custom colours and the
    // pupil colour.
    CustomColours custom = customColors_;
    if (!services_.chooseColour(colour, custom))
        return;
    eyes_.setPupilColor(colour);
    customColors_ = custom;
}

void FrmMenu::alwaysontopClick() {
    // The flag is flipped before it is passed on, so the menu's check mark and the window's state
    // change together.
    alwaysontop_ = !alwaysontop_;
    services_.setOnTop(alwaysontop_);
}

} // namespace okuvis
