#pragma once

#include <QString>
#include <QStringList>

namespace kwm {

// The suite's print program as the design names it; installed here as "KWM00002".
inline constexpr const char* kPrintProgramFile = "KWM00002.EXE";

// The print program's arguments: the tenant, the forms folder, the job file
// and the mode ("1", "2", else "0"), then "-CONTAINER" when the job lies in a
// folder whose name ends in ".CONTAINER".
QStringList PrintProgramArguments(const QString& tenant, const QString& formsDir,
                                  const QString& jobFile, int mode);

// Starts the print program of `binDir` on the job without waiting for it, with
// an argument list (no shell). A missing program and a failed start are
// reported; false then.
bool StartPrintProgram(const QString& binDir, const QStringList& arguments);

}  // namespace kwm
