#pragma once

#include <QString>
#include <QStringList>

namespace kwm {

// The units offered for a cost-carrier row: the lines of "UNITS.TXT" in
// `etcDir` when that file exists, else the standard units with their names.
QStringList CostCarrierUnits(const QString& etcDir);
// The unit as stored: trimmed, only the text before the first blank
// ("m2 (Quadratmeter)" -> "m2").
QString StoredUnit(const QString& chosen);

}  // namespace kwm
