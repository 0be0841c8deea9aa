/*
 * Builds the planner's proposal for an appointment on a business document, and supplies the
 * reference kinds with their field labels and menu choices. Times are TDateTime day numbers, so
 * fractions of a day stand for times of day.
 */
#include "planner/Appointment.h"

#include "core/Translate.h"

namespace kwm {

namespace {
constexpr TDateTime kNoon = 0.5;
// Thirty minutes as a fraction of a day: 30 / 1440, about 0.0208.
constexpr TDateTime kThirtyMinutes = 30.0 / (24 * 60);
constexpr int kDefaultAlarmMinutes = 15;
}  // namespace

QString VorgangLabel(int kind) {
    switch (kind) {
        case 1:
            return Tr("Adress-Nr.");
        case 2:
            return Tr("Angebots-Nr.");
        case 3:
        case 4:
            return Tr("Auftrags-Nr.");
        case 5:
            return Tr("Bestell-Nr.");
        case 6:
        case 7:
            return Tr("Rechnungs-Nr.");
        default:
            return {};
    }
}

QList<TVorgangChoice> VorgangChoices() {
    return {{Tr("Bestellung"), 5},       {Tr("Mandant"), 0}, {Tr("Kommissionsauftrag"), 4},
            {Tr("Auftrag"), 3},          {Tr("Angebot"), 2}, {Tr("Eingangsrechnung"), 6},
            {Tr("Ausgangsrechnung"), 7}, {Tr("Adresse"), 1}};
}

std::unique_ptr<TPlannerEvent> NewPlannerEvent(const TAppointmentRequest& request) {
    auto event = std::make_unique<TPlannerEvent>();
    // DateOnly drops any time in startDate, so with startDate 45000.7 and no time the start is
    // 45000.5, noon, and the end is about 45000.521.
    const TDateTime time = request.startTime <= 0 ? kNoon : request.startTime;
    event->StartTime = DateOnly(request.startDate) + time;
    event->EndTime = event->StartTime + kThirtyMinutes;
    event->Description = request.subject;
    event->note = request.description;
    event->VorgangTyp = request.kind;
    event->VorgangReferenz = request.reference;
    event->VorgangMandant = request.tenant;
    event->AlarmSet = true;
    event->AlarmAdvance = kDefaultAlarmMinutes;
    event->AlarmAdvanceType = TPlannerEvent::atMinutes;
    return event;
}

}  // namespace kwm
