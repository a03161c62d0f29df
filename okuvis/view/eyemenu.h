// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QStyle;

namespace okuvis {

class Eyes;
class FrmMenu;
class ShapedForm;

// The popup menu of the eyes window, and the windows its commands open. The menu and its state
// are made the first time it is asked for.
class EyeMenu : public QObject, public MenuServices {
    Q_OBJECT

public:
    EyeMenu(Eyes& eyes, ShapedForm& form, const QString& dataFolder);
    ~EyeMenu() override;

    // Opens the menu with its left edge at the given screen point; returns when it closes.
    void popup(QPoint globalPosition);
    // The menu, made on first use.
    QMenu& mnuMain();

    bool showPicture(const QString& path) override;
    bool chooseColour(Rgb& colour, CustomColours& custom) override;
    void setOnTop(bool onTop) override;
    void tell(const QString& message) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    void showChecks();

    Eyes& eyes_;
    ShapedForm& form_;
    QString dataFolder_;
    std::unique_ptr<FrmMenu> frmMenu_;
    // The picture submenu's style; it outlives the menus that use it.
    std::unique_ptr<QStyle> scrollingStyle_;
    std::unique_ptr<QMenu> mnuMain_;
    QList<QAction*> z_;
    QAction* alwaysontop_ = nullptr;
};

} // namespace okuvis
