// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ballpictures.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace gomki {

class BoardCursor;
class BonusColumn;
class Engine;
enum class BonusId;

// The hint a bonus button shows once a grant has switched its hints on.
inline constexpr char HintProperty[] = "hint";

// The main window of gomki: the board, the preview, the score, the bonus column, the high-score
// table and the shell's own buttons. It draws the engine's state after every change and hands
// every click and mouse-down to the engine; one single-shot timer wakes the engine whenever its
// next timer tick or held-back event comes due.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // screen: the geometry of the screen the window opens on; its width selects the layout
    // (640 pixels: everything at 8/10 and a warning; 800: maximised; any other: as designed).
    // languageFile: the language file to read, if any, before anything copies a text.
    TForm1(Engine& engine, const QRect& screen, const QString& languageFile = QString(),
           QWidget* parent = nullptr);

    // The title text: "Norvik" in quotation marks, " - Super ", the game name, " V1.4".
    QString titleText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the controls at their design places (tform1_layout.cpp).
    void createLeftColumn();
    void createBoard();
    void createBottomRow();
    void createBonusColumn();
    void createTextCarriers();
    void setTabOrderAndFocus();
    void setListaMetrics(const std::array<int, 4>& columnWidths, int rowHeight);

    // The 640-pixel layout: small pictures, everything at 8/10, a warning (tform1_screen.cpp).
    void adaptToScreen(const QRect& screen);

    void connectInput();
    void buttonDown(QObject* control);
    void pressByKey(QAbstractButton* button);
    QToolButton* bonusButton(BonusId id) const;
    void handTextsToEngine();
    void showState();
    void showLista();
    void schedule();
    void showGlyph(QToolButton* button, int& shown, int glyph);
    void describeState();

    Engine& engine_;
    BallPictures pictures_;
    QTimer wake_;

    std::array<QToolButton*, 81> cells_{};
    std::array<int, 81> cellGlyphs_{};
    std::array<QToolButton*, 3> preview_{};
    std::array<int, 3> previewGlyphs_{};
    std::array<QToolButton*, 10> bonuses_{};
    std::array<int, 10> bonusGlyphs_{};
    std::array<QString, 10> bonusPurposes_{}; // what each bonus is, for a screen reader
    QGroupBox* plansza_ = nullptr;
    QWidget* kulkaAnim_ = nullptr;
    QLabel* punkty_ = nullptr;
    QTableWidget* lista_ = nullptr;
    QPushButton* bSend_ = nullptr;
    QFrame* panel1_ = nullptr;
    QLabel* proImage1_ = nullptr;
    QCheckBox* bSound_ = nullptr;
    QPushButton* bHide_ = nullptr;
    QPushButton* bRestart_ = nullptr;
    QPushButton* bClose_ = nullptr;
    QLabel* lGameName_ = nullptr;
    QLabel* lNext_ = nullptr;
    BoardCursor* boardCursor_ = nullptr;
    BonusColumn* bonusColumn_ = nullptr;
    int scalePercent_ = 100;
    bool closeInTurn_ = false; // "Zamknij" has had its turn: the close goes ahead
    bool closed_ = false;      // the game is stored: the engine runs no more
};

} // namespace gomki
