#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "core/Formats.h"
#include "planner/PlannerEvent.h"

namespace kwm {

// What a program hands to the planner: an appointment for one business
// document of the suite.
struct TAppointmentRequest {
    QString subject;
    QString description;
    QString tenant;
    int kind = 0;  // reference kind ("Vorgang")
    QString reference;
    TDateTime startDate = 0;
    TDateTime startTime = 0;  // time of day; 0 or less stands for 12:00
};

// Reference kinds and the label of the reference field: 1 "Adress-Nr.",
// 2 "Angebots-Nr.", 3 and 4 "Auftrags-Nr.", 5 "Bestell-Nr.", 6 and 7
// "Rechnungs-Nr."; empty for any other kind.
constexpr int kVorgangEingangsrechnung = 6;
QString VorgangLabel(int kind);
// The document kinds of the assignment menu, each with the kind it assigns
// (0 for "Mandant", which names the reference's tenant).
struct TVorgangChoice {
    QString caption;
    int kind;
};
QList<TVorgangChoice> VorgangChoices();

// The appointment as the planner proposes it: starting on the date at the
// given time of day (12:00 when none is given), ending 30 minutes later, with
// the subject, the description as notes and the reference.
std::unique_ptr<TPlannerEvent> NewPlannerEvent(const TAppointmentRequest& request);

}  // namespace kwm
