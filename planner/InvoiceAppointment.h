#pragma once

#include <QString>

#include "core/Formats.h"
#include "planner/Appointment.h"

namespace kwm {

class TERechnungsjournalItem;

// The dates a payment reminder may fall on: the due date and, while the
// invoice is open and still grants a cash discount when paid on the check
// date, that discount's deadline.
struct TInvoiceReminderDates {
    TDateTime checkDate = 0;
    TDateTime dueDate = 0;           // 0: not set
    TDateTime discountDeadline = 0;  // 0: no discount open any more
    // The deadline while a discount is open, so that the reminder comes in
    // time to take it; else the due date; the check date when neither is set.
    TDateTime Proposed() const;
};
TInvoiceReminderDates ReminderDatesOf(const TERechnungsjournalItem& invoice, TDateTime checkDate);

// The appointment for an invoice: subject "Eingangs-Rechnung <internal
// number>", the description, supplier and remarks as description lines, the
// tenant, kind 6 with the internal number, on `startDate` at 12:00.
TAppointmentRequest InvoiceAppointmentRequest(const TERechnungsjournalItem& invoice,
                                              const QString& tenant, TDateTime startDate);

}  // namespace kwm
