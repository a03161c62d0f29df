// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages.h"

#include <QUrl>

namespace gomki::server::pages {

namespace {

// One stylesheet is written into every page. tr.you highlights the marked row, and date columns
// are hidden on screens narrower than 30em.
const QString Style =
    QStringLiteral("body{font-family:sans-serif;margin:0;padding:1em;background:#f4f4ee;color:#222}"
                   "main{max-width:42em;margin:0 auto}"
                   "h1{font-size:1.4em}"
                   "table{border-collapse:collapse;width:100%;background:#fff}"
                   "th,td{padding:.3em .5em;border-bottom:1px solid #ddd;text-align:left;"
                   "overflow-wrap:anywhere}"
                   "td.n,th.n{text-align:right}"
                   "td.n,th.n,td.date{white-space:nowrap}"
                   "tr.you{background:#ffe98a;font-weight:bold}"
                   "p.refusal{border-left:.3em solid #c00;padding-left:.6em}"
                   "@media (max-width:30em){.date{display:none}body{padding:.5em}}");

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The title is escaped both in <title> and in <h1>, but the body goes in as it is, so callers must
// pass HTML whose user text is already escaped. The whole page is encoded as UTF-8 at the end.
QByteArray page(const QString& title, const QString& body) {
    return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, "
                           "initial-scale=1\">\n<title>") +
            escaped(title) + QStringLiteral("</title>\n<style>") + Style +
            QStringLiteral("</style>\n</head>\n<body>\n<main>\n<h1>") + escaped(title) +
            QStringLiteral("</h1>\n") + body + QStringLiteral("</main>\n</body>\n</html>\n"))
        .toUtf8();
}

// The day is taken in UTC, so an entry shows the same date whatever the server's time zone.
QString date(const QDateTime& entered) {
    return entered.toUTC().toString(QStringLiteral("dd.MM.yyyy"));
}

// The country is percent-encoded inside the address and then HTML-escaped for the attribute; the
// visible text is only HTML-escaped.
QString countryLink(const QString& country) {
    return QStringLiteral("<a href=\"") + escaped(countryAddress(country)) + QStringLiteral("\">") +
           escaped(country) + QStringLiteral("</a>");
}

// A table of entries; the entry marked is the player's own.
QString table(const QList<Entry>& entries, qint64 marked = 0) {
    // An empty list gives a sentence instead of a table, with no header row.
    if (entries.isEmpty())
        return QStringLiteral("<p>Tabela jest jeszcze pusta.</p>\n");
    QString html = QStringLiteral(
        "<table>\n<thead><tr><th class=\"n\">Miejsce</th><th>Imię</th><th>Kraj</th>"
        "<th class=\"n\">Wynik</th><th class=\"date\">Data wpisu</th></tr></thead>\n<tbody>\n");
    for (const Entry& entry : entries) {
        // With the default marked of 0, a row is marked only if its id is 0.
        html += entry.id == marked ? QStringLiteral("<tr class=\"you\">") : QStringLiteral("<tr>");
        // One pass of arg(), so that a "%1" a player typed stays as it is.
        html +=
            QStringLiteral("<td class=\"n\">%1.</td><td>%2</td><td>%3</td>"
                           "<td class=\"n\">%4</td><td class=\"date\">%5</td></tr>\n")
                .arg(QString::number(entry.place), escaped(entry.name), countryLink(entry.country),
                     QString::number(entry.score), date(entry.entered));
    }
    return html + QStringLiteral("</tbody>\n</table>\n");
}

// The link back to the world table, at the foot of the country, record, refusal and message pages.
const QString BackToTheWorld = QStringLiteral("<p><a href=\"/\">Tabela wyników świata</a></p>\n");

} // namespace

// toPercentEncoding encodes every character outside letters, digits and "-._~", so "&", "=" or a
// space in a country name stays inside the nazwa parameter: "A&B" gives "/kraj?nazwa=A%26B".
QString countryAddress(const QString& country) {
    return QStringLiteral("/kraj?nazwa=") + QString::fromLatin1(QUrl::toPercentEncoding(country));
}

