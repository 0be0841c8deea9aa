#pragma once

#include <QString>

namespace kwm {

struct TAppointmentRequest;

// The appointment for the desktop calendar: written as an iCalendar file in
// the user's private folder `privateDir` (refused when it is not the user's
// own or others may reach it) and opened with the desktop's default
// application, which imports it. Returns the file written; empty after a
// German protocol entry.
QString ExportAppointmentToCalendar(const TAppointmentRequest& request, const QString& privateDir);

}  // namespace kwm
