// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "people.h"
#include "services.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace nomidar {

// The most the people's file may hold: thousands of people.
constexpr qint64 PeopleFileLimit = 1024 * 1024;

// The people's file's text (UTF-8 JSON).
QByteArray peopleFileBytes(const People& people);
// The people read from the file's bytes; nothing when the bytes are not such a file whole:
// not JSON of that shape, a person without a label or with a day that is none, or days before
// outside 0 to 7.
std::optional<People> readPeopleFile(QByteArrayView bytes);

// The people's file, "bliscy.json" in the storage folder.
class PeopleStore {
public:
    explicit PeopleStore(const StorageFolder& folder);

    QString path() const;

    enum class State {
        Missing, // no file yet: nobody added
        Read,
        Damaged, // there, but not readable as a whole people's file
    };
    struct Reading {
        State state = State::Missing;
        People people;
    };
    // Reads the file and changes nothing.
    Reading read() const;

    struct Loaded {
        People people;
        // Empty, or what the user must be told: the file was damaged and is now kept aside.
        QString message;
    };
    // Reads the file as the program starts: a damaged file is moved aside, under the file's
    // name with ".uszkodzony" and, if that is taken, a number, so that it is kept and the next
    // save does not write over it; the program goes on with nobody on the list.
    Loaded load() const;

    // Writes the file whole or not at all; false when it cannot be written.
    bool save(const People& people) const;

private:
    const StorageFolder& folder_;
};

} // namespace nomidar
