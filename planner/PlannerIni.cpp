/*
 * Reads the planner's choice lists from KWM00101.INI and writes the places back. It also reads
 * which planner receives appointments from APPLICATION.INI. A failed load is kept in failure_ and
 * blocks every later save.
 */
#include "planner/PlannerIni.h"

#include <QFileInfo>

#include "core/Formats.h"
#include "core/Paths.h"
#include "core/Translate.h"

namespace kwm {

TPlannerIni::TPlannerIni(const QString& etcDir)
    : ini_(ResolveCaseInsensitive(etcDir, QStringLiteral("KWM00101.INI"))) {
    if (QFileInfo::exists(ini_.fileName()) && !ini_.load())
        failure_ = FormatText(Tr("Datei \"%s\" kann nicht gelesen werden."), {ini_.fileName()});
}

QStringList TPlannerIni::list(const QString& section) const {
    QStringList entries;
    // Entries come in the order IniFile returns the section's keys. The key names themselves are
    // discarded.
    for (const QString& key : ini_.keys(section)) entries << ini_.readString(section, key);
    return entries;
}

QString TPlannerIni::SavePlaces(const QStringList& places) {
    if (!failure_.isEmpty()) return failure_;
    const QString section = QStringLiteral("Places");
    // The section is erased first so that a shorter list leaves no old entries. The keys are
    // renumbered from 1, so two places become keys 1 and 2.
    ini_.eraseSection(section);
    for (int i = 0; i < places.size(); ++i)
        ini_.writeString(section, QString::number(i + 1), places.at(i));
    QString failure;
    ini_.save(&failure);
    return failure;
}

int PlannerProgCtrl(const QString& etcDir) {
    const IniFile application(ResolveCaseInsensitive(etcDir, QStringLiteral("APPLICATION.INI")));
    return application.readInteger(QStringLiteral("Std-Planer"), QStringLiteral("ProgCtrl"), 0);
}

}  // namespace kwm
