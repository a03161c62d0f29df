// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

using namespace gomki;

// Calls setUpBoard before restore, so the hand-made record lands on a freshly set-up engine;
// clearing the recorded sounds last keeps only the sounds of later clicks and ticks in view.
void EngineFixture::start(const QStringList& rows, const QList<int>& preview,
                          const BonusState& bonuses, int score) {
    engine.setUpBoard();
    GameRecord record;
    record.board = boardOf(rows);
    for (int place = 1; place <= 3; ++place) {
        // Places the preview lacks read as 0: a preview of {2} gives 2, 0, 0.
        record.preview[place - 1] = preview.value(place - 1, 0);
    }
    record.bonuses = bonuses;
    record.score = score;
    engine.restore(record);
    sounds.played.clear();
}

std::array<int, CellCount> EngineFixture::boardOf(const QStringList& rows) {
    std::array<int, CellCount> board{};
    for (int n = 1; n <= CellCount; ++n) {
        // Rows run top to bottom and columns left to right, both 1-based, so cell n reads row
        // cellY(n), column cellX(n).
        const QChar c = rows[cellY(n) - 1][cellX(n) - 1];
        board[n - 1] = c == u'.' ? Empty : c == u'B' ? Black : c.digitValue();
    }
    return board;
}

QStringList EngineFixture::board() const {
    QStringList rows;
    for (int y = 1; y <= BoardSide; ++y) {
        QString row;
        for (int x = 1; x <= BoardSide; ++x) {
            const int tag = engine.cell(cellNumber(x, y)).tag;
            // Inverse of boardOf: Empty gives '.', Black gives 'B', and a colour tag t gives the
            // digit character for t.
            row += tag == Empty ? u'.' : tag == Black ? u'B' : QChar(u'0' + tag);
        }
        rows << row;
    }
    return rows;
}

void EngineFixture::click(const QString& cell) {
    engine.SpeedButtonClick(cellOf(cell));
}

// Moves the fake clock forward first, so processDue sees every timer that became due within those
// milliseconds.
void EngineFixture::advance(qint64 ms) {
    clock.now += ms;
    engine.processDue();
}

QString EngineFixture::followMove() {
    // Starts from the cell named by the marker's tag, then ticks 60 ms at a time until Timer1 is
    // switched off.
    QStringList cells{nameOf(engine.KulkaAnim().tag)};
    for (;;) {
        advance(60);
        if (!engine.timer(TimerId::Timer1).enabled) {
            return cells.join(u' ');
        }
        // The marker travels with the ball, hidden.
        const Marker& m = engine.KulkaAnim();
        // The marker's pixel position maps back to a cell at 50 pixels per cell after a 15-pixel
        // margin: left 215 gives column (215 - 15) / 50 + 1 = 5.
        const int n = cellNumber((m.left - 15) / 50 + 1, (m.top - 15) / 50 + 1);
        cells << nameOf(n) + (engine.cell(n).tag == Empty ? QStringLiteral("?") : QString());
    }
}

QStringList EngineFixture::fullBoard() {
    QStringList board;
    for (int y = 1; y <= BoardSide; ++y) {
        QString row;
        for (int x = 1; x <= BoardSide; ++x) {
            // Colour 1 + (x + 3y) mod 7: horizontal neighbours differ by 1, vertical by 3,
            // diagonals by 2 or 4, and none of these is a multiple of 7.
            row += QChar(u'1' + (x + 3 * y) % 7);
        }
        board << row;
    }
    return board;
}

BonusState
EngineFixture::bonuses(std::initializer_list<std::pair<BonusState::Position, int>> values) {
    BonusState state;
    for (const auto& [position, value] : values) {
        state[position] = value;
    }
    return state;
}

QStringList EngineFixture::rows(std::initializer_list<std::pair<int, QString>> changed) {
    QStringList board(BoardSide, QStringLiteral("........."));
    for (const auto& [row, text] : changed) {
        board[row - 1] = text;
    }
    return board;
}

QStringList EngineFixture::cross(int left, int right, int up, int upLeft) {
    QStringList board(BoardSide, QStringLiteral("........."));
    const auto put = [&board](int x, int y) { board[y - 1][x - 1] = u'1'; };
    for (int i = 1; i <= left; ++i) {
        // Counts outward from the centre (5, 5), so left = 2 fills (4, 5) and (3, 5).
        put(5 - i, 5);
    }
    for (int i = 1; i <= right; ++i) {
        put(5 + i, 5);
    }
    for (int i = 1; i <= up; ++i) {
        put(5, 5 - i);
    }
    for (int i = 1; i <= upLeft; ++i) {
        put(5 - i, 5 - i);
    }
    put(5, 9);
    return board;
}

void EngineFixture::move(const QString& from, const QString& to) {
    click(from);
    click(to);
    followMove();
}

int EngineFixture::cellOf(const QString& xy) {
    // Reads two single digits, so "95" gives column 9, row 5; nameOf turns that cell back into 95.
    return cellNumber(xy[0].digitValue(), xy[1].digitValue());
}

QString EngineFixture::nameOf(int n) {
    return QString::number(cellX(n) * 10 + cellY(n));
}
