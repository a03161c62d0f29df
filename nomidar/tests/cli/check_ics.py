#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads nomidar's two calendar files with a real iCalendar parser (python3-icalendar) and
checks what a calendar program would show of them: every day's names, 29 February only in leap
years; the people's name days, 29 February on 28 February in a common year.

    check_ics.py DAY-NAMES.ics PEOPLE.ics
"""
import datetime
import sys

import icalendar
from dateutil import rrule


def fail(message):
    sys.exit(f"FAIL: {message}")


def read(path):
    data = open(path, "rb").read()
    if not data.endswith(b"\r\n") or data.replace(b"\r\n", b"").count(b"\n"):
        fail(f"{path}: not every line ends with CR LF")
    for line in data.split(b"\r\n"):
        if len(line) > 75:
            fail(f"{path}: a line of {len(line)} octets: {line!r}")
    data.decode("utf-8")  # raises on anything that is not UTF-8
    calendar = icalendar.Calendar.from_ical(data)
    if calendar["VERSION"] != "2.0" or "PRODID" not in calendar:
        fail(f"{path}: no VERSION 2.0 or no PRODID")
    events = list(calendar.walk("VEVENT"))
    uids = [str(event["UID"]) for event in events]
    if len(set(uids)) != len(uids) or any("DTSTAMP" not in event for event in events):
        fail(f"{path}: UIDs not unique, or an event without DTSTAMP")
    return events


def days_in(event, year):
    """The days of the year on which the event falls, as its rule gives them."""
    start = event.decoded("DTSTART")
    if not isinstance(start, datetime.date) or isinstance(start, datetime.datetime):
        fail(f"{event['SUMMARY']}: not a whole-day event")
    if event.decoded("DTEND") - start != datetime.timedelta(days=1):
        fail(f"{event['SUMMARY']}: not one day long")
    rule = rrule.rrulestr(event["RRULE"].to_ical().decode(),
                          dtstart=datetime.datetime.combine(start, datetime.time()))
    return [day.date() for day in rule.between(datetime.datetime(year, 1, 1),
                                               datetime.datetime(year, 12, 31, 23, 59), inc=True)]


def summaries_on(events, year):
    shown = {}
    for event in events:
        for day in days_in(event, year):
            shown.setdefault(day, []).append(str(event["SUMMARY"]))
    return shown


def check_day_names(path):
    events = read(path)
    if len(events) != 366:
        fail(f"{path}: {len(events)} events, not one for each of 366 days")
    for year, days in ((2027, 365), (2028, 366)):
        shown = summaries_on(events, year)
        if len(shown) != days or any(len(s) != 1 for s in shown.values()):
            fail(f"{path}: {year} shows {len(shown)} days, not {days} with one event each")
    expected = {
        datetime.date(2027, 1, 1): "Imieniny Mieczysława, Mieszka",
        datetime.date(2027, 2, 28): "Imieniny Romana, Makarego",
        datetime.date(2027, 3, 1): "Imieniny Antoniny, Radosława",
        datetime.date(2028, 2, 29): "Imieniny Lecha, Romana",
        datetime.date(2028, 12, 31): "Imieniny Sylwestra, Melanii",
    }
    for day, summary in expected.items():
        if summaries_on(events, day.year)[day] != [summary]:
            fail(f"{path}: {day} shows {summaries_on(events, day.year)[day]}, not {summary}")


def check_people(path):
    events = read(path)
    expected = {
        datetime.date(2027, 2, 28): ["Imieniny: Leszek (Lecha)"],
        datetime.date(2028, 2, 29): ["Imieniny: Leszek (Lecha)"],
        datetime.date(2027, 11, 25): ["Imieniny: Kasia, ta z pracy"],
        datetime.date(2028, 11, 25): ["Imieniny: Kasia, ta z pracy"],
    }
    for year in (2027, 2028):
        shown = summaries_on(events, year)
        wanted = {day: s for day, s in expected.items() if day.year == year}
        if shown != wanted:
            fail(f"{path}: {year} shows {shown}, not {wanted}")


check_day_names(sys.argv[1])
check_people(sys.argv[2])
print("both calendars read as expected")
