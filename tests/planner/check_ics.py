#!/usr/bin/env python3
"""Reads a calendar file with Python's icalendar, a reader apart from the one
that wrote it, and prints what a desktop calendar takes from its one event,
one "name=value" per line."""

import sys

from icalendar import Calendar


def main(path):
    with open(path, "rb") as source:
        calendar = Calendar.from_ical(source.read())
    events = [c for c in calendar.walk() if c.name == "VEVENT"]
    if len(events) != 1:
        print(f"events={len(events)}")
        return 1
    event = events[0]
    start, end = event.decoded("DTSTART"), event.decoded("DTEND")
    alarms = [c for c in event.walk() if c.name == "VALARM"]
    lines = [
        f"version={calendar.get('VERSION')}",
        f"uid={'yes' if str(event.get('UID', '')) else 'no'}",
        f"dtstamp-utc={event.decoded('DTSTAMP').utcoffset() is not None and event.decoded('DTSTAMP').utcoffset().total_seconds() == 0}",
        f"start={start.isoformat()}",
        f"start-floating={start.tzinfo is None}",
        f"minutes={int((end - start).total_seconds() // 60)}",
        f"summary={event.get('SUMMARY')}",
        f"description={str(event.get('DESCRIPTION')).replace(chr(10), '|')}",
        f"reference={event.get('X-KWM-VORGANG-REFERENZ')}",
        f"alarms={len(alarms)}",
    ]
    if alarms:
        lines.append(f"trigger={alarms[0].decoded('TRIGGER')}")
        lines.append(f"action={alarms[0].get('ACTION')}")
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
