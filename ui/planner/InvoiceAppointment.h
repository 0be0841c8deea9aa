#pragma once

#include <functional>

class QWidget;

namespace kwm {

class TERechnungsjournalItem;
class TKWM00101Form3;
struct TAppointmentRequest;
struct TInvoiceReminderDates;

// Shows the appointment dialog and tells whether it was accepted; the program
// runs it modally, tests fill and accept it.
using AppointmentDialogRunner = std::function<bool(TKWM00101Form3& dialog)>;
bool ExecAppointmentDialog(TKWM00101Form3& dialog);

// Hands an appointment to the planner that "APPLICATION.INI" names: the
// suite's own planner (the dialog "Termin" over the planner tables, opened for
// exclusive use), the desktop calendar (an iCalendar file), or none (reported).
// True when an appointment was written. Failures reach the user in German;
// nothing else is changed.
bool HandAppointment(const TAppointmentRequest& request, const TInvoiceReminderDates* dates,
                     QWidget* parent, const AppointmentDialogRunner& run = ExecAppointmentDialog);

// "Termin" of the main window: a payment reminder for the invoice, proposed on
// its cash-discount deadline while a discount is open, else on its due date.
bool SetInvoiceAppointment(const TERechnungsjournalItem& invoice, QWidget* parent,
                           const AppointmentDialogRunner& run = ExecAppointmentDialog);

}  // namespace kwm
