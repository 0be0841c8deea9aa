/*
 * Serializes a planner event with libical into iCalendar text holding one VEVENT, optionally with
 * a display alarm. The calendar component is owned by a unique_ptr. The event and the alarm are
 * handed to their parents by icalcomponent_add_component, so freeing the calendar frees the whole
 * tree. Start and end are written as floating local times and the stamp in UTC. The document
 * reference is written as X- properties.
 */
#include "planner/ICalendarEvent.h"

#include <libical/ical.h>

#include <QDateTime>
#include <memory>

#include "planner/PlannerEvent.h"

namespace kwm {

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const noexcept { icalcomponent_free(component); }
};
struct BufferFree {
    // icalcomponent_as_ical_string_r returns a buffer that the caller must release with
    // icalmemory_free_buffer.
    void operator()(char* text) const noexcept { icalmemory_free_buffer(text); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A local time without a zone, to the second.
icaltimetype floatingTime(TDateTime day) {
    // Half a second is added because only whole seconds are kept below, so the time is rounded to
    // the nearest second rather than cut; 11:59:59.6 becomes 12:00:00.
    const QDateTime at = DateTimeFromDayNumber(day).addMSecs(500);
    // The null time has no zone and is not a date-only value, so the fields set below give a
    // floating date-time.
    icaltimetype time = icaltime_null_time();
    time.year = at.date().year();
    time.month = at.date().month();
    time.day = at.date().day();
    time.hour = at.time().hour();
    time.minute = at.time().minute();
    time.second = at.time().second();
    return time;
}

icaltimetype utcTime(const QDateTime& stamp) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(stamp.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

void addX(icalcomponent* component, const char* name, const QString& value) {
    icalproperty* property = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

icalcomponent* alarmOf(const TPlannerEvent& event) {
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    // A negative duration puts the trigger before the start: 15 minutes give -900 seconds.
    trigger.duration = icaldurationtype_from_int(-60 * event.AlarmAdvanceMinutes());
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(
        alarm, icalproperty_new_description(event.Description.toUtf8().constData()));
    return alarm;
}

}  // namespace

QByteArray ICalendarText(const TPlannerEvent& event, const QString& uid, const QDateTime& stamp) {
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//KWM//Eingangsrechnungsbuch//DE"));
    icalcomponent* vevent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(vevent, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(utcTime(stamp)));
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(floatingTime(event.StartTime)));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(floatingTime(event.EndTime)));
    icalcomponent_add_property(vevent,
                               icalproperty_new_summary(event.Description.toUtf8().constData()));
    icalcomponent_add_property(vevent,
                               icalproperty_new_description(event.note.toUtf8().constData()));
    // LOCATION is written only when a place is set.
    if (!event.Ort.isEmpty())
        icalcomponent_add_property(vevent,
                                   icalproperty_new_location(event.Ort.toUtf8().constData()));
    addX(vevent, "X-KWM-VORGANG-TYP", QString::number(event.VorgangTyp));
    addX(vevent, "X-KWM-VORGANG-REFERENZ", event.VorgangReferenz);
    addX(vevent, "X-KWM-VORGANG-MANDANT", event.VorgangMandant);
    // The alarm is added to the event, not to the calendar, so it belongs to that VEVENT.
    if (event.AlarmSet) icalcomponent_add_component(vevent, alarmOf(event));
    icalcomponent_add_component(calendar.get(), vevent);
    const std::unique_ptr<char, BufferFree> text(icalcomponent_as_ical_string_r(calendar.get()));
    return QByteArray(text.get());
}

QString ICalendarFileName(const QString& reference) {
    QString name = QStringLiteral("Termin-");
    for (const QChar c : reference) {
        // Only ASCII letters and digits, '-' and '_' stay; anything else becomes '_', so "R 12/3"
        // gives "Termin-R_12_3.ics".
        const bool kept = (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ||
                          c == QLatin1Char('_');
        name += kept ? c : QLatin1Char('_');
    }
    return name + QStringLiteral(".ics");
}

}  // namespace kwm
