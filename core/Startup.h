#pragma once

#include <QString>

namespace kwm {

enum class TInitMode { BinFolder = 1, UpdateFolder = 2 };

// Prepares the settings objects, the language and the folder tree below the
// installation root that holds `executableFolder`. Returns false (after a fatal
// protocol entry "Initst-" + folder) when the executable is not where the mode
// expects it, and (after an error box naming it) when the private temporary
// folder is a link, another user's or open to others; the caller then ends the
// process with exit code 0. Runs once per process: later calls return true and
// do nothing.
bool InitSystem(TInitMode mode, const QString& executableFolder);

// Checks tenant and user against "SYSDATA.INI" and "SYSDATB.INI" and fills the
// settings objects; every refusal is shown to the user, except an empty user name.
bool Login(const QString& tenantName, const QString& userName);

}  // namespace kwm
