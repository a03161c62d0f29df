// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedgame.h"

#include <algorithm>

namespace gomki::savedgame {

namespace {

constexpr int Offset = 64;
// The largest value a character can carry.
constexpr int Largest = 255 - Offset;
// SaveB leaves a space where nothing was written.
constexpr char Unwritten = ' ';

constexpr int SavePLength = CellCount;
constexpr int SaveCLength = CellCount + 3 + BonusState::Count;
constexpr int SaveBLength = 3 + BonusState::Count;

char encode(int v) {
    return static_cast<char>(std::clamp(v, 0, Largest) + Offset);
}

int decode(char c) {
    return static_cast<unsigned char>(c) - Offset;
}

// The bonus flags and counters as SaveB writes them: a flag is "A", a counter its value; an
// unavailable bonus leaves its space.
QByteArray encodeBonuses(const BonusState& bonuses) {
    QByteArray bytes;
    for (int p = 0; p < BonusState::Count; ++p) {
        const int v = bonuses.values[p];
        bytes += v > 0 ? encode(v) : Unwritten;
    }
    return bytes;
}

quint32 checksum(qint32 score, qint32 undoPoints, const QByteArray& saveP, const QByteArray& saveC,
                 const QByteArray& saveB) {
    quint32 sum = static_cast<quint32>(score) + static_cast<quint32>(undoPoints);
    for (const QByteArray* s : {&saveP, &saveC, &saveB}) {
        for (char c : *s) {
            sum += static_cast<unsigned char>(c);
        }
    }
    return sum;
}

template <class T> std::optional<T> typed(const Registry& registry, const QString& name) {
    const auto v = registry.value(Key, name);
    if (!v || !std::holds_alternative<T>(*v)) {
        return std::nullopt;
    }
    return std::get<T>(*v);
}

bool isColourCode(int v) {
    return v >= Empty && v <= Black;
}

// A preview as the game makes it: a ball in the first place, and an empty place only when the
// board had no cell for it, so that the places after it are empty too. Black balls stay in the
// preview after their countdown has ended, until they are placed.
bool isPreview(const std::array<int, 3>& codes) {
    for (std::size_t place = 0; place < codes.size(); ++place) {
        const bool ball = codes[place] >= FirstColour && codes[place] <= Black;
        const bool emptyToTheEnd =
            place > 0 &&
            std::all_of(codes.begin() + long(place), codes.end(), [](int c) { return c == Empty; });
        if (!ball && !emptyToTheEnd) {
            return false;
        }
    }
    return true;
}

// A bonus value as the game keeps it: a space or anything below 1 is "not available".
int bonusValue(char c) {
    return std::max(decode(c), 0);
}

} // namespace

StoredValues values(const GameRecord& record) {
    QByteArray saveP;
    for (int code : record.board) {
        saveP += encode(code);
    }
    QByteArray saveC;
    for (int code : record.undo.undoBoard) {
        saveC += encode(code);
    }
    for (int code : record.undo.undoPreview) {
        saveC += encode(code);
    }
    for (int v : record.undo.undoBonus.values) {
        saveC += encode(v);
    }
    QByteArray saveB;
    for (int code : record.preview) {
        saveB += encode(code);
    }
    saveB += encodeBonuses(record.bonuses);
    const auto sum =
        static_cast<qint32>(checksum(record.score, record.undo.undoPoints, saveP, saveC, saveB));
    return {{QStringLiteral("SaveP"), saveP},
            {QStringLiteral("SaveC"), saveC},
            {QStringLiteral("PktC"), record.undo.undoPoints},
            {QStringLiteral("SaveB"), saveB},
            {QStringLiteral("Punkty"), record.score},
            {QStringLiteral("Norvik"), sum}};
}

std::optional<GameRecord> read(const Registry& registry) {
    if (!registry.keyExists(Key)) {
        return std::nullopt;
    }
    const auto saveP = typed<QByteArray>(registry, QStringLiteral("SaveP"));
    const auto saveC = typed<QByteArray>(registry, QStringLiteral("SaveC"));
    const auto saveB = typed<QByteArray>(registry, QStringLiteral("SaveB"));
    const auto undoPoints = typed<qint32>(registry, QStringLiteral("PktC"));
    const auto score = typed<qint32>(registry, QStringLiteral("Punkty"));
    const auto stored = typed<qint32>(registry, QStringLiteral("Norvik"));
    if (!saveP || !saveC || !saveB || !undoPoints || !score || !stored ||
        saveP->size() != SavePLength || saveC->size() != SaveCLength ||
        saveB->size() != SaveBLength ||
        checksum(*score, *undoPoints, *saveP, *saveC, *saveB) != static_cast<quint32>(*stored)) {
        return std::nullopt;
    }

    GameRecord r;
    r.score = *score;
    r.undo.undoPoints = *undoPoints;
    for (int i = 0; i < CellCount; ++i) {
        r.board[i] = decode(saveP->at(i));
        r.undo.undoBoard[i] = decode(saveC->at(i));
    }
    for (int place = 0; place < 3; ++place) {
        r.undo.undoPreview[place] = decode(saveC->at(CellCount + place));
        r.preview[place] = decode(saveB->at(place));
    }
    for (int p = 0; p < BonusState::Count; ++p) {
        r.undo.undoBonus.values[p] = bonusValue(saveC->at(CellCount + 3 + p));
        r.bonuses.values[p] = bonusValue(saveB->at(3 + p));
    }
    // A checksum that holds over codes no game has would still put impossible balls on the board.
    const auto colours = [](const auto& codes) {
        return std::all_of(codes.begin(), codes.end(), isColourCode);
    };
    const auto removable = [](const BonusState& b) {
        return b[BonusState::RemoveColour] <= LastColour;
    };
    // The undo snapshot is a position to go back to once an undo can be had: the undo bonus,
    // or the super bonus that grants it.
    const bool undoCanBeHad = r.bonuses[BonusState::Undo] > 0 || r.bonuses[BonusState::Super] > 0;
    if (!colours(r.board) || !isPreview(r.preview) || !colours(r.undo.undoBoard) ||
        !colours(r.undo.undoPreview) || (undoCanBeHad && !isPreview(r.undo.undoPreview)) ||
        !removable(r.bonuses) || !removable(r.undo.undoBonus)) {
        return std::nullopt;
    }
    return r;
}

} // namespace gomki::savedgame
