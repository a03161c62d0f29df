// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "accessibility.h"
#include "boardcursor.h"
#include "bonuscolumn.h"
#include "centring.h"
#include "designed_faces.h"
#include "engine.h"
#include "focusmark.h"
#include "sharpstyle.h"
#include "wczytaj_jezyk.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QToolButton>
#include <QVariant>

namespace gomki {

namespace {

// A glyph value that no picture has, so that the first drawing sets every button.
constexpr int Unshown = -1000;

} // namespace

TForm1::TForm1(Engine& engine, const QRect& screen, const QString& languageFile, QWidget* parent)
    : QWidget(parent), engine_(engine) {
    announceWindowsAs(staticMetaObject, QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont font = norvik::fontFor(norvik::TimesNewRoman);
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    createLeftColumn();
    createBoard();
    createBottomRow();
    createBonusColumn();
    createTextCarriers();
    setTabOrderAndFocus();
    if (!languageFile.isEmpty())
        Wczytaj_Jezyk(this, lista_, languageFile);
    cellGlyphs_.fill(Unshown);
    previewGlyphs_.fill(Unshown);
    bonusGlyphs_.fill(Unshown);

    // Silver window and button faces, as the game has always looked.
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silver.setColor(QPalette::Button, QColor(192, 192, 192));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        silver.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(silver);
    setAutoFillBackground(true);
    // The picture buttons get flat silver faces with plain bevels, so that an empty cell looks
    // the same with or without its grey tile and a ball's light grey square blends into its
    // button; a pressed cell shows the classic dotted face. Their bevels are painted sharp at
    // any screen scale. A Qt built without the classic style keeps its own under them.
    auto* sharp = new SharpStyle(QStyleFactory::create(QStringLiteral("Windows")));
    sharp->setParent(this);
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setStyle(sharp);
    new FocusMark(this);

    setFixedSize(792, 545);
    adaptToScreen(screen);
    if (!(windowState() & Qt::WindowMaximized))
        centreOn(this, screen);

    handTextsToEngine();
    engine_.setUpBoard();
    engine_.loadStored();
    setWindowTitle(titleText());

    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    // A timer may still wake a little early; the engine then has nothing due and stays silent,
    // so the wake-up is set again here.
    connect(&wake_, &QTimer::timeout, this, [this] {
        engine_.processDue();
        schedule();
    });
    connect(&engine_, &Engine::changed, this, [this] {
        showState();
        schedule();
    });
    connectInput();
    showState();
    schedule();
}

QString TForm1::titleText() const {
    return QStringLiteral("\"Norvik\" - Super %1 V1.4").arg(lGameName_->text());
}

void TForm1::connectInput() {
    for (int n = 1; n <= 81; ++n) {
        QToolButton* cell = cells_[static_cast<std::size_t>(n - 1)];
        connect(cell, &QToolButton::clicked, &engine_, [this, n] { engine_.SpeedButtonClick(n); });
        cell->installEventFilter(this);
    }
    for (QWidget* w : {static_cast<QWidget*>(bHide_), static_cast<QWidget*>(bRestart_),
                       static_cast<QWidget*>(bClose_), static_cast<QWidget*>(panel1_),
                       static_cast<QWidget*>(proImage1_)})
        w->installEventFilter(this);
    for (QToolButton* bonus : bonuses_)
        bonus->installEventFilter(this);
    connect(boardCursor_, &BoardCursor::pressed, this, &TForm1::pressByKey);
    connect(bonusColumn_, &BonusColumn::pressed, this, &TForm1::pressByKey);
    const std::pair<BonusId, void (Engine::*)()> clicks[] = {
        {BonusId::Bonus1, &Engine::Bonus1Click},        {BonusId::Bonus2, &Engine::Bonus2Click},
        {BonusId::Bonus3, &Engine::Bonus3Click},        {BonusId::Bonus5, &Engine::Bonus5Click},
        {BonusId::Bonus7, &Engine::Bonus7Click},        {BonusId::Bonus9, &Engine::Bonus9Click},
        {BonusId::SuperBonus, &Engine::SuperBonusClick}};
    for (const auto& [id, click] : clicks)
        connect(bonusButton(id), &QToolButton::clicked, &engine_, click);
    connect(bSound_, &QCheckBox::toggled, &engine_, &Engine::setBSoundChecked);
    connect(bHide_, &QPushButton::clicked, &engine_, &Engine::BHideClick);
    connect(bRestart_, &QPushButton::clicked, &engine_, &Engine::BRestartClick);
    connect(bClose_, &QPushButton::clicked, &engine_, &Engine::BCloseClick);
    connect(bSend_, &QPushButton::clicked, &engine_, &Engine::BSendClick);
    // The warning waits until the engine's handler has ended: its own event loop must not run
    // the engine's timers inside it.
    connect(
        &engine_, &Engine::storeFailed, this,
        [this] {
            QMessageBox::warning(this, titleText(),
                                 QStringLiteral("Nie można zapisać najlepszych wyników ani gry. "
                                                "Gra toczy się dalej, ale po jej zamknięciu nic "
                                                "z tego nie zostanie."));
        },
        Qt::QueuedConnection);
    // The boss key: the whole game goes to its taskbar button and comes back as it was.
    connect(&engine_, &Engine::hideRequested, this, &QWidget::showMinimized);
    // "Zamknij" in its turn closes the window once the engine's handler has ended.
    connect(
        &engine_, &Engine::closeRequested, this,
        [this] {
            closeInTurn_ = true;
            close();
        },
        Qt::QueuedConnection);
}

QToolButton* TForm1::bonusButton(BonusId id) const {
    return bonuses_[static_cast<std::size_t>(id)];
}

// The engine names a bonus from its hidden label when the bonus is earned; a bonus button that
// the language file named shows that name until then.
void TForm1::handTextsToEngine() {
    const std::pair<BonusId, const char*> labels[] = {
        {BonusId::Bonus1, "LBonus1"}, {BonusId::Bonus2, "LBonus2"}, {BonusId::Bonus3, "LBonus3"},
        {BonusId::Bonus5, "LBonus5"}, {BonusId::Bonus7, "LBonus7"}, {BonusId::Bonus9, "LBonus9"}};
    for (const auto& [id, name] : labels) {
        const QString caption = findChild<QLabel*>(QLatin1String(name))->text();
        engine_.setBonusLabel(id, caption);
        bonusPurposes_[static_cast<std::size_t>(id)] = caption;
    }
    // A bonus without a label tells a screen reader what it is by its hint.
    for (BonusId id : {BonusId::Bonus4, BonusId::Bonus6, BonusId::Bonus8, BonusId::SuperBonus})
        bonusPurposes_[static_cast<std::size_t>(id)] =
            bonusButton(id)->property(HintProperty).toString();
    for (std::size_t i = 0; i + 1 < bonuses_.size(); ++i)
        engine_.setBonusCaption(static_cast<BonusId>(i), bonuses_[i]->text());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    buttonDown(watched);
    // The banner and its panel do nothing else; the press must not reach the panel a second time.
    return watched == panel1_ || watched == proImage1_;
}

// A mouse button, or Space or Enter, goes down on a control: the engine sounds it.
void TForm1::buttonDown(QObject* control) {
    if (control == bonusButton(BonusId::SuperBonus)) {
        engine_.SuperBonusMouseDown();
        return;
    }
    if (std::find(bonuses_.begin(), bonuses_.end(), control) != bonuses_.end()) {
        // The timed bonuses are not clicked; the others sound as they go down.
        if (control != bonusButton(BonusId::Bonus4) && control != bonusButton(BonusId::Bonus6) &&
            control != bonusButton(BonusId::Bonus8))
            engine_.Bonus5MouseDown();
        return;
    }
    engine_.SpeedButtonMouseDown();
}

// Space or Enter on a board cell or a bonus is a click on it: the button goes down, then clicks.
void TForm1::pressByKey(QAbstractButton* button) {
    buttonDown(button);
    button->click();
}

void TForm1::showGlyph(QToolButton* button, int& shown, int glyph) {
    if (shown == glyph)
        return;
    shown = glyph;
    button->setIcon(glyph == NoPicture ? QIcon() : QIcon(pictures_.picture(glyph)));
}

void TForm1::showState() {
    for (int n = 1; n <= 81; ++n) {
        const CellButton& state = engine_.cell(n);
        const auto i = static_cast<std::size_t>(n - 1);
        QToolButton* cell = cells_[i];
        showGlyph(cell, cellGlyphs_[i], state.glyph);
        if (cell->isChecked() != state.down)
            cell->setChecked(state.down);
        if (cell->autoRaise() != state.flat)
            cell->setAutoRaise(state.flat);
    }
    for (int place = 1; place <= 3; ++place) {
        const auto i = static_cast<std::size_t>(place - 1);
        showGlyph(preview_[i], previewGlyphs_[i], engine_.KNowy(place).glyph);
    }
    for (std::size_t i = 0; i < bonuses_.size(); ++i) {
        const BonusButton& state = engine_.bonus(static_cast<BonusId>(i));
        QToolButton* button = bonuses_[i];
        button->setEnabled(state.enabled);
        if (static_cast<BonusId>(i) != BonusId::SuperBonus)
            button->setText(state.caption);
        if (button->autoRaise() != state.flat)
            button->setAutoRaise(state.flat);
        // A hint shows once a grant has switched it on; a language file may have changed it.
        button->setToolTip(state.showHint ? button->property(HintProperty).toString() : QString());
        showGlyph(button, bonusGlyphs_[i], state.glyph);
    }
    punkty_->setText(engine_.punktyCaption());
    showLista();
    bSend_->setEnabled(engine_.bSendEnabled());
    const Marker& marker = engine_.KulkaAnim();
    kulkaAnim_->move(marker.left * scalePercent_ / 100, marker.top * scalePercent_ / 100);
    kulkaAnim_->setVisible(marker.visible);
    bonusColumn_->refresh();
    describeState();
}

void TForm1::describeState() {
    for (int n = 1; n <= 81; ++n)
        describe(cells_[static_cast<std::size_t>(n - 1)], cellName(n, engine_.cell(n).tag));
    std::array<int, 3> next{};
    for (int place = 1; place <= 3; ++place) {
        next[static_cast<std::size_t>(place - 1)] = engine_.KNowy(place).tag;
        describe(preview_[static_cast<std::size_t>(place - 1)],
                 previewName(place, engine_.KNowy(place).tag));
    }
    describe(lNext_, previewSummary(next));
    for (std::size_t i = 0; i < bonuses_.size(); ++i) {
        const auto id = static_cast<BonusId>(i);
        const bool timed = id == BonusId::Bonus4 || id == BonusId::Bonus6 || id == BonusId::Bonus8;
        describe(bonuses_[i], bonusName(bonuses_[i]->text(), engine_.bonus(id).glyph),
                 bonusDescription(bonusPurposes_[i], engine_.bonus(id), timed));
    }
    describe(punkty_, scoreName(engine_.punktyCaption()));
}

void TForm1::showLista() {
    const ScoreTable& table = engine_.Lista();
    for (int place = 1; place <= ScoreTable::Places; ++place) {
        const ScoreTable::Row& row = table.row(place);
        const QString texts[] = {row.name, row.scoreText(), row.marker};
        for (int column = 1; column <= 3; ++column) {
            QTableWidgetItem* item = lista_->item(place - 1, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                lista_->setItem(place - 1, column, item);
            }
            if (item->text() != texts[column - 1])
                item->setText(texts[column - 1]);
        }
    }
}

// Closing the window by any means stores the game and ends the program, also while the score
// entry is open. Closed from the window's menu or by Alt+F4 while input waits behind a sound, it
// waits its turn after that input, as "Zamknij" does.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!closeInTurn_ && engine_.inputHeld()) {
        event->ignore();
        engine_.BCloseClick();
        return;
    }
    engine_.FormClose();
    wake_.stop();
    closed_ = true;
    // A warning that the store could not be written shows before the program ends.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void TForm1::schedule() {
    if (closed_)
        return;
    const int ms = engine_.msUntilNextEvent();
    if (ms < 0)
        wake_.stop();
    else
        wake_.start(ms);
}

} // namespace gomki