// No row is marked, and the table is the list the caller passes.
QByteArray worldTable(const QList<Entry>& entries) {
    return page(QStringLiteral("Gomki - tabela wyników świata"),
                QStringLiteral("<p>Sto najlepszych wyników wysłanych z gry Gomki. Kliknij kraj, "
                               "aby zobaczyć jego tabelę.</p>\n") +
                    table(entries));
}

// The country name goes into the title raw, because page escapes the title.
QByteArray countryTable(const QString& country, const QList<Entry>& entries) {
    return page(QStringLiteral("Gomki - tabela wyników: ") + country,
                table(entries) + BackToTheWorld);
}

QByteArray recorded(const Recorded& recorded) {
    const Entry& entry = recorded.entry;
    // Both sentences take the same three arguments, %1 the date, %2 the score and %3 the name, in
    // different orders, so that one arg() call fills whichever is chosen.
    const QString what =
        recorded.alreadyThere
            ? QStringLiteral("<p>Ten wynik był już zapisany %1: gracz %3, %2 pkt.</p>\n")
            : QStringLiteral("<p>Zapisano wynik gracza %3: %2 pkt (%1).</p>\n");
    // countryPlace is the place within the country, apart from entry.place in the world. The table
    // around the place marks the player's own row by its entry id.
    const QString body =
        what.arg(date(entry.entered), QString::number(entry.score), escaped(entry.name)) +
        QStringLiteral("<p>Miejsce na świecie: <strong>%1</strong>.<br>\n"
                       "Miejsce w kraju %2: <strong>%3</strong>.</p>\n")
            .arg(QString::number(entry.place), countryLink(entry.country),
                 QString::number(recorded.countryPlace)) +
        QStringLiteral("<h2>Tabela świata wokół twojego miejsca</h2>\n") +
        table(recorded.around, entry.id) + BackToTheWorld;
    return page(recorded.alreadyThere ? QStringLiteral("Wynik był już w tabeli")
                                      : QStringLiteral("Wynik zapisany"),
                body);
}

QByteArray refused(RecordFault fault) {
    QString why;
    switch (fault) {
    case RecordFault::Incomplete:
        why = QStringLiteral("Wpis jest niepełny: potrzebne są imię, kraj i dwie liczby wyniku, "
                             "rozdzielone dwukropkami.");
        break;
    case RecordFault::NotANumber:
        why = QStringLiteral("Liczby wyniku na końcu wpisu są nieczytelne.");
        break;
    case RecordFault::Forged:
        why = QStringLiteral("Liczby wyniku do siebie nie pasują: wpis został zmieniony.");
        break;
    case RecordFault::NameTooLong:
        // NameLimit and CountryLimit come from the included headers; arg puts the number into the
        // message.
        why = QStringLiteral("Imię jest dłuższe niż %1 znaków.").arg(NameLimit);
        break;
    case RecordFault::CountryTooLong:
        why = QStringLiteral("Nazwa kraju jest dłuższa niż %1 znaków.").arg(CountryLimit);
        break;
    case RecordFault::ControlCharacter:
        why = QStringLiteral("Imię albo kraj zawiera znaki sterujące.");
        break;
    case RecordFault::Unreadable:
        why = QStringLiteral("Imię albo kraj zawiera nieczytelne znaki.");
        break;
    }
    // why holds only fixed text and numbers, so it goes into the body unescaped.
    return page(QStringLiteral("Wpis odrzucony"),
                QStringLiteral("<p class=\"refusal\">") + why +
                    QStringLiteral("</p>\n<p>Nic nie zostało zapisane.</p>\n") + BackToTheWorld);
}

// Unlike a page body, the text is escaped here, so callers pass plain text, as the connection
// policy's refusal pages do.
QByteArray message(const QString& title, const QString& text) {
    return page(title,
                QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>\n") + BackToTheWorld);
}

} // namespace gomki::server::pages
