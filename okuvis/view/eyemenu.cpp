// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eyemenu.h"

#include "frmabout.h"
#include "frmmenu.h"
#include "picturefile.h"
#include "runonlysettings.h"
#include "shapedform.h"

#include <QApplication>
#include <QColorDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProxyStyle>

namespace okuvis {

namespace {

// The program's own style, except that a menu taller than the screen scrolls: spread over
// columns instead, a folder of hundreds of pictures would run off the screen's edge.
class ScrollingMenuStyle : public QProxyStyle {
public:
    ScrollingMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        return hint == SH_Menu_Scrollable
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

EyeMenu::EyeMenu(Eyes& eyes, ShapedForm& form, const QString& dataFolder)
    : eyes_(eyes), form_(form), dataFolder_(dataFolder) {
    connect(&form_, &ShapedForm::menuRequested, this, &EyeMenu::popup);
}

EyeMenu::~EyeMenu() = default;

void EyeMenu::popup(QPoint globalPosition) {
    mnuMain().exec(globalPosition);
}

QMenu& EyeMenu::mnuMain() {
    if (!mnuMain_)
        createMenu();
    return *mnuMain_;
}

void EyeMenu::createMenu() {
    frmMenu_ = std::make_unique<FrmMenu>(eyes_, *this, dataFolder_);
    mnuMain_ = std::make_unique<QMenu>(QStringLiteral("Main"));
    mnuMain_->setObjectName(QStringLiteral("mnuMain"));

    QMenu* zmokuvis = mnuMain_->addMenu(QStringLiteral("&Zmień okuvis"));
    zmokuvis->menuAction()->setObjectName(QStringLiteral("zmokuvis"));
    scrollingStyle_ = std::make_unique<ScrollingMenuStyle>();
    zmokuvis->setStyle(scrollingStyle_.get());
    mnuMain_->installEventFilter(this);
    zmokuvis->installEventFilter(this);
    for (int k = 0; k < frmMenu_->z().size(); ++k) {
        // An ampersand in a file name is a letter of the caption, not an access key.
        QString caption = frmMenu_->z()[k].caption;
        QAction* entry = zmokuvis->addAction(caption.replace(u'&', QStringLiteral("&&")));
        entry->setObjectName(QStringLiteral("z%1").arg(k));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, k] {
            frmMenu_->zClick(k);
            showChecks();
        });
        z_.append(entry);
    }

    QAction* kk = mnuMain_->addAction(QStringLiteral("&Zmień kolor gałek"));
    kk->setObjectName(QStringLiteral("kk"));
    connect(kk, &QAction::triggered, this, [this] { frmMenu_->kkClick(); });

    alwaysontop_ = mnuMain_->addAction(QStringLiteral("Zawsze na wierzchu"));
    alwaysontop_->setObjectName(QStringLiteral("alwaysontop"));
    alwaysontop_->setCheckable(true);
    connect(alwaysontop_, &QAction::triggered, this, [this] {
        frmMenu_->alwaysontopClick();
        showChecks();
    });

    QAction* oprogram = mnuMain_->addAction(QStringLiteral("O programie"));
    oprogram->setObjectName(QStringLiteral("oprogram"));
    connect(oprogram, &QAction::triggered, this, [] {
        FrmAbout frmAbout;
        frmAbout.exec();
    });

    mnuMain_->addSeparator()->setObjectName(QStringLiteral("p1"));
    QAction* koniec = mnuMain_->addAction(QStringLiteral("Koniec"));
    koniec->setObjectName(QStringLiteral("koniec"));
    connect(koniec, &QAction::triggered, qApp, &QApplication::quit);
    showChecks();
}

bool EyeMenu::eventFilter(QObject* watched, QEvent* event) {
    // Items are chosen with the left button; the other buttons do nothing on the menu. A press
    // beside the menu still closes it.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* menu = static_cast<QWidget*>(watched);
        if (mouse->button() != Qt::LeftButton && menu->rect().contains(mouse->position().toPoint()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void EyeMenu::showChecks() {
    for (int k = 0; k < z_.size(); ++k)
        z_[k]->setChecked(frmMenu_->z()[k].checked);
    alwaysontop_->setChecked(frmMenu_->alwaysontop());
}

bool EyeMenu::showPicture(const QString& path) {
    const QImage picture = readPicture(path);
    if (picture.isNull())
        return false;
    form_.setPicture(picture);
    return true;
}

bool EyeMenu::chooseColour(Rgb& colour, CustomColours& custom) {
    // The dialog's custom colours are the program's own, not those another program left behind.
    // Qt's own dialog offers all sixteen on every platform; a native one may offer none.
    const RunOnlySettings settings;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor::fromRgb(static_cast<QRgb>(custom[i])));
    const QColor chosen =
        QColorDialog::getColor(Qt::black, nullptr, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return false;
    colour = chosen.rgb() & 0xFFFFFFu;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        custom[i] = QColorDialog::customColor(i).rgb() & 0xFFFFFFu;
    return true;
}

void EyeMenu::setOnTop(bool onTop) {
    form_.setOnTop(onTop);
}

void EyeMenu::tell(const QString& message) {
    QMessageBox::warning(nullptr, QStringLiteral("Okuvis"), message);
}

} // namespace okuvis
