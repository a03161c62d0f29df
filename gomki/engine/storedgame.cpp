// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"
#include "savedgame.h"

namespace gomki {

GameRecord Engine::record() const {
    GameRecord r;
    for (int i = 0; i < CellCount; ++i) {
        r.board[i] = cells_[i].tag;
    }
    for (int place = 0; place < 3; ++place) {
        r.preview[place] = preview_[place].tag;
    }
    r.bonuses = bonusState();
    r.score = punktyTag_;
    r.undo = undo_;
    return r;
}

void Engine::loadStored() {
    handleInput([this] {
        bSendEnabled_ = lista_.load(registry_);
        lista_.scoreQualifies = false;
        if (const auto record = savedgame::read(registry_)) {
            restoreGame(*record);
        }
    });
}

void Engine::restore(const GameRecord& record) {
    handleInput([this, record] { restoreGame(record); });
}

void Engine::restoreGame(const GameRecord& record) {
    scheduler_.stop(TimerId::Timer1);
    scheduler_.stop(TimerId::Timer4);
    outcomePending_ = false;
    clicksAllowed_ = true;
    kulkaAnim_.visible = false;
    withdrawBonuses();
    bonusRef(BonusId::Bonus5).flat = false;

    setScore(record.score);
    for (int n = 1; n <= CellCount; ++n) {
        cells_[n - 1] = CellButton{};
        showCell(n, record.board[n - 1]);
    }
    undo_ = record.undo;
    for (int place = 1; place <= 3; ++place) {
        showPreview(place, record.preview[place - 1]);
    }
    giveBack(record.bonuses, GiveBack::Restore);
}

void Engine::storeGame() {
    written(registry_.write(savedgame::Key, savedgame::values(record())));
}

// The program ends after this, so the game is stored at once. The window waits for input held
// behind a sound before it closes (inputHeld); a ball still on its way stops where it is, and
// the bonuses that waited for it take effect first.
void Engine::FormClose() {
    scheduler_.catchUp();
    scheduler_.stop(TimerId::Timer1);
    storeGame();
}

// The first failure to write the store is told; the game goes on, and what could not be written
// lives on for this run.
void Engine::written(bool ok) {
    if (!ok && !storeFailReported_) {
        storeFailReported_ = true;
        emit storeFailed();
    }
}

void Engine::confirmScoreEntry(const QString& name, const QString& country) {
    handleInput([this, name, country] {
        punktyCaption_ = QStringLiteral("0");
        Zapisz_Wynik(name, country);
    });
}

void Engine::Zapisz_Wynik(const QString& name, const QString& country) {
    lista_.scoreQualifies = false;
    const bool firstPlace = lista_.insert(name, pendingScore_) == 1;
    StoredValues values = lista_.values();
    // A new first place goes to the store together with its submission record.
    if (firstPlace) {
        values.append({QStringLiteral("WWWScore"), WWWScore(name, country, pendingScore_)});
        bSendEnabled_ = true;
    }
    written(registry_.write(QString(), values));
}

void Engine::BSendClick() {
    handleInput(
        [this] {
            const auto record = registry_.value(QString(), QStringLiteral("WWWScore"));
            if (!record || !std::holds_alternative<QByteArray>(*record)) {
                return;
            }
            QString server = DefaultScoreServer;
            const auto configured = registry_.value(QString(), QStringLiteral("ScoreServer"));
            if (configured && std::holds_alternative<QByteArray>(*configured)) {
                const QUrl url(QString::fromUtf8(std::get<QByteArray>(*configured)),
                               QUrl::StrictMode);
                if (url.isValid() && !url.host().isEmpty() &&
                    (url.scheme() == u"http" || url.scheme() == u"https")) {
                    server = url.toString();
                }
            }
            browser_.open(submissionAddress(server, std::get<QByteArray>(*record)));
        },
        Scheduler::WhileMoving::Runs);
}

} // namespace gomki
