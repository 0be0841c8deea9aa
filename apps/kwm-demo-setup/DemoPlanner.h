#pragma once

#include <QString>
#include <QStringList>

namespace kwm::demo {

// The planner of the demo installation: one resource per user in `users`
// (added when no resource has that name yet) in the folder "PLANNER" below
// `dataDir`, and the planner's "KWM00101.INI" in `etcDir` with a few subjects
// and places when it is missing. Returns the problems met.
QStringList CreateDemoPlanner(const QString& dataDir, const QString& etcDir,
                              const QStringList& users);

}  // namespace kwm::demo
