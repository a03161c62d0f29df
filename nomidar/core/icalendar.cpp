// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icalendar.h"

#include <QTimeZone>

namespace nomidar {

namespace {

// The longest content line RFC 5545 allows, in octets, not counting CR LF.
constexpr qsizetype LineOctets = 75;

// An iCalendar DATE value, for example 20261214.
QString dateValue(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

// A UTF-8 continuation byte, 10xxxxxx; no fold may fall just before one.
bool continuesCharacter(char octet) {
    return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

} // namespace

QString escapedText(const QString& text) {
    QString escaped;
    // A CR LF pair becomes a single "\n", because the CR is a control character and is left out.
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            escaped += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c.category() != QChar::Other_Control)
            escaped += c;
    }
    return escaped;
}

QByteArray foldedLine(const QString& line) {
    // Folding counts octets, so the line is measured in its UTF-8 bytes.
    const QByteArray octets = line.toUtf8();
    QByteArray folded;
    qsizetype start = 0;
    qsizetype room = LineOctets;
    // For 200 octets: 75 go on the first line, 74 on the second after its space, and the last 51
    // end the line, giving lines of 75, 75 and 52 octets.
    while (octets.size() - start > room) {
        qsizetype end = start + room;
        // Steps back to the lead byte of the character, so the fold lands before the whole
        // character.
        while (continuesCharacter(octets[end]))
            --end;
        folded += octets.mid(start, end - start) + "\r\n ";
        start = end;
        room = LineOctets - 1; // the space that starts the line counts
    }
    return folded + octets.mid(start) + "\r\n";
}

QByteArray calendarFile(const QString& calendarName, const QList<YearlyEvent>& events,
                        const QDateTime& stamp) {
    // DTSTAMP must be in UTC, written with a trailing Z.
    const QString stampValue =
        stamp.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QStringList lines{
        QStringLiteral("BEGIN:VCALENDAR"),
        QStringLiteral("VERSION:2.0"),
        QStringLiteral("PRODID:-//Norvik//nomidar//PL"),
        QStringLiteral("CALSCALE:GREGORIAN"),
        QStringLiteral("METHOD:PUBLISH"),
        QStringLiteral("X-WR-CALNAME:") + escapedText(calendarName),
    };
    for (const YearlyEvent& event : events)
        lines << QStringLiteral("BEGIN:VEVENT") << QStringLiteral("UID:") + event.uid
              << QStringLiteral("DTSTAMP:") + stampValue
              << QStringLiteral("DTSTART;VALUE=DATE:") + dateValue(event.start)
              << QStringLiteral("DTEND;VALUE=DATE:") + dateValue(event.start.addDays(1))
              << QStringLiteral("RRULE:") + event.rule
              << QStringLiteral("SUMMARY:") + escapedText(event.summary)
              << QStringLiteral("TRANSP:TRANSPARENT") << QStringLiteral("END:VEVENT");
    lines << QStringLiteral("END:VCALENDAR");
    QByteArray file;
    // Every line is folded on its own and ends with CR LF.
    for (const QString& line : lines)
        file += foldedLine(line);
    return file;
}

} // namespace nomidar
