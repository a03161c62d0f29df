// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QStringList>
#include <QTextStream>

namespace nomidar {

// The exports of the command line, for scripts and calendar subscriptions:
//     nomidar --export-ics FILE          every day's names
//     nomidar --export-ics-people FILE   the name days of the people the user cares about
// They need no display and open no window.

// Whether the arguments (the program's name first) ask for an export rather than the windows:
// one of them starts with "--export-ics".
bool asksForExport(const QStringList& arguments);

// Writes the export the arguments ask for, whole or not at all, and gives the program's exit
// code: 0 when written; 1, and what went wrong on errors, when the file cannot be written or
// what goes in it cannot be read; 2 and how to call it when the arguments are not one option
// and its file.
int runExport(const QStringList& arguments, const Clock& clock, DataFolder& dataFolder,
              const StorageFolder& storage, QTextStream& errors);

} // namespace nomidar
