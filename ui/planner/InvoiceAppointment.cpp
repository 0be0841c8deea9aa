/*
 * Routes an appointment to the planner that PlannerProgCtrl reports: a value above 1 is only
 * logged, 1 exports to the desktop calendar, and any lower value opens the suite's own planner
 * session, runs the appointment dialog through the given runner and saves the event.
 * SetInvoiceAppointment works out reminder dates from an invoice and today's date, builds the
 * request around the proposed date and passes both to HandAppointment. Because the runner is a
 * parameter, callers can replace the modal exec.
 */
#include "ui/planner/InvoiceAppointment.h"

#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "planner/CalendarExport.h"
#include "planner/InvoiceAppointment.h"
#include "planner/PlannerSession.h"
#include "ui/planner/AppointmentDialog.h"

namespace kwm {

namespace {

bool writeToOwnPlanner(const TAppointmentRequest& request, const TInvoiceReminderDates* dates,
                       QWidget* parent, const AppointmentDialogRunner& run) {
    const TSystemEinstellungen& system = *SystemSettings();
    std::unique_ptr<TPlannerSession> session;
    try {
        // Opening can fail in two ways: by exception, which is shown in an error box, or by
        // returning null, which returns false without a message.
        session = TPlannerSession::Open(system.DataDir, system.EtcDir, UserSettings()->UserName);
    } catch (const EPlannerError& error) {
        MessageDlg(QString::fromStdString(error.what()), TMsgDlgType::mtError, Buttons({mbOK}));
        return false;
    }
    if (!session) return false;
    // A problem with the planner's INI file is only logged as a warning, and the dialog still
    // opens.
    if (!session->Ini().Failure().isEmpty()) Protocol(plWarning, session->Ini().Failure());
    const auto event = NewPlannerEvent(request);
    // The dialog holds references to the session and the event; both are declared before it, so
    // they outlive it.
    TKWM00101Form3 dialog(*session, *event, dates, parent);
    // The event is saved only when the runner reports acceptance, and the result of the save
    // becomes the return value.
    if (!run(dialog)) return false;
    return session->Database().SaveEvent(*event);
}

}  // namespace

bool ExecAppointmentDialog(TKWM00101Form3& dialog) { return dialog.exec() == QDialog::Accepted; }

bool HandAppointment(const TAppointmentRequest& request, const TInvoiceReminderDates* dates,
                     QWidget* parent, const AppointmentDialogRunner& run) {
    const TSystemEinstellungen& system = *SystemSettings();
    const int progCtrl = PlannerProgCtrl(system.EtcDir);
    if (progCtrl > 1) {
        Protocol(plInformation,
                 FormatText(Tr("Fuer den Planer %s ist keine Terminuebergabe vorgesehen. Der "
                               "Termin wurde nicht eingetragen."),
                            {QString::number(progCtrl)}));
        return false;
    }
    // The calendar export counts as success only when it returns a non-empty string.
    if (progCtrl == 1) return !ExportAppointmentToCalendar(request, system.WinTempDir).isEmpty();
    return writeToOwnPlanner(request, dates, parent, run);
}

bool SetInvoiceAppointment(const TERechnungsjournalItem& invoice, QWidget* parent,
                           const AppointmentDialogRunner& run) {
    // dates lives on this stack frame and is passed by pointer; it stays valid because
    // HandAppointment has finished before this function returns.
    const TInvoiceReminderDates dates = ReminderDatesOf(invoice, Today());
    return HandAppointment(
        InvoiceAppointmentRequest(invoice, SystemSettings()->TenantName, dates.Proposed()), &dates,
        parent, run);
}

}  // namespace kwm
