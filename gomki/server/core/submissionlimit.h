// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <chrono>
#include <vector>

namespace gomki::server {

class ScoreStore;

// Whom a submission is counted against: an IPv4 address whole, an IPv6 address by its /64, the
// network a subscriber is given, so that its 2^64 addresses are one. An IPv4 address written as
// IPv6 (::ffff:a.b.c.d) is that IPv4 address. What is not an address at all counts as one.
struct AddressKey {
    quint64 high = 0;
    quint64 low = 0;

    static AddressKey of(const QString& address);
    // As the database keeps it: "10.0.0.1", "2001:db8:1:2::/64".
    QString text() const;
    friend bool operator==(const AddressKey&, const AddressKey&) = default;
};

size_t qHash(const AddressKey& key, size_t seed = 0) noexcept;

// How many submissions one address may make in any minute.
//
// Counted in this process, by all its threads together, the table holds at most a fixed number
// of addresses. When it is full, the address whose last submission is the oldest makes room for
// a new one: an address that has been idle for a minute costs nothing to forget, and one forgotten
// while still counted gains a fresh share only after that many other addresses submitted since,
// which the holder of them all already has. Refusing new addresses instead would let whoever
// fills the table shut every other player out.
class SubmissionLimit {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int DefaultPerMinute = 10;
    // Far more than the players of a busy minute; about 2 MiB at the default limit.
    static constexpr qsizetype DefaultAddresses = 16384;

    // perMinute 0 lifts the limit.
    explicit SubmissionLimit(int perMinute = DefaultPerMinute,
                             qsizetype addresses = DefaultAddresses);

    // Counts a submission from the address; false when it already made its share in the
    // minute before now. A refused submission does not count.
    bool admit(const QString& address, Clock::time_point now);
    // The same where every server of the table counts it: in the PostgreSQL database servers
    // share, so that the limit holds across them, or else in this process.
    bool admit(const QString& address, Clock::time_point now, ScoreStore& store);

    // How many addresses have counts kept: what the limit holds in memory.
    qsizetype addressesKept();

private:
    static constexpr quint32 None = UINT32_MAX;

    // An address kept: its place in the order of the last submissions, newest first, and its
    // submissions of the last minute, a ring of whole seconds each with its count.
    struct Address {
        AddressKey key;
        quint32 newer = None;
        quint32 older = None;
        quint32 total = 0;
        quint32 latest = 0;
        quint16 first = 0;
        quint16 used = 0;
    };
    struct Second {
        quint32 second;
        quint32 count;
    };

    quint32 take(const AddressKey& key);
    void forgetBefore(Address& address, Second* ring, quint32 second);
    void count(Address& address, Second* ring, quint32 second);
    void unlink(quint32 slot);
    void link(quint32 slot);

    const int perMinute_;
    const qsizetype capacity_;
    // A ring holds a second at most once, so no more than a minute's worth of them.
    const int ring_;
    QMutex mutex_;
    std::vector<Address> addresses_;
    std::vector<Second> seconds_; // ring_ of them for each address, in its order
    QHash<AddressKey, quint32> index_;
    quint32 newest_ = None;
    quint32 oldest_ = None;
};

} // namespace gomki::server
