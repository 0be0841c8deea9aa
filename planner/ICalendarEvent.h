#pragma once

#include <QByteArray>
#include <QString>

#include "core/Formats.h"

namespace kwm {

class TPlannerEvent;

// The event as an iCalendar document (RFC 5545) written through libical: one
// VEVENT with UID, DTSTAMP (`stamp`, UTC), DTSTART and DTEND in local time
// without a zone (the same hour wherever the calendar is), SUMMARY,
// DESCRIPTION, a VALARM when the reminder is on, and the reference that ties
// it back as X-KWM-VORGANG-TYP, X-KWM-VORGANG-REFERENZ and X-KWM-VORGANG-MANDANT.
QByteArray ICalendarText(const TPlannerEvent& event, const QString& uid, const QDateTime& stamp);

// The name of the calendar file of an appointment: "Termin-" and the
// reference with every character but letters, digits, "-" and "_" turned into
// "_", then ".ics"; a plain file name whatever the reference holds.
QString ICalendarFileName(const QString& reference);

}  // namespace kwm
