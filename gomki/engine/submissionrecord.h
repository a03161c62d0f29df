// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <variant>

namespace gomki {

// The submission record of a new first place, as the game writes it and the score server reads
// it: name, country and two numbers made from the score, joined by colons. Nothing in it is
// escaped, so a colon may stand inside the name or the country.

// The path of the score server's form that takes a record as its query.
inline const QString SubmissionPath = QStringLiteral("/cgi-bin/wpis.cgi");

QByteArray WWWScore(const QString& name, const QString& country, qint32 score);

// The address that submits a record to the score server: its scheme and host, the form's path,
// and the record, percent-encoded, as the query.
QUrl submissionAddress(const QString& server, const QByteArray& record);

// What a record says, once read and checked.
struct Submission {
    QString name;
    QString country;
    qint32 score = 0;
    friend bool operator==(const Submission&, const Submission&) = default;
};

// Why a record is refused.
enum class RecordFault {
    Incomplete,       // fewer than four fields
    NotANumber,       // a number field that is not a 32-bit decimal number
    Forged,           // the two numbers do not come from one score
    NameTooLong,      // longer than the name box takes
    CountryTooLong,   // longer than CountryLimit
    ControlCharacter, // a control or format character in the name or the country
    Unreadable,       // a character lost before the record reached us (U+FFFD)
};

// Control characters (Unicode's Cc) and format characters (Cf: U+202E turns the text after it
// around, U+200B and U+FEFF are invisible, ...): a name or a country never holds one.
bool isControlCharacter(char32_t c);

// The characters the entry window lets a player type into a name or a country: those Windows-1250
// holds, control and format characters aside. Each record the game writes therefore reads back
// as written (see readRecord).
bool writable(char32_t c);

// The text with each control or format character written as \u{XXXX}, so that a name stored
// before they were refused shows what it holds on a terminal without acting on it.
QString controlCharactersShown(QStringView text);

// The name box takes 15 characters; a country name is never longer than this in practice.
constexpr qsizetype NameLimit = 15;
constexpr qsizetype CountryLimit = 50;
// The numbers hold the score shifted left by 8 and 4 bits in 32 bits: the score is read back
// from its low 28 bits.
constexpr qint32 LargestScore = (1 << 28) - 1;

// Reads a record as it arrives in the query of the form's address: raw, as a client that
// escapes nothing sends it, or percent-encoded, as the game sends it.
//
// - Every "%" followed by two hexadecimal digits is the byte they name; all else is itself.
// - The bytes are read as UTF-8 or as Windows-1250 (clients send both; the game sends UTF-8):
//   1. bytes that are not valid UTF-8 read as Windows-1250;
//   2. valid UTF-8 read as UTF-8 when Windows-1250 holds every character of that reading;
//   3. other valid UTF-8 reads as Windows-1250 when every character of that reading beyond ASCII
//      is a letter, as UTF-8 otherwise.
//   By 2, every record the game writes (its entry window takes only characters Windows-1250
//   holds) and any UTF-8 of such text, as a browser sends Polish, reads as written. Windows-1250
//   text whose characters beyond ASCII are Polish letters reads as written as well: where it is
//   valid UTF-8, its first byte beyond ASCII begins a character (Ć, Ę, Ń, Ó, ć, ę, ń and ó are the
//   bytes that can) that Windows-1250 does not hold, so 2 passes it to 3, which takes its letters.
//   Text in another script sent as UTF-8 (Иван, Ελένη) reads as sent where its Windows-1250
//   reading has a sign among its letters, as nearly every name has. What reads wrong:
//   Windows-1250 text where Â, Ă, Ä, Ĺ, Ë or â stands before one of the characters of the bytes
//   0x80 to 0xBF (Ăł reads as ó), or with signs beyond ASCII among letters that are valid UTF-8
//   (Ó§); UTF-8 with characters Windows-1250 lacks, each of its bytes beyond ASCII a letter in
//   Windows-1250 (я alone reads as ŃŹ).
// - The last two fields are the numbers. Of the text before them, the country is what follows
//   the last colon that leaves at most NameLimit characters before it, and the name is what
//   precedes that colon. A name typed with colons therefore reads back whole, and every record
//   the game writes reads; where the country itself holds a colon, the text before it may be
//   read as the end of the name, the two joined by a colon still giving the text written.
std::variant<Submission, RecordFault> readRecord(QByteArrayView query);

} // namespace gomki
