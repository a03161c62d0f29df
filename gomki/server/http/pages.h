// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scorestore.h"
#include "submissionrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The server's pages: plain HTML in Polish with a little CSS, no script, readable on a phone.
// Every text a player typed is escaped.
namespace gomki::server::pages {

QByteArray worldTable(const QList<Entry>& entries);
QByteArray countryTable(const QString& country, const QList<Entry>& entries);
// The answer to a submission: recorded (or there already), the places, the table around it.
QByteArray recorded(const Recorded& recorded);
QByteArray refused(RecordFault fault);
// A page with a title and one sentence, for the other answers.
QByteArray message(const QString& title, const QString& text);

// The address of a country's table.
QString countryAddress(const QString& country);

} // namespace gomki::server::pages
