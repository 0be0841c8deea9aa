#pragma once

#include <QString>
#include <QStringList>

namespace kwm::demo {

// The names of the demo's print forms and layouts, as the print dialogs offer them.
inline const QString kDemoFirstPageForm = QStringLiteral("Geschäftsbrief");
inline const QString kDemoFollowingPageForm = QStringLiteral("Folgeseite");
inline const QString kDemoOpenListLayout = QStringLiteral("Offene Verbindlichkeiten");
inline const QString kDemoPaymentListLayout = QStringLiteral("Zahlungsliste");

// Writes the print forms ("FORMULAR.XML"), the area types ("PRINTAREATYPE.XML")
// and the layouts ("TYPESETS.XML") of the demo company into `etcDir`, each
// only when it is missing.
QStringList CreateDemoPrintForms(const QString& etcDir);

}  // namespace kwm::demo
