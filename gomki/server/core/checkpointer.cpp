// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkpointer.h"

#include <QSqlQuery>

namespace gomki::server {

Checkpointer::Checkpointer(const DatabaseConfig& database)
    : database_(database), thread_([this] { run(); }) {}

Checkpointer::~Checkpointer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Checkpointer::nudge() {
    {
        const std::lock_guard lock(mutex_);
        written_ = true;
    }
    wake_.notify_one();
}

// The connection is opened at the first nudge, when the database has been made: opening the file
// before would make it with SQLite's first settings rather than the store's.
void Checkpointer::run() {
    const QString name = QStringLiteral("scores-checkpointer");
    {
        QSqlDatabase db = addConnection(database_, name);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return written_ || stopping_; });
            if (stopping_)
                break;
            written_ = false;
            lock.unlock();
            // A copy that cannot be made now, as with the database gone, is tried at the next.
            if (db.isOpen() || db.open())
                QSqlQuery(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), db);
            lock.lock();
            wake_.wait_for(lock, Pause, [this] { return stopping_; });
        }
        lock.unlock();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace gomki::server
