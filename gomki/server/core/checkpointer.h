// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace gomki::server {

// Copies the write-ahead log of an SQLite database into the database file, in a thread of its
// own. The copy waits for the disk twice, which a writer doing it itself would make every
// submission behind it wait for; here the writer only starts the log anew once all of it has been
// copied, and copies it itself only when it has grown to LogLimit (see openAndMigrate).
class Checkpointer {
public:
    explicit Checkpointer(const DatabaseConfig& database);
    // Ends the thread, after the copy under way.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Something was written: it is copied soon.
    void nudge();

private:
    void run();

    // Copies follow each other at least this far apart, each taking in all that came meanwhile.
    static constexpr std::chrono::milliseconds Pause{5};

    const DatabaseConfig database_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool written_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace gomki::server
