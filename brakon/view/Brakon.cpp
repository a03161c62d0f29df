// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Brakon.h"

#include "Board.h"
#include "Commands.h"
#include "Game.h"
#include "Texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace {
// Holds one settings entry: its text in UTF-8, which buildMenu converts with fromUtf8, and the
// command ID its action passes to the game.
struct Entry {
    const char* text; // UTF-8
    int id;
};

// Holds one settings submenu: a title in UTF-8 and its entries, which buildMenu turns into
// checkable actions.
struct Submenu {
    const char* title;
    std::initializer_list<Entry> entries;
};
} // namespace

Brakon::Brakon() {
    setObjectName(QStringLiteral("Brakon"));
    setWindowTitle(Texts::Caption);
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/brakon-%1.png").arg(size));
    setWindowIcon(icon);
    // The listed hints leave out a maximise button, and placeCentred also fixes the size, so the
    // player cannot resize the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

// m_game must be set before any menu action or shortcut can fire, because their lambdas call it.
// attach must also run before stateChanged, which uses m_board.
void Brakon::attach(Game& game) {
    m_game = &game;
    m_board = new Board(game, this);
    setCentralWidget(m_board);
    buildMenu();
    addShortcut(Qt::Key_F2, Command::NewGame);
    addShortcut(Qt::ALT | Qt::Key_K, Command::Close);
    addShortcut(Qt::CTRL | Qt::Key_K, Command::Reveal);
    addShortcut(Qt::CTRL | Qt::Key_W, Command::LoadSeries);
    // When the session ends (log-off, shut-down) the game ends without asking.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { m_closing = true; });
    placeCentred();
}

// Every command goes through addCommand and so is recorded in m_actions, which lets stateChanged
// tick and grey it.
void Brakon::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("BRAKON"));
    QMenu* game = bar->addMenu(QStringLiteral("&Gra"));
    addCommand(game, QStringLiteral("&Nowa gra   \tF2"), Command::NewGame);
    addCommand(game, QStringLiteral("Wczytaj &grę"), Command::LoadSeries);
    addCommand(game, QStringLiteral("Najlepsze &wyniki..."), Command::BestScores);
    game->addSeparator();
    addCommand(game, QStringLiteral("&Koniec\tAlt+K"), Command::Close);

    QMenu* settings = bar->addMenu(QStringLiteral("&Ustawienia"));
    // These IDs are passed to the game as they stand. Their actions are made checkable so that
    // stateChanged can tick whichever one the game reports as chosen.
    const Submenu submenus[] = {
        {"Ilość kolorów", {{"4", 40016}, {"5", 40017}, {"6", 40018}, {"7", 40019}, {"8", 40020}}},
        {"Ilość prób", {{"5", 40010}, {"6", 40011}, {"7", 40012}, {"8", 40013}}},
        {"Kształt przycisków", {{"&Prostokąt", 40046}, {"&Elipsa", 40047}, {"&Koło", 40048}}},
        {"&Tryb gry", {{"&Trening", 40053}, {"&Pojedyncza gra", 40054}, {"10 &gier", 40055}}},
    };
    for (const Submenu& submenu : submenus) {
        QMenu* menu = settings->addMenu(QString::fromUtf8(submenu.title));
        for (const Entry& entry : submenu.entries)
            addCommand(menu, QString::fromUtf8(entry.text), entry.id)->setCheckable(true);
    }
    addCommand(settings, QStringLiteral("&Kolory kodu mogą się powtarzać"), Command::Repeats)
        ->setCheckable(true);
    settings->addSeparator();
    addCommand(settings, QStringLiteral("&Zapisz ustawienia"), Command::SaveSettings);

    QMenu* help = bar->addMenu(QStringLiteral("&Pomoc"));
    addCommand(help, QStringLiteral("&Jak grać..."), Command::HowToPlay);
    help->addSeparator();
    addCommand(help, QStringLiteral("&O programie..."), Command::About);
}

// Keyed by ID in m_actions. A second action with the same ID would replace the first in the map,
// and only the newer one would follow the game.
QAction* Brakon::addCommand(QMenu* menu, const QString& text, int id) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::number(id));
    connect(action, &QAction::triggered, this, [this, id] { m_game->command(id); });
    m_actions.insert(id, action);
    return action;
}

// Shortcuts are not kept in m_actions, so they are never greyed. The game gets the same command ID
// as from the menu and decides for itself whether to act.
void Brakon::addShortcut(const QKeySequence& keys, int id) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, id] { m_game->command(id); });
}

// The fixed client size subtracts the frame so that the outer size is 620 x 440. For example, with
// a 16 x 39 frame the client area is 604 x 401, and on a 1920 x 1080 screen the window is moved to
// 650, 320.
void Brakon::placeCentred() {
    const QSize frame = frameGeometry().size() - geometry().size();
    // moveEvent compares against this value and re-centres only when the frame has changed. The
    // move made below then finds it equal, which stops the repeat.
    m_placedFrame = frame;
    setFixedSize(620 - frame.width(), 440 - frame.height());
    const QRect screenArea = screen()->geometry();
    move(screenArea.width() / 2 - 310, screenArea.height() / 2 - 220);
}

// Returns the board font's height plus its leading.
int Brakon::lineHeight() {
    return m_board->lineHeight();
}

// First the menu follows the game's checked and greyed state, then the board shows or hides its
// controls.
void Brakon::stateChanged() {
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        it.value()->setChecked(m_game->isChecked(it.key()));
        it.value()->setEnabled(!m_game->isGreyed(it.key()));
    }
    m_board->sync();
}

// The flag must be set before close(), or closeEvent would send Close to the game again.
void Brakon::closeConfirmed() {
    m_closing = true;
    close();
}

void Brakon::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager adds its frame only after the window is shown; the outer size and the
    // centred place count the frame in.
    if (isVisible() && frameGeometry().size() - geometry().size() != m_placedFrame)
        placeCentred();
}

// Until a close is confirmed, this hands the decision to the game. The flag is read after the
// command, so a game that confirms during Close lets this same event be accepted.
void Brakon::closeEvent(QCloseEvent* event) {
    if (!m_closing)
        m_game->command(Command::Close);
    event->setAccepted(m_closing);
}
