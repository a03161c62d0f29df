// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmabout.h"

#include "about.h"
#include "designed_faces.h"
#include "screenratio.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace okuvis {

// The flags keep a title bar with only the system menu and close button, since CustomizeWindowHint
// leaves out minimise and maximise; the fixed-size hint keeps the border from resizing on Windows.
FrmAbout::FrmAbout(UrlOpener openUrl, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      openUrl_(std::move(openUrl)) {
    // The ratio is kept for paintEvent, which draws the separator in the same twips as the layout.
    const TwipsPerPixel ratio = screenTwipsPerPixel();
    twipsPerPixelX_ = ratio.x;
    twipsPerPixelY_ = ratio.y;
    // Each control's place is given in twips and converted with the screen's ratio, so the layout
    // keeps its proportions at any ratio.
    const auto place = [&](QWidget* control, const char* name, int left, int top, int width,
                           int height) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(twipsToPixels(left, ratio.x), twipsToPixels(top, ratio.y),
                             twipsToPixels(width, ratio.x), twipsToPixels(height, ratio.y));
    };
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Okuvis"));
    setFixedSize(twipsToPixels(5730, ratio.x), twipsToPixels(3555, ratio.y));
    // The default dialog font, MS Sans Serif 8.25 pt, for the labels that set none of their own.
    QFont dialogFont = norvik::fontFor(norvik::MsSansSerif);
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    auto* picIcon = new QLabel(this);
    picIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    place(picIcon, "picIcon", 240, 240, 480, 480);
    // The icon stays 32 by 32 to match its pixmap, whatever its twips come to.
    picIcon->setFixedSize(32, 32);

    auto* lblTitle = new QLabel(QStringLiteral("Okuvis"), this);
    place(lblTitle, "lblTitle", 1050, 240, 3885, 480);
    QFont titleFont = norvik::fontFor(norvik::MsSansSerif);
    titleFont.setPointSizeF(13.5);
    lblTitle->setFont(titleFont);

    auto* lblVersion = new QLabel(versionText(), this);
    place(lblVersion, "lblVersion", 1050, 780, 3885, 225);

    auto* lblDescription = new QLabel(
        QStringLiteral("Okuvis to mała zabawka na pulpit, jego zadaniem jest pokazywanie na "
                       "ekranie oczu, którego źrenice \"patrzą\" się na kursor myszy :-)"),
        this);
    place(lblDescription, "lblDescription", 1050, 1125, 3885, 1170);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* lblDisclaimer = new QLabel(this);
    place(lblDisclaimer, "lblDisclaimer", 255, 2625, 3870, 825);

    // The texts are black whatever colour the platform's palette would give them.
    for (QLabel* label : {lblTitle, lblVersion, lblDescription, lblDisclaimer}) {
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
    }

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    place(cmdOK, "cmdOK", 4245, 2625, 1260, 345);
    // As the default button, OK is pressed by Enter while no other button has the focus, and
    // accept closes the box.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* cmdSysInfo = new QPushButton(QStringLiteral("WWW"), this);
    place(cmdSysInfo, "cmdSysInfo", 4260, 3075, 1245, 345);
    connect(cmdSysInfo, &QPushButton::clicked, this, &FrmAbout::cmdSysInfoClick);

    // Tab moves from OK to WWW, and OK starts with the focus.
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
    // centre records the frame it placed the box with; the move and show handlers centre it again
    // whenever the frame later differs.
    centre();
}

FrmAbout::UrlOpener FrmAbout::defaultOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void FrmAbout::cmdSysInfoClick() {
    const QUrl homePage(QString::fromLatin1(HomePage));
    // On failure the warning names the address and the box stays open; on success nothing else
    // happens.
    if (!openUrl_(homePage))
        QMessageBox::warning(
            this, QStringLiteral("Okuvis"),
            QStringLiteral("Nie udało się uruchomić przeglądarki WWW ze stroną:\n%1")
                .arg(homePage.toString()));
}

QSize FrmAbout::frame() const {
    // The border the window manager adds, found as the outer size minus the client size.
    return frameGeometry().size() - size();
}

void FrmAbout::centre() {
    placedFrame_ = frame();
    const QRect screen = this->screen()->geometry();
    // On a 1920 by 1080 screen at the origin with no frame, the 382 by 237 box goes to (769, 421),
    // the odd 843 halved down.
    const QSize outer = size() + placedFrame_;
    move(screen.x() + (screen.width() - outer.width()) / 2,
         screen.y() + (screen.height() - outer.height()) / 2);
}

// The window manager frames the box only once it is shown; then it is centred again.
void FrmAbout::moveEvent(QMoveEvent*) {
    // Only a changed frame triggers centring, so centre's own move, and any later move by the user
    // with the same frame, leave the box where it is.
    if (frame() != placedFrame_)
        centre();
}

void FrmAbout::showEvent(QShowEvent*) {
    if (frame() != placedFrame_)
        centre();
}

void FrmAbout::paintEvent(QPaintEvent*) {
    // The etched separator: a grey line with a white one below it.
    QPainter painter(this);
    // Twips are divided by the stored ratio; at 15, 2445 twips are row 163 and 2460 are row 164.
    const auto x = [this](int twips) { return twips / twipsPerPixelX_; };
    const auto y = [this](int twips) { return twips / twipsPerPixelY_; };
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPointF(x(90), y(2445)), QPointF(x(5654), y(2445)));
    // A 2-pixel pen straddles its line; the white one lies below its own top edge.
    painter.setPen(QPen(Qt::white, 2));
    // The white pen is centred one pixel lower, at 165 when the ratio is 15, so its line lies just
    // below the grey one.
    painter.drawLine(QPointF(x(105), y(2460) + 1), QPointF(x(5654), y(2460) + 1));
}

} // namespace okuvis
