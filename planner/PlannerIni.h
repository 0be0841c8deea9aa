#pragma once

#include <QString>
#include <QStringList>

#include "core/IniFile.h"

namespace kwm {

// The planner program's "KWM00101.INI" in the suite's settings folder: the
// dialog's choice lists of subjects (section "Templates") and places (section
// "Places"), one entry per key in the file's order.
class TPlannerIni {
public:
    // Reads the file; a missing one gives empty lists. One that exists but
    // cannot be read gives empty lists too and keeps its failure text: it is
    // then never written, so that nothing in it is lost.
    explicit TPlannerIni(const QString& etcDir);

    const QString& Failure() const { return failure_; }
    QStringList Templates() const { return list(QStringLiteral("Templates")); }
    QStringList Places() const { return list(QStringLiteral("Places")); }
    // Stores the places and writes the file; the German failure text, empty on success.
    QString SavePlaces(const QStringList& places);

private:
    QStringList list(const QString& section) const;

    IniFile ini_;
    QString failure_;
};

// The planner that receives appointments: ProgCtrl in section "Std-Planer" of
// the suite's "APPLICATION.INI". 0 or less: the suite's own planner; 1: the
// desktop calendar; more: none.
int PlannerProgCtrl(const QString& etcDir);

}  // namespace kwm
