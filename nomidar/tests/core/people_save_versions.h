// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "people.h"

// The two lists the crash-safety test's writer saves in turn: long enough that a kill often
// falls inside a write, and different in every person.
inline nomidar::People peopleSaveVersion(int which) {
    nomidar::People people;
    for (int i = 0; i < 200; ++i)
        people.add({QStringLiteral("Osoba %1 z listy %2").arg(i).arg(which),
                    which == 0 ? QStringLiteral("Jana") : QString(),
                    {i % 12 + 1, which == 0 ? 1 : 28}});
    people.setDaysBefore({which, 7});
    return people;
}
