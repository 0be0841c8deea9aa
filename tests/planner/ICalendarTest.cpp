/*
 * Exports a demo invoice's payment reminder as an iCalendar file and checks the file with libical
 * and with a separate Python reader. Further tests cover the naming of the file and the check on
 * its folder. The export writes into a private folder and hands the file to the opener named by
 * KWM_OPEN_COMMAND; the tests swap that opener for a script that logs its arguments. Parsed
 * calendars are held in Component, which releases them with icalcomponent_free.
 */
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <memory>

#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "core/Paths.h"
#include "helpers/DemoJournal.h"
#include "journal/JournalDB.h"
#include "planner/Appointment.h"
#include "planner/CalendarExport.h"
#include "planner/ICalendarEvent.h"
#include "planner/InvoiceAppointment.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::ReadAll;
using kwm::test::TestFolder;

namespace {

// Deleter so that a parsed calendar is released with libical's own free function when the
// unique_ptr leaves scope, even when an ASSERT returns early.
struct ComponentFree {
    void operator()(icalcomponent* component) const noexcept { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Returns the value of the first X- property whose name matches exactly, or an empty string when
// none matches. libical files every custom property under the single ICAL_X_PROPERTY kind, so the
// names have to be compared here.
QString XProperty(icalcomponent* event, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY))
        if (qstrcmp(icalproperty_get_x_name(p), name) == 0)
            return QString::fromUtf8(icalproperty_get_x(p));
    return {};
}

// An invoice of a fresh demo installation: one that still grants a cash
// discount today when there is one, so that the reminder falls on its deadline.
std::unique_ptr<TERechnungsjournalItem> DemoInvoice(const QString& root) {
    // An empty result means the installation reported no problems. The invoice is then taken from
    // the e-invoice journal folder under DATA/DEMO.
    EXPECT_TRUE(demo::CreateDemoInstallation(root).isEmpty());
    return kwm::test::InvoiceWithOpenDiscount(root +
                                              QStringLiteral("DATA/DEMO/JOURNALE/ERECHNUNGEN/"));
}

// Opens calendar files by noting them in `log`, as the desktop's opener would be called.
class RecordingOpener {
public:
    explicit RecordingOpener(const TestFolder& folder)
        : log_(folder.file(QStringLiteral("opened.txt"))) {
        // The script appends each of its arguments on a line of its own to the log, so one opened
        // file gives one line.
        const QString script =
            folder.write(QStringLiteral("opener.sh"),
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + log_.toUtf8() + "\"\n");
        // Owner-only permissions with the execute bit set, so the shell can run the script
        // directly.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Points the export at the script. The destructor removes the variable again, so later
        // tests do not inherit it.
        qputenv("KWM_OPEN_COMMAND", script.toUtf8());
    }
    ~RecordingOpener() { qunsetenv("KWM_OPEN_COMMAND"); }
    // The files opened, once the opener has run (it runs on its own).
    QStringList opened() const {
        // The opener runs on its own, so this polls up to 500 times at 20 ms, about 10 s, for the
        // log to appear before it reads the log.
        for (int i = 0; i < 500 && !QFileInfo::exists(log_); ++i) QThread::msleep(20);
        return QString::fromUtf8(ReadAll(log_)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString log_;
};

TEST(ICalendar, ADemoInvoiceBecomesAnEventAtNoonThatBothReadersUnderstand) {
    TestFolder folder;
    kwm::test::RecordingUserInterface ui;
    const auto invoice = DemoInvoice(folder.file(QStringLiteral("kwm/")));
    ASSERT_NE(invoice, nullptr);
    // The proposed reminder day is kept as a day number for the request and turned into a date for
    // comparing the event's start.
    const TInvoiceReminderDates dates = ReminderDatesOf(*invoice, Today());
    const QDate day = DateFromDayNumber(dates.Proposed());
    const QString privateDir = folder.file(QStringLiteral("private/"));
    ASSERT_TRUE(QDir().mkpath(privateDir));
    // Only the owner may use this folder. The export refuses folders that others can reach, as
    // AFolderOthersCanReachIsRefused shows.
    QFile::setPermissions(privateDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RecordingOpener opener(folder);

    const QString file = ExportAppointmentToCalendar(
        InvoiceAppointmentRequest(*invoice, QStringLiteral("DEMO"), dates.Proposed()), privateDir);

    // The file name is derived from the invoice number alone and lies directly inside the given
    // folder.
    ASSERT_EQ(file, privateDir + ICalendarFileName(invoice->rnr));
    EXPECT_EQ(opener.opened(), QStringList{file});
    const QByteArray text = ReadAll(file);
    Component calendar(icalparser_parse_string(text.constData()));
    ASSERT_NE(calendar, nullptr);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_NE(event, nullptr);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    EXPECT_EQ(QDate(start.year, start.month, start.day), day);
    // The appointment is placed at 12:00 and ends at 12:30, so it lasts 30 minutes.
    EXPECT_EQ(QTime(start.hour, start.minute, start.second), QTime(12, 0));
    EXPECT_EQ(QTime(end.hour, end.minute, end.second), QTime(12, 30));
    // The time is floating: it has no UTC marker and no zone, so calendar programs show 12:00 in
    // whatever zone they use.
    EXPECT_FALSE(icaltime_is_utc(start)) << "local time, without a zone";
    EXPECT_NE(QString::fromUtf8(icalcomponent_get_uid(event)), QString());
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(event)),
              QStringLiteral("Eingangs-Rechnung ") + invoice->rnr);
    EXPECT_TRUE(QString::fromUtf8(icalcomponent_get_description(event))
                    .contains(QStringLiteral("\nLieferer ") + invoice->lieferer.Key));
    EXPECT_EQ(XProperty(event, "X-KWM-VORGANG-REFERENZ"), invoice->rnr);
    EXPECT_EQ(XProperty(event, "X-KWM-VORGANG-TYP"), QStringLiteral("6"));
    EXPECT_EQ(XProperty(event, "X-KWM-VORGANG-MANDANT"), QStringLiteral("DEMO"));
    icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
    ASSERT_NE(alarm, nullptr);
    const icaltriggertype trigger =
        icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
    // The alarm triggers 15 minutes before the start, a duration of -900 seconds.
    EXPECT_EQ(icaldurationtype_as_int(trigger.duration), -15 * 60);

    // This is a second, independent reader. The script prints key=value lines that are compared
    // below, and a run longer than 60 s fails the test.
    QProcess python;
    python.start(QStringLiteral(KWM_PYTHON3), {QStringLiteral(KWM_ICS_CHECK), file});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Python's timedelta prints minus 15 minutes as -1 day plus 23:45:00, which is why the trigger
    // line reads that way.
    const QStringList expected = {
        QStringLiteral("version=2.0"),
        QStringLiteral("uid=yes"),
        QStringLiteral("dtstamp-utc=True"),
        QStringLiteral("start=") + QDateTime(day, QTime(12, 0)).toString(Qt::ISODate),
        QStringLiteral("start-floating=True"),
        QStringLiteral("minutes=30"),
        QStringLiteral("summary=Eingangs-Rechnung ") + invoice->rnr,
        QStringLiteral("reference=") + invoice->rnr,
        QStringLiteral("alarms=1"),
        QStringLiteral("trigger=-1 day, 23:45:00"),
        QStringLiteral("action=DISPLAY")};
    // Each expected line is looked up rather than compared by position, so the script may print
    // further keys in any order.
    for (const QString& line : expected) EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    // A successful export must not have shown any message to the user.
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ICalendar, FileNamesStayInTheirFolderWhateverTheReference) {
    // Each character outside the allowed set becomes one underscore. "../../" gives six, the space
    // gives one, and the ä in "Rä/1" is replaced as well, so no reference can lead the name out of
    // its folder.
    EXPECT_EQ(ICalendarFileName(QStringLiteral("ER-0042")), QStringLiteral("Termin-ER-0042.ics"));
    EXPECT_EQ(ICalendarFileName(QStringLiteral("../../etc/x y")),
              QStringLiteral("Termin-______etc_x_y.ics"));
    EXPECT_EQ(ICalendarFileName(QStringLiteral("Rä/1")), QStringLiteral("Termin-R__1.ics"));
    // Even a reference made only of separators yields a plain file name.
    EXPECT_TRUE(IsPlainFileName(ICalendarFileName(QStringLiteral("/.."))));
}

TEST(ICalendar, AFolderOthersCanReachIsRefused) {
    TestFolder folder;
    kwm::test::RecordingUserInterface ui;
    const QString shared = folder.file(QStringLiteral("shared/"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // 0x7777 sets every Qt read, write and execute flag for owner, user, group and others alike.
    QFile::setPermissions(shared, QFileDevice::Permissions(0x7777));
    TAppointmentRequest request;
    request.reference = QStringLiteral("ER-1");
    request.startDate = 46100;

    // The refused export returns an empty path. It shows exactly one message naming the folder and
    // writes nothing into the folder.
    EXPECT_EQ(ExportAppointmentToCalendar(request, shared), QString());

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Der private temporaere Ordner \"")));
    EXPECT_TRUE(QDir(shared).isEmpty());
}

}  // namespace
