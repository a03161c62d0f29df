// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace nomidar {

// A whole-day event that comes back every year.
struct YearlyEvent {
    QString uid;  // the same in every export, so that a calendar updates the event it has
    QDate start;  // the first day it falls on
    QString rule; // the recurrence rule, "FREQ=YEARLY" and what narrows it
    QString summary;
};

// An iCalendar file (RFC 5545) with the events, as a calendar program imports or subscribes to
// it: UTF-8, lines ended by CR LF and folded at 75 octets, never inside a character. stamp: when
// it was made.
QByteArray calendarFile(const QString& calendarName, const QList<YearlyEvent>& events,
                        const QDateTime& stamp);

// A text value as iCalendar writes it: backslash, semicolon and comma escaped, a line break as
// "\n", other control characters left out.
QString escapedText(const QString& text);

// One content line, ended by CR LF, broken into lines of at most 75 octets each, the following
// ones starting with a space.
QByteArray foldedLine(const QString& line);

} // namespace nomidar
