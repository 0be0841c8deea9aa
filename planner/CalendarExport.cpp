/*
 * Exports one appointment as an iCalendar file and opens it. The folder is checked first, so
 * nothing is written to a folder that others can reach. The planner event is then built and
 * serialized with a fresh UID and the current UTC time. The file is saved atomically and opened
 * only once it is saved.
 */
#include "planner/CalendarExport.h"

#include <QDateTime>
#include <QUuid>

#include "core/AtomicFile.h"
#include "core/Formats.h"
#include "core/Launch.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "planner/Appointment.h"
#include "planner/ICalendarEvent.h"

namespace kwm {

QString ExportAppointmentToCalendar(const TAppointmentRequest& request, const QString& privateDir) {
    if (!IsPrivateFolder(privateDir)) {
        Protocol(plError, FormatText(Tr("Der private temporaere Ordner \"%s\" ist kein eigener "
                                        "Ordner des Benutzers oder ist fuer andere zugaenglich."),
                                     {privateDir}));
        return {};
    }
    const auto event = NewPlannerEvent(request);
    const QString uid =
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@kwm00607");
    const QString fileName = JoinPath(privateDir, ICalendarFileName(request.reference));
    // A non-empty result is the error text that goes to the protocol.
    const QString failure =
        SaveFileAtomically(fileName, ICalendarText(*event, uid, QDateTime::currentDateTimeUtc()));
    if (!failure.isEmpty()) {
        Protocol(plError, failure);
        return {};
    }
    OpenDocument(fileName);
    return fileName;
}

}  // namespace kwm
