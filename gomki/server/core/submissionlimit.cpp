// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submissionlimit.h"

#include "scorestore.h"

#include <QHashFunctions>

#include <algorithm>
#include <arpa/inet.h>

namespace gomki::server {

namespace {

constexpr qint32 WindowSeconds = 60;
constexpr quint64 IPv4Mapped = quint64{0xffff} << 32;
constexpr AddressKey NotAnAddress{~quint64{0}, ~quint64{0}};

// How far the second a is after b, both counted in a ring of 2^32 seconds.
qint32 after(quint32 a, quint32 b) {
    return static_cast<qint32>(a - b);
}

} // namespace

AddressKey AddressKey::of(const QString& address) {
    // A link-local address names its interface after a "%".
    const QByteArray text = address.section(u'%', 0, 0).toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return {0, IPv4Mapped | ntohl(v4.s_addr)};
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return NotAnAddress;
    quint64 high = 0;
    quint64 low = 0;
    for (int i = 0; i < 8; ++i) {
        high = high << 8 | v6.s6_addr[i];
        low = low << 8 | v6.s6_addr[i + 8];
    }
    if (high == 0 && low >> 32 == 0xffff)
        return {0, low};
    return {high, 0};
}

QString AddressKey::text() const {
    if (*this == NotAnAddress)
        return QStringLiteral("unknown");
    char buffer[INET6_ADDRSTRLEN] = {};
    if (high == 0 && low >> 32 == 0xffff) {
        const in_addr v4{htonl(static_cast<quint32>(low))};
        inet_ntop(AF_INET, &v4, buffer, sizeof buffer);
        return QString::fromLatin1(buffer);
    }
    in6_addr v6{};
    for (int i = 0; i < 8; ++i)
        v6.s6_addr[i] = static_cast<quint8>(high >> (56 - 8 * i));
    inet_ntop(AF_INET6, &v6, buffer, sizeof buffer);
    return QString::fromLatin1(buffer) + QStringLiteral("/64");
}

size_t qHash(const AddressKey& key, size_t seed) noexcept {
    return qHashMulti(seed, key.high, key.low);
}

SubmissionLimit::SubmissionLimit(int perMinute, qsizetype addresses)
    : perMinute_(perMinute), capacity_(std::max<qsizetype>(addresses, 1)),
      ring_(std::clamp(perMinute, 0, WindowSeconds)) {
    if (perMinute_ > 0) {
        // Reserved, not yet used: the memory is taken only as addresses come.
        addresses_.reserve(capacity_);
        seconds_.reserve(capacity_ * ring_);
    }
}

// A submission counts from its second rounded up, and goes at the minute after rounded down:
// never for less than a minute.
bool SubmissionLimit::admit(const QString& address, Clock::time_point now) {
    if (perMinute_ <= 0)
        return true;
    const AddressKey key = AddressKey::of(address);
    const auto since = now.time_since_epoch();
    const auto floor =
        static_cast<quint32>(std::chrono::floor<std::chrono::seconds>(since).count());
    const auto ceil = static_cast<quint32>(std::chrono::ceil<std::chrono::seconds>(since).count());
    const QMutexLocker lock(&mutex_);
    const auto found = index_.constFind(key);
    const quint32 slot = found != index_.cend() ? *found : take(key);
    Address& kept = addresses_[slot];
    Second* ring = seconds_.data() + qsizetype{slot} * ring_;
    forgetBefore(kept, ring, floor);
    if (kept.total >= static_cast<quint32>(perMinute_))
        return false;
    if (found != index_.cend())
        unlink(slot);
    count(kept, ring, ceil);
    link(slot);
    return true;
}

bool SubmissionLimit::admit(const QString& address, Clock::time_point now, ScoreStore& store) {
    if (perMinute_ <= 0 || !store.shared())
        return admit(address, now);
    // A database that does not answer now will not take the record either.
    return store.admit(AddressKey::of(address).text(), perMinute_).value_or(true);
}

qsizetype SubmissionLimit::addressesKept() {
    const QMutexLocker lock(&mutex_);
    return index_.size();
}

// A slot for an address not kept, not yet in the order: a new one while there is room, else the
// one of the oldest last submission.
quint32 SubmissionLimit::take(const AddressKey& key) {
    quint32 slot = oldest_;
    if (std::ssize(addresses_) < capacity_) {
        slot = static_cast<quint32>(addresses_.size());
        addresses_.emplace_back();
        seconds_.resize(seconds_.size() + ring_);
    } else {
        unlink(slot);
        index_.remove(addresses_[slot].key);
    }
    addresses_[slot] = Address{key};
    index_.insert(key, slot);
    return slot;
}

void SubmissionLimit::forgetBefore(Address& address, Second* ring, quint32 second) {
    while (address.used > 0 && after(second, ring[address.first].second) >= WindowSeconds) {
        address.total -= ring[address.first].count;
        address.first = static_cast<quint16>((address.first + 1) % ring_);
        --address.used;
    }
}

// A second already in the ring, or one before the newest (threads take the time before they
// take their turn), is counted with the newest; so is any second once the ring is full, the
// newest moved to it: each submission is kept the longer, never the shorter.
void SubmissionLimit::count(Address& address, Second* ring, quint32 second) {
    Second* newest = address.used > 0 ? &ring[(address.first + address.used - 1) % ring_] : nullptr;
    if (newest && (after(second, newest->second) <= 0 || address.used == ring_)) {
        if (after(second, newest->second) > 0)
            newest->second = second;
        ++newest->count;
    } else {
        newest = &ring[(address.first + address.used) % ring_];
        *newest = {second, 1};
        ++address.used;
    }
    address.latest = newest->second;
    ++address.total;
}

void SubmissionLimit::unlink(quint32 slot) {
    Address& address = addresses_[slot];
    (address.newer != None ? addresses_[address.newer].older : newest_) = address.older;
    (address.older != None ? addresses_[address.older].newer : oldest_) = address.newer;
    address.newer = address.older = None;
}

// In the order of the last submissions: at the newest end, unless another thread's came later.
void SubmissionLimit::link(quint32 slot) {
    Address& address = addresses_[slot];
    quint32 newer = None;
    quint32 older = newest_;
    while (older != None && after(addresses_[older].latest, address.latest) > 0) {
        newer = older;
        older = addresses_[older].older;
    }
    address.newer = newer;
    address.older = older;
    (newer != None ? addresses_[newer].older : newest_) = slot;
    (older != None ? addresses_[older].newer : oldest_) = slot;
}

} // namespace gomki::server
