// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icalendar_command.h"

#include "icalendar.h"
#include "icalendar_export.h"
#include "people_store.h"
#include "whole_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace nomidar {

namespace {

// PeopleOption starts with DayNamesOption, so the prefix test in asksForExport catches both
// options.
const QString DayNamesOption = QStringLiteral("--export-ics");
const QString PeopleOption = QStringLiteral("--export-ics-people");

// The calendar's text, or nothing when what goes in it cannot be read (and errors say why).
std::optional<QByteArray> dayNamesCalendar(const Clock& clock, DataFolder& dataFolder,
                                           QTextStream& errors) {
    // Any month file that cannot be read is named on errors and the export stops, so no calendar
    // with missing days is written.
    const DayNameEvents days = dayNameEvents(dataFolder.locate());
    if (!days.unreadable.isEmpty()) {
        errors << QStringLiteral("nomidar: nie można odczytać plików z imionami: ")
               << days.unreadable.join(QStringLiteral(", ")) << Qt::endl;
        return std::nullopt;
    }
    // The day-names calendar is stamped with the clock's current time.
    return calendarFile(QStringLiteral("Imieniny"), days.events, clock.now());
}

std::optional<QByteArray> peopleCalendar(const Clock& clock, const StorageFolder& storage,
                                         QTextStream& errors) {
    // Only a damaged list stops the export; the message names the file so the user can find it.
    const PeopleStore store(storage);
    const PeopleStore::Reading reading = store.read();
    if (reading.state == PeopleStore::State::Damaged) {
        errors << QStringLiteral("nomidar: lista bliskich w pliku %1 jest uszkodzona i nie można "
                                 "jej odczytać; nomidar otwarty w oknie odłoży ten plik na bok.")
                      .arg(QDir::toNativeSeparators(store.path()))
               << Qt::endl;
        return std::nullopt;
    }
    return calendarFile(QStringLiteral("Imieniny bliskich"), peopleEvents(reading.people),
                        clock.now());
}

} // namespace

// The first element, the program's name, is skipped, so the list must hold at least that.
bool asksForExport(const QStringList& arguments) {
    // A misspelt export ("--export-ics=FILE") is told how to call it, rather than opening the
    // windows where a script may have no display.
    return std::any_of(arguments.begin() + 1, arguments.end(),
                       [](const QString& argument) { return argument.startsWith(DayNamesOption); });
}

int runExport(const QStringList& arguments, const Clock& clock, DataFolder& dataFolder,
              const StorageFolder& storage, QTextStream& errors) {
    // Exactly the program's name, one of the two options and a non-empty file name are accepted;
    // "--export-ics=a.ics" passes asksForExport but gets exit code 2 here.
    if (arguments.size() != 3 || arguments[2].isEmpty() ||
        (arguments[1] != DayNamesOption && arguments[1] != PeopleOption)) {
        errors << QStringLiteral("Użycie: nomidar --export-ics PLIK\n"
                                 "        nomidar --export-ics-people PLIK")
               << Qt::endl;
        return 2;
    }
    // Finding the month files makes the program's folder current: the file is named first.
    const QString file = QFileInfo(arguments[2]).absoluteFilePath();
    // The option chooses the calendar; either maker returns nothing once it has written its own
    // error message.
    const std::optional<QByteArray> calendar = arguments[1] == DayNamesOption
                                                   ? dayNamesCalendar(clock, dataFolder, errors)
                                                   : peopleCalendar(clock, storage, errors);
    // What goes in the calendar could not be read, and the reason is already on errors.
    if (!calendar)
        return 1;
    // The file is written whole or not at all; on failure the message shows the absolute path with
    // native separators.
    if (!norvik::writeWholeFile(file, *calendar)) {
        errors << QStringLiteral("nomidar: nie można zapisać pliku %1")
                      .arg(QDir::toNativeSeparators(file))
               << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace nomidar
