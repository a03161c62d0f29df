// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "people_store.h"

#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nomidar {

namespace {

// peopleFileBytes writes and readPeopleFile reads with these same keys, so the two stay in step.
const QString PeopleKey = QStringLiteral("people");
const QString DaysBeforeKey = QStringLiteral("daysBefore");
const QString LabelKey = QStringLiteral("label");
const QString NameKey = QStringLiteral("name");
const QString MonthKey = QStringLiteral("month");
const QString DayKey = QStringLiteral("day");

// A whole number of at most a few digits; a number written as 1.5 or 1e9 is none.
std::optional<int> smallNumber(const QJsonValue& value) {
    // JSON numbers arrive as doubles; a string such as "3" is refused.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is checked before the cast so that a huge value is never converted to int; NaN
    // fails both comparisons and is refused; 2.0 passes, 2.5 fails since 2.5 != 2.
    if (!(number >= -1000 && number <= 1000) || number != static_cast<int>(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<Person> readPerson(const QJsonValue& value) {
    // A value that is not an object gives an empty object, whose missing keys then fail the checks
    // below.
    const QJsonObject object = value.toObject();
    const std::optional<int> month = smallNumber(object.value(MonthKey));
    const std::optional<int> day = smallNumber(object.value(DayKey));
    // The name must be a string even when empty, as peopleFileBytes always writes it.
    if (!object.value(LabelKey).isString() || !object.value(NameKey).isString() || !month || !day)
        return std::nullopt;
    Person person{
        object.value(LabelKey).toString(), object.value(NameKey).toString(), {*month, *day}};
    // A blank label or a day such as 31 April is refused here, which makes the whole file
    // unreadable.
    if (!person.isValid())
        return std::nullopt;
    return person;
}

// The first name beside the file that nothing stands at yet, for a damaged file to go to.
QString asidePath(const QString& path) {
    const QString aside = path + QStringLiteral(".uszkodzony");
    QString candidate = aside;
    // isSymLink is checked as well, since exists() follows links and is false for a dangling one;
    // with ".uszkodzony" and "-2" taken, the result ends in "-3".
    for (int number = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink();
         ++number)
        candidate = aside + QLatin1Char('-') + QString::number(number);
    return candidate;
}

} // namespace

// Persons go out in list order and the days before as People keeps them, ascending and distinct.
QByteArray peopleFileBytes(const People& people) {
    QJsonArray persons;
    for (const Person& person : people.persons())
        persons.append(QJsonObject{{LabelKey, person.label},
                                   {NameKey, person.name},
                                   {MonthKey, person.nameDay.month},
                                   {DayKey, person.nameDay.day}});
    QJsonArray days;
    for (const int day : people.daysBefore())
        days.append(day);
    return QJsonDocument(QJsonObject{{PeopleKey, persons}, {DaysBeforeKey, days}})
        .toJson(QJsonDocument::Indented);
}

std::optional<People> readPeopleFile(QByteArrayView bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    // After a parse error, or when the root is not an object, object() is empty; the check below
    // rejects both.
    const QJsonObject root = document.object();
    // Both arrays are required: a file without "daysBefore" counts as damaged rather than falling
    // back to the default days.
    if (error.error != QJsonParseError::NoError || !root.value(PeopleKey).isArray() ||
        !root.value(DaysBeforeKey).isArray())
        return std::nullopt;
    People people;
    for (const QJsonValue& value : root.value(PeopleKey).toArray()) {
        const std::optional<Person> person = readPerson(value);
        // One bad person rejects the whole file, so the caller never gets a partial list.
        if (!person)
            return std::nullopt;
        // add cannot refuse here, as readPerson already checked isValid.
        people.add(*person);
    }
    DaysBefore days;
    for (const QJsonValue& value : root.value(DaysBeforeKey).toArray()) {
        const std::optional<int> day = smallNumber(value);
        // Out-of-range days reject the file here, though setDaysBefore would only drop them;
        // duplicates pass and are merged by setDaysBefore.
        if (!day || *day < 0 || *day > MostDaysBefore)
            return std::nullopt;
        days << *day;
    }
    // An empty array gives no reminder days at all, not the default {0, 1}, since setDaysBefore
    // clears the list first.
    people.setDaysBefore(days);
    return people;
}

PeopleStore::PeopleStore(const StorageFolder& folder) : folder_(folder) {}

QString PeopleStore::path() const {
    return QDir(folder_.path()).filePath(QStringLiteral("bliscy.json"));
}

PeopleStore::Reading PeopleStore::read() const {
    const QString file = path();
    const QFileInfo info(file);
    // A dangling link counts as present, so it goes on to a read that fails and is reported as
    // Damaged, not Missing.
    if (!info.exists() && !info.isSymLink())
        return {};
    const std::optional<QByteArray> bytes = norvik::readWholeFile(file, PeopleFileLimit);
    // A failed read and bytes of the wrong shape both end as Damaged.
    const std::optional<People> people = bytes ? readPeopleFile(*bytes) : std::nullopt;
    if (!people)
        return {State::Damaged, {}};
    return {State::Read, *people};
}

PeopleStore::Loaded PeopleStore::load() const {
    Reading reading = read();
    // Missing gives an empty People with the default days before, and Read gives the stored list;
    // neither carries a message.
    if (reading.state != State::Damaged)
        return {reading.people, {}};
    const QString file = QDir::toNativeSeparators(path());
    const QString aside = asidePath(path());
    // When the rename fails, the file stays at its path and the message asks the user to move it,
    // as the next save would write over it.
    if (!QFile::rename(path(), aside))
        return {{},
                QStringLiteral("Lista bliskich w pliku %1 jest uszkodzona i nie można jej "
                               "odczytać. Nie udało się też odłożyć tego pliku na bok: zanim "
                               "dodasz kogoś do listy, przenieś go w bezpieczne miejsce.")
                    .arg(file)};
    return {{},
            QStringLiteral("Lista bliskich w pliku %1 jest uszkodzona i nie można jej odczytać. "
                           "Plik odłożono jako %2, a lista bliskich zaczyna się od nowa.")
                .arg(file, QDir::toNativeSeparators(aside))};
}

bool PeopleStore::save(const People& people) const {
    // The folder is created first because it may not exist before the first save; a failure in
    // either step gives false.
    return QDir().mkpath(folder_.path()) && norvik::writeWholeFile(path(), peopleFileBytes(people));
}

} // namespace nomidar
