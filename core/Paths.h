#pragma once

#include <QString>
#include <QStringList>

// Folder and file names. Paths use "/" and, where a folder is meant, end in "/".
// Case is kept: the suite's capitalised names are created as written and, when
// that exact name is missing, found ignoring case.
namespace kwm {

// Turns "\" into "/" and adds (true) or removes (false) the trailing "/".
QString NormalizePath(const QString& path, bool withTrailingSeparator);
// `relative` below `folder` with exactly one "/" between them and no trailing
// "/"; `relative` alone when `folder` is empty.
QString JoinPath(const QString& folder, const QString& relative);
// True when the folder exists or could be created with all missing parents.
bool EnsureDirectory(const QString& path);
// True when `path` ends with the folder (one or more path elements), compared
// ignoring case and trailing separators.
bool PathEndsWithFolder(const QString& path, const QString& folder);
// Removes the trailing "/" + folder from the path ("/opt/kwm/BIN/" gives "/opt/kwm").
QString StripTrailingFolder(const QString& path, const QString& folder);
// `folder` + `name` as it exists, matching each element ignoring case when the
// exact spelling is missing; the exact spelling when nothing matches.
QString ResolveCaseInsensitive(const QString& folder, const QString& name);
// A program of the suite in `binDir`: "NAME.EXE" exactly, then without ".EXE",
// both ignoring case. Empty when there is none.
QString FindProgram(const QString& binDir, const QString& exeName);
// True when `name` is a plain file name that cannot leave its folder.
bool IsPlainFileName(const QString& name);
// The folder of the user's own for exchange and job files: "kwm-<uid>" in the
// runtime folder (else the temporary folder), created with mode 0700 when
// missing. An existing one is left as it is: ask IsPrivateFolder before use.
QString PrivateTempDir();
// True when `folder` is a folder itself (no link), owned by the process's user
// and closed to the group and others.
bool IsPrivateFolder(const QString& folder);

bool HasCmdSwitch(const QString& name, const QStringList& arguments);
// The argument after the switch; empty when the switch is last or missing.
QString GetCmdSwitchValue(const QString& name, const QStringList& arguments);
bool HasCmdSwitch(const QString& name);          // on the process's arguments
QString GetCmdSwitchValue(const QString& name);  // on the process's arguments

}  // namespace kwm
