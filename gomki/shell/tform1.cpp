#include "tform1.h"

#include "engine.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

namespace gomki {

namespace {

// A glyph value that no picture has, so that the first drawing sets every button.
constexpr int Unshown = -1000;

} // namespace

TForm1::TForm1(Engine& engine, const QRect& screen, QWidget* parent)
    : QWidget(parent), engine_(engine) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    createLeftColumn();
    createBoard();
    createBottomRow();
    createBonusColumn();
    createTextCarriers();
    setTabOrderAndFocus();
    cellGlyphs_.fill(Unshown);
    previewGlyphs_.fill(Unshown);
    bonusGlyphs_.fill(Unshown);

    QApplication::setApplicationDisplayName(titleText());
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
    // button; a pressed cell shows the classic dotted face.
    // A Qt built without that style keeps its own.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(this);
        for (QToolButton* button : findChildren<QToolButton*>())
            button->setStyle(classic);
    }

    setFixedSize(792, 545);
    move(screen.center() - rect().center());
    adaptToScreen(screen);

    engine_.setUpBoard();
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
    connect(bSound_, &QCheckBox::toggled, &engine_, &Engine::setBSoundChecked);
    // The boss key: the whole game goes to its taskbar button and comes back as it was.
    connect(bHide_, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(bRestart_, &QPushButton::clicked, &engine_, &Engine::BRestartClick);
    connect(bClose_, &QPushButton::clicked, this, &QWidget::close);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    engine_.SpeedButtonMouseDown();
    // The banner and its panel do nothing else; the press must not reach the panel a second time.
    return watched == panel1_ || watched == proImage1_;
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
        showGlyph(button, bonusGlyphs_[i], state.glyph);
    }
    punkty_->setText(engine_.punktyCaption());
    const Marker& marker = engine_.KulkaAnim();
    kulkaAnim_->move(marker.left * scalePercent_ / 100, marker.top * scalePercent_ / 100);
    kulkaAnim_->setVisible(marker.visible);
}

void TForm1::schedule() {
    const int ms = engine_.msUntilNextEvent();
    if (ms < 0)
        wake_.stop();
    else
        wake_.start(ms);
}

} // namespace gomki
