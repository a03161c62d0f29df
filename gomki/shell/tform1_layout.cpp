// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the main window at their design places (client pixels of the window, or of
// the container they sit in), with their texts, fonts and hints.

#include "tform1.h"

#include "boardcursor.h"
#include "bonuscolumn.h"
#include "designed_faces.h"
#include "grants.h"
#include "gridlines.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace gomki {

namespace {

QFont fontOf(norvik::Face face, int pixels, bool bold) {
    QFont font = norvik::fontFor(face);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont timesBold(int pixels) {
    return fontOf(norvik::TimesNewRoman, pixels, true);
}
QFont timesRegular() {
    return fontOf(norvik::TimesNewRoman, 13, false);
}
QFont sansBold(int pixels) {
    return fontOf(norvik::MsSansSerif, pixels, true);
}

template <class W> W* place(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
              const QFont& font) {
    auto* l = place<QLabel>(parent, name, geometry);
    l->setText(text);
    l->setFont(font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QFrame* bevel(QWidget* parent, const QString& name, const QRect& geometry, QFrame::Shadow shadow) {
    auto* frame = place<QFrame>(parent, name, geometry);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(1);
    return frame;
}

// A button that holds a picture, as the board cells, the preview places and the bonuses do;
// it takes the keyboard focus only as the board's cursor or the bonus column's stop.
QToolButton* speedButton(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* button = place<QToolButton>(parent, name, geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* pushButton(QWidget* parent, const QString& name, const QRect& geometry,
                        const QString& text) {
    auto* button = place<QPushButton>(parent, name, geometry);
    button->setText(text);
    button->setFont(timesRegular());
    button->setAutoDefault(false);
    return button;
}

} // namespace

void TForm1::createLeftColumn() {
    lNext_ = label(this, QStringLiteral("LNext"), {7, 8, 177, 19}, QStringLiteral("Następne:"),
                   timesBold(16));
    bevel(this, QStringLiteral("Bevel2"), {6, 32, 177, 65}, QFrame::Sunken);
    for (int place = 1; place <= 3; ++place) {
        QToolButton* k = speedButton(this, QStringLiteral("KNowy%1").arg(place),
                                     {14 + (place - 1) * 56, 40, 50, 50});
        k->setIconSize(pictures_.size());
        preview_[static_cast<std::size_t>(place - 1)] = k;
    }

    punkty_ = label(this, QStringLiteral("Punkty"), {6, 112, 177, 33}, QString(), timesBold(29));
    punkty_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    punkty_->setLineWidth(2);
    punkty_->setAlignment(Qt::AlignCenter);

    label(this, QStringLiteral("LBest"), {7, 155, 178, 16}, QStringLiteral("Najlepsi:"),
          sansBold(13));

    lista_ = place<QTableWidget>(this, QStringLiteral("Lista"), {6, 176, 177, 275});
    lista_->setFont(timesRegular());
    lista_->setRowCount(15);
    lista_->setColumnCount(4);
    lista_->setHorizontalHeaderLabels({QStringLiteral("Poz."), QStringLiteral("Imię"),
                                       QStringLiteral("Wynik"), QStringLiteral("*")});
    lista_->verticalHeader()->hide();
    lista_->horizontalHeader()->setMinimumSectionSize(1);
    lista_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lista_->verticalHeader()->setMinimumSectionSize(1);
    lista_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The Tab key leaves the table for the next control instead of going from cell to cell.
    lista_->setTabKeyNavigation(false);
    lista_->setAccessibleName(QStringLiteral("Najlepsi"));
    lista_->setShowGrid(false);
    lista_->setItemDelegate(new GridLines(lista_));
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setSelectionBehavior(QAbstractItemView::SelectItems);
    lista_->setTextElideMode(Qt::ElideNone);
    setListaMetrics({24, 89, 48, 8}, 16);
    for (int row = 1; row <= 15; ++row) {
        const QString placeText =
            row < 10 ? QStringLiteral("   %1.").arg(row) : QStringLiteral(" %1.").arg(row);
        lista_->setItem(row - 1, 0, new QTableWidgetItem(placeText));
    }

    bSend_ = pushButton(this, QStringLiteral("BSend"), {6, 456, 177, 17},
                        QStringLiteral("Wyślij wynik w Świat !!!"));
    bSend_->setEnabled(false);

    auto* proBorder = place<QFrame>(this, QStringLiteral("ProBorder1"), {6, 480, 177, 57});
    proBorder->setFrameStyle(QFrame::Panel | QFrame::Raised);
    proBorder->setLineWidth(2);
    QPalette borderPalette = proBorder->palette();
    borderPalette.setColor(QPalette::Light, Qt::white);
    proBorder->setPalette(borderPalette);

    panel1_ = place<QFrame>(this, QStringLiteral("Panel1"), {16, 488, 161, 41});
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1_->setLineWidth(2);
    QPalette white = panel1_->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel1_->setPalette(white);
    panel1_->setAutoFillBackground(true);

    proImage1_ = place<QLabel>(panel1_, QStringLiteral("ProImage1"), {2, 8, 157, 31});
    proImage1_->setScaledContents(true);
    QPixmap banner(QStringLiteral(":/gomki/banner@2x.png"));
    banner.setDevicePixelRatio(2);
    proImage1_->setPixmap(banner);
    proImage1_->setCursor(Qt::PointingHandCursor);
}

void TForm1::setListaMetrics(const std::array<int, 4>& columnWidths, int rowHeight) {
    // The sizes are those of the cells' contents; each section also holds its grid line.
    for (int column = 0; column < 4; ++column)
        lista_->setColumnWidth(column, columnWidths[static_cast<std::size_t>(column)] + 1);
    lista_->horizontalHeader()->setFixedHeight(rowHeight + 1);
    lista_->verticalHeader()->setDefaultSectionSize(rowHeight + 1);
}

void TForm1::createBoard() {
    bevel(this, QStringLiteral("Bevel1"), {192, 16, 467, 465}, QFrame::Raised);
    plansza_ = place<QGroupBox>(this, QStringLiteral("Plansza"), {200, 24, 450, 450});
    plansza_->setCursor(Qt::PointingHandCursor);
    for (int n = 1; n <= 81; ++n) {
        const int x = n - 9 * ((n - 1) / 9);
        const int y = (n - 1) / 9 + 1;
        QToolButton* cell = speedButton(plansza_, QStringLiteral("SpeedButton%1").arg(n),
                                        {(x - 1) * 50, (y - 1) * 50, 50, 50});
        cell->setCheckable(true);
        cell->setIconSize(pictures_.size());
        cells_[static_cast<std::size_t>(n - 1)] = cell;
    }
    // The selection marker is a state holder that shows as a single pixel; the pressed cell is
    // the visible sign of the selection.
    kulkaAnim_ = place<QWidget>(plansza_, QStringLiteral("KulkaAnim"), {15, 15, 1, 1});
    kulkaAnim_->hide();
}

void TForm1::createBottomRow() {
    bevel(this, QStringLiteral("Bevel3"), {208, 504, 89, 25}, QFrame::Raised);
    bSound_ = place<QCheckBox>(this, QStringLiteral("BSound"), {216, 508, 73, 17});
    bSound_->setText(QStringLiteral("Dźwięki"));
    bSound_->setFont(timesRegular());
    bSound_->setChecked(true);
    bSound_->setToolTip(QStringLiteral("Włącza i wyłącza dźwięki."));

    bHide_ =
        pushButton(this, QStringLiteral("BHide"), {320, 504, 89, 25}, QStringLiteral("Schowaj"));
    QPalette black = bHide_->palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    bHide_->setPalette(black);
    bHide_->setToolTip(QStringLiteral("Kliknij Mnie, gdy Nadejdzie Szef !"));

    bRestart_ =
        pushButton(this, QStringLiteral("BRestart"), {432, 504, 99, 25}, QStringLiteral("RESTART"));
    bRestart_->setToolTip(QStringLiteral("Zacznij od nowa"));

    bClose_ =
        pushButton(this, QStringLiteral("BClose"), {552, 504, 89, 25}, QStringLiteral("Zamknij"));
}

void TForm1::createBonusColumn() {
    label(this, QStringLiteral("LBonus"), {667, 5, 121, 18}, QStringLiteral("BONUSY:"),
          sansBold(16));
    struct Spot {
        BonusId id;
        const char* name;
        QRect geometry;
        const char* hint;
    };
    // From the top of the column to its bottom, the order in which a screen reader reads the
    // window's controls. The timed bonuses run by themselves and are not for clicking.
    const Spot spots[] = {
        {BonusId::Bonus1, "Bonus1", {680, 24, 95, 35}, ""},
        {BonusId::Bonus2, "Bonus2", {680, 71, 95, 35}, ""},
        {BonusId::Bonus3, "Bonus3", {680, 118, 95, 35}, ""},
        {BonusId::Bonus9, "Bonus9", {680, 165, 95, 35}, ""},
        {BonusId::Bonus7, "Bonus7", {680, 214, 95, 50}, ""},
        {BonusId::Bonus5, "Bonus5", {680, 277, 95, 35}, ""},
        {BonusId::Bonus4, "Bonus4", {680, 325, 95, 35}, "Punkty x3 !!!"},
        {BonusId::Bonus6, "Bonus6", {680, 373, 95, 35}, "Wystarczą 4 gomki, a nie pięć !!!"},
        {BonusId::Bonus8, "Bonus8", {680, 424, 95, 49}, "Czarna Zastępuje Każdy Kolor !!!"},
        {BonusId::SuperBonus, "SuperBonus", {672, 488, 110, 49}, "Masz Wszystkie Bonusy !!!"},
    };
    for (const Spot& spot : spots) {
        QToolButton* b = speedButton(this, QLatin1String(spot.name), spot.geometry);
        b->setEnabled(false);
        b->setIconSize(pictures_.size());
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setProperty(HintProperty, QString::fromUtf8(spot.hint));
        const bool timed =
            spot.id == BonusId::Bonus4 || spot.id == BonusId::Bonus6 || spot.id == BonusId::Bonus8;
        b->setCursor(timed ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
        // The caption until the bonus is first earned; a language file may change it, even to
        // nothing.
        b->setText(QStringLiteral("???"));
        bonuses_[static_cast<std::size_t>(spot.id)] = b;
    }
    bonuses_.back()->setText(QStringLiteral("Super Bonus !!!"));
}

void TForm1::createTextCarriers() {
    const std::pair<const char*, QString> carriers[] = {
        {"LGameName", QStringLiteral("Gomki")},
        {"LTitleWpis", QStringLiteral("Gratulacje - Masz \"Wpis\"")},
        {"LCountry", QStringLiteral("Kraj:")},
        {"LInsName", QStringLiteral("Wprowadź Imię:")},
        {"LBonus1", QStringLiteral("Następne")},
        {"LBonus2", QStringLiteral("Inne Kolory")},
        {"LBonus3", QStringLiteral("Dwa Ruchy")},
        {"LBonus5", QStringLiteral("Skasuj")},
        {"LBonus7", QStringLiteral(" Usuń   ")},
        {"LBonus9", QStringLiteral("Cofnij Ruch")},
    };
    for (const auto& [name, text] : carriers) {
        auto* carrier = place<QLabel>(this, QLatin1String(name), {0, 0, 1, 1});
        carrier->setText(text);
        carrier->setEnabled(false);
        carrier->hide();
    }
    lGameName_ = findChild<QLabel*>(QStringLiteral("LGameName"));
}

// The board comes first, then the shell's controls, then the bonus column; the board and the
// column are one stop each (boardcursor.h, bonuscolumn.h). The board has the focus at start.
void TForm1::setTabOrderAndFocus() {
    std::vector<QToolButton*> column(bonuses_.begin(), bonuses_.end());
    std::sort(column.begin(), column.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<QWidget*> order(cells_.begin(), cells_.end());
    order.insert(order.end(), {bHide_, bClose_, bRestart_, lista_, bSound_, bSend_});
    order.insert(order.end(), column.begin(), column.end());
    // Only controls that take the focus find a place in the order; the cursor and the column
    // then leave the focus to one cell and one bonus.
    for (QWidget* w : order)
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    boardCursor_ = new BoardCursor(cells_, this);
    bonusColumn_ = new BonusColumn(column, this);
    boardCursor_->cursorCell()->setFocus();
}

} // namespace gomki
