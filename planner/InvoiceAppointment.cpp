/*
 * Turns an incoming invoice from the journal into the dates a payment reminder may fall on and
 * into an appointment request for the planner. ReminderDatesOf gathers the check date, the due
 * date and any open discount deadline, and Proposed picks one of them. InvoiceAppointmentRequest
 * fills in the subject, the text, the tenant and the reference.
 */
#include "planner/InvoiceAppointment.h"

#include "core/Translate.h"
#include "journal/InvoiceItem.h"

namespace kwm {

TInvoiceReminderDates ReminderDatesOf(const TERechnungsjournalItem& invoice, TDateTime checkDate) {
    TInvoiceReminderDates dates;
    dates.checkDate = DateOnly(checkDate);
    dates.dueDate = DateOnly(invoice.rfaellig);
    // With no document date, or an open amount not above Currency(), no payment term is looked up,
    // so the discount deadline stays 0 and Proposed falls back to the due date.
    if (invoice.vdatum <= 0 || invoice.OpenAmount() <= Currency()) return dates;
    const TPaymentTerm* step = invoice.zahlungsbedingungen.SelectForDate(checkDate, invoice.vdatum);
    if (step) dates.discountDeadline = DateOnly(step->DueDate(invoice.vdatum));
    return dates;
}

TDateTime TInvoiceReminderDates::Proposed() const {
    if (discountDeadline > 0) return discountDeadline;
    return dueDate > 0 ? dueDate : checkDate;
}

TAppointmentRequest InvoiceAppointmentRequest(const TERechnungsjournalItem& invoice,
                                              const QString& tenant, TDateTime startDate) {
    TAppointmentRequest request;
    request.subject = Tr("Eingangs-Rechnung") + QLatin1Char(' ') + invoice.rnr;
    request.description = invoice.at + QLatin1Char('\n') + Tr("Lieferer") + QLatin1Char(' ') +
                          invoice.lieferer.Key + QLatin1Char(' ') + invoice.lieferer.Value +
                          QLatin1Char('\n') + invoice.info;
    request.tenant = tenant;
    request.kind = kVorgangEingangsrechnung;
    request.reference = invoice.rnr;
    request.startDate = startDate;
    // The start time is a fraction of a day, so 0.5 is 12:00.
    request.startTime = 0.5;
    return request;
}

}  // namespace kwm
