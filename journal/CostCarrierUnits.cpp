/*
 * Supplies the unit choices for cost-carrier rows from an optional text file, falling back to
 * UnitList, and cuts a chosen entry down to the unit that is stored.
 */
#include "journal/CostCarrierUnits.h"

#include <QFile>

#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Settings.h"

namespace kwm {

QStringList CostCarrierUnits(const QString& etcDir) {
    QFile file(ResolveCaseInsensitive(etcDir, QStringLiteral("UNITS.TXT")));
    // Only a file that cannot be opened falls back; a file with only blank lines gives an empty
    // list.
    if (!file.open(QIODevice::ReadOnly)) return UnitList();
    QStringList units;
    for (const QString& line : DecodeEightBitText(file.readAll()).split(QLatin1Char('\n'))) {
        const QString unit = line.trimmed();
        if (!unit.isEmpty()) units << unit;
    }
    return units;
}

QString StoredUnit(const QString& chosen) {
    return chosen.trimmed().section(QLatin1Char(' '), 0, 0);
}

}  // namespace kwm
