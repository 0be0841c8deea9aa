/*
 * Tests the planner's appointment helpers. They cover building an event from a
 * TAppointmentRequest, the reference-kind labels and choices, and the order in which RefusalOf
 * rejects an event. They also cover the request made for an incoming invoice, its reminder dates,
 * cutting text to a column and looking up resources by user name. Day and At build TDateTime day
 * numbers whose fraction is the time of day, so 0.375 is 9:00 and 0.5 is noon.
 */
#include <gtest/gtest.h>

#include "core/Formats.h"
#include "journal/InvoiceItem.h"
#include "planner/Appointment.h"
#include "planner/InvoiceAppointment.h"
#include "planner/PlannerDB.h"
#include "planner/PlannerEventRow.h"

using namespace kwm;

namespace {

TDateTime Day(int year, int month, int day) { return DayNumberFromDate(QDate(year, month, day)); }
TDateTime At(int year, int month, int day, int hour, int minute) {
    return DayNumberFromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

TEST(Appointment, StartsAtNoonWithoutATimeAndEndsThirtyMinutesLater) {
    struct Case {
        const char* name;
        TDateTime date;
        TDateTime time;
        TDateTime start;
    };
    // A time of zero or below means none was given and yields noon. In the last row the date's own
    // 17:45 is ignored, and startTime 0.5 gives noon.
    const Case cases[] = {
        {"no time", Day(2026, 3, 9), 0, At(2026, 3, 9, 12, 0)},
        {"negative time", Day(2026, 3, 9), -1, At(2026, 3, 9, 12, 0)},
        {"given time", Day(2026, 3, 9), 0.375, At(2026, 3, 9, 9, 0)},
        {"date with a time of its own", At(2026, 3, 9, 17, 45), 0.5, At(2026, 3, 9, 12, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAppointmentRequest request;
        request.startDate = c.date;
        request.startTime = c.time;
        const auto event = NewPlannerEvent(request);
        // The start is compared as formatted text and the length in whole seconds, not as raw
        // day-number doubles.
        EXPECT_EQ(FormatDateTime(event->StartTime), FormatDateTime(c.start));
        EXPECT_EQ(
            DateTimeFromDayNumber(event->StartTime).secsTo(DateTimeFromDayNumber(event->EndTime)),
            30 * 60);
    }
}

TEST(Appointment, ReferenceKindsHaveTheirLabels) {
    const QString labels[] = {QString(),
                              QStringLiteral("Adress-Nr."),
                              QStringLiteral("Angebots-Nr."),
                              QStringLiteral("Auftrags-Nr."),
                              QStringLiteral("Auftrags-Nr."),
                              QStringLiteral("Bestell-Nr."),
                              QStringLiteral("Rechnungs-Nr."),
                              QStringLiteral("Rechnungs-Nr."),
                              QString()};
    // Kinds 0 and 8 have no label, 3 and 4 share Auftrags-Nr., and 6 and 7 share Rechnungs-Nr.
    for (int kind = 0; kind <= 8; ++kind) EXPECT_EQ(VorgangLabel(kind), labels[kind]) << kind;
    QStringList captions;
    // The choices keep their own order, not sorted by kind, and the expected string fixes that
    // order.
    for (const TVorgangChoice& choice : VorgangChoices())
        captions << choice.caption + QLatin1Char('=') + QString::number(choice.kind);
    EXPECT_EQ(captions.join(QLatin1Char(' ')),
              QStringLiteral("Bestellung=5 Mandant=0 Kommissionsauftrag=4 Auftrag=3 Angebot=2 "
                             "Eingangsrechnung=6 Ausgangsrechnung=7 Adresse=1"));
}

TEST(Appointment, RefusesInTheDialogsOrder) {
    struct Case {
        const char* name;
        int repeatCode, interval, resource;
        TDateTime start, end;
        const char* refusal;
    };
    const TDateTime noon = At(2026, 3, 9, 12, 0), later = At(2026, 3, 9, 12, 30);
    // The first row breaks all three rules and gets the interval refusal, and the second breaks
    // two and gets the resource one, so checks run interval, resource, times. Repeat code 1 with
    // interval 0 passes the interval check, and equal start and end are refused.
    const Case cases[] = {
        {"defined recurrence without interval", 7, 0, 0, later, noon,
         "Das Wiederholungs-Intervall darf nicht 0 sein."},
        {"no resource", 7, 3, 0, later, noon, "Waehlen Sie einen Benutzer fuer diesen Termin aus!"},
        {"start after end", 1, 0, 2, later, noon, "Die Startzeit muss vor der Endezeit liegen."},
        {"start at the end", 0, 0, 2, noon, noon, "Die Startzeit muss vor der Endezeit liegen."},
        {"accepted", 0, 0, 2, noon, later, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlannerEvent event;
        event.RepeatCode = c.repeatCode;
        event.CustomInterval = c.interval;
        event.ResourceID = c.resource;
        event.StartTime = c.start;
        event.EndTime = c.end;
        const auto refusal = RefusalOf(event);
        // fromLatin1 of nullptr gives an empty string, so the accepted row expects no refusal.
        EXPECT_EQ(refusal ? refusal->text : QString(), QString::fromLatin1(c.refusal));
    }
}

TEST(Appointment, InvoiceAppointmentNamesTheInvoiceItsSupplierAndRemarks) {
    TERechnungsjournalItem invoice;
    invoice.rnr = QStringLiteral("ER-0042");
    invoice.at = QStringLiteral("Heizoel Lager");
    invoice.lieferer = {QStringLiteral("70001"), QStringLiteral("Brenner GmbH, Ulm")};
    invoice.info = QStringLiteral("Teillieferung");

    // Subject and reference carry the invoice number. The description joins at, the supplier's
    // number and name, and info with newlines, and kind 6 is Eingangsrechnung in the choices list.
    const TAppointmentRequest request =
        InvoiceAppointmentRequest(invoice, QStringLiteral("DEMO"), Day(2026, 4, 1));

    EXPECT_EQ(request.subject, QStringLiteral("Eingangs-Rechnung ER-0042"));
    EXPECT_EQ(request.description,
              QStringLiteral("Heizoel Lager\nLieferer 70001 Brenner GmbH, Ulm\nTeillieferung"));
    EXPECT_EQ(request.tenant, QStringLiteral("DEMO"));
    EXPECT_EQ(request.kind, 6);
    EXPECT_EQ(request.reference, QStringLiteral("ER-0042"));
    EXPECT_EQ(request.startDate, Day(2026, 4, 1));
    EXPECT_EQ(request.startTime, 0.5);
}

TEST(Appointment, ReminderFallsOnTheDiscountDeadlineWhileOneIsOpen) {
    TERechnungsjournalItem invoice;
    // The invoice is dated 2 March and due 1 April, with 2 percent discount within 10 days and net
    // in 30. The discount deadline is therefore 2 March plus 10, which is 12 March.
    invoice.vdatum = Day(2026, 3, 2);
    invoice.rfaellig = Day(2026, 4, 1);
    invoice.rgbrutto = Currency::fromCents(11900);
    auto& discount = invoice.zahlungsbedingungen.Add(std::make_unique<TPaymentTerm>());
    discount.percent = 2;
    discount.days = 10;
    auto& net = invoice.zahlungsbedingungen.Add(std::make_unique<TPaymentTerm>());
    net.days = 30;
    struct Case {
        const char* name;
        TDateTime checkDate;
        Currency paid;
        TDateTime deadline, proposed;
    };
    // Up to and including 12 March, with nothing paid, the deadline is open and proposed. After
    // that, or once the gross is paid in full, the deadline is 0 and the due date is proposed.
    const Case cases[] = {
        {"discount open", Day(2026, 3, 5), {}, Day(2026, 3, 12), Day(2026, 3, 12)},
        {"on the deadline itself", Day(2026, 3, 12), {}, Day(2026, 3, 12), Day(2026, 3, 12)},
        {"deadline passed", Day(2026, 3, 13), {}, 0, Day(2026, 4, 1)},
        {"paid in full", Day(2026, 3, 5), Currency::fromCents(11900), 0, Day(2026, 4, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one invoice, so payments left by an earlier row are cleared first.
        invoice.zahlungen.Clear();
        if (!c.paid.isZero()) {
            auto& payment = invoice.zahlungen.Add(std::make_unique<TZahlungsBuchung>());
            payment.fvbetrag = c.paid;
        }
        const TInvoiceReminderDates dates = ReminderDatesOf(invoice, c.checkDate);
        EXPECT_EQ(dates.dueDate, Day(2026, 4, 1));
        EXPECT_EQ(dates.discountDeadline, c.deadline);
        EXPECT_EQ(dates.Proposed(), c.proposed);
    }
    // With due date 0 and the deadline passed, no date remains, so Proposed falls back to the
    // check date.
    invoice.rfaellig = 0;
    EXPECT_EQ(ReminderDatesOf(invoice, Day(2026, 5, 1)).Proposed(), Day(2026, 5, 1))
        << "with neither date the reminder falls on the check date";
}

TEST(Appointment, TextsAreCutToTheirColumnNeverInsideACharacter) {
    EXPECT_EQ(CutToColumn(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(CutToColumn(QStringLiteral("abc"), 4), QStringLiteral("abc"));
    // wide is five UTF-16 units: a, b, a surrogate pair for one character beyond the BMP, and c.
    // Width 3 would split the pair, so only ab is kept, while width 4 keeps the pair whole.
    const QString wide =
        QStringLiteral("ab") + QString::fromUcs4(U"\U0001F4B6") + QStringLiteral("c");
    EXPECT_EQ(CutToColumn(wide, 3), QStringLiteral("ab"));
    EXPECT_EQ(CutToColumn(wide, 4), wide.left(4));
}

TEST(Appointment, ResourcesAreFoundByTheUsersNameIgnoringCase) {
    const TPlannerResources resources = {{3, QStringLiteral("Anna")}, {5, QStringLiteral("DEMO")}};
    // Lookup ignores case and returns 0 for an unknown user, and an unknown id gets a fixed
    // display text.
    EXPECT_EQ(ResourceOfUser(resources, QStringLiteral("ANNA")), 3);
    EXPECT_EQ(ResourceOfUser(resources, QStringLiteral("demo")), 5);
    EXPECT_EQ(ResourceOfUser(resources, QStringLiteral("OTTO")), 0);
    EXPECT_EQ(ResourceDisplayName(resources, 5), QStringLiteral("DEMO"));
    EXPECT_EQ(ResourceDisplayName(resources, 9), QStringLiteral("Unbekannte Ressource"));
}

}  // namespace
