// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The popup menu's state and commands, made the first time the menu is opened: the picture
// entries (one per GIF file of the data folder, listed once per run), "Zawsze na wierzchu" and
// the colour dialog's custom colours, which are kept for the rest of the run only.

#include "picturelist.h"
#include "services.h"

#include <QList>
#include <QString>

namespace okuvis {

class Eyes;

class FrmMenu {
public:
    FrmMenu(Eyes& eyes, MenuServices& services, const QString& dataFolder);

    const QList<PictureEntry>& z() const { return z_; }
    bool alwaysontop() const { return alwaysontop_; }
    const CustomColours& CustomColors() const { return customColors_; }

    // Shows the picture of entry k and moves the check mark to it. A picture that cannot be
    // read is reported, and the picture on show keeps its mark.
    void zClick(int k);
    // The colour dialog, then one redraw of the pupils whatever the answer.
    void kkClick();
    void alwaysontopClick();

private:
    void Kol();

    Eyes& eyes_;
    MenuServices& services_;
    QString dataFolder_;
    QList<PictureEntry> z_;
    bool alwaysontop_ = false;
    CustomColours customColors_{};
};

} // namespace okuvis
