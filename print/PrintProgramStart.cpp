/*
 * Builds the print program's argument list and starts the program detached. StartPrintProgram
 * passes the list it is given through unchanged as separate arguments, with no shell involved.
 */
#include "print/PrintProgramStart.h"

#include <QFileInfo>
#include <QProcess>

#include "core/Formats.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

QStringList PrintProgramArguments(const QString& tenant, const QString& formsDir,
                                  const QString& jobFile, int mode) {
    // Any mode other than 1 or 2, for example 5 or -1, is sent as "0".
    const QString modeDigit = mode == 1   ? QStringLiteral("1")
                              : mode == 2 ? QStringLiteral("2")
                                          : QStringLiteral("0");
    QStringList arguments = {tenant, formsDir, jobFile, modeDigit};
    const QString folders = NormalizePath(jobFile, false);
    // The match ignores case and needs the trailing slash, so only a folder of that name counts,
    // not a file ending in ".CONTAINER".
    if (folders.contains(QStringLiteral(".CONTAINER/"), Qt::CaseInsensitive))
        arguments << QStringLiteral("-CONTAINER");
    return arguments;
}

bool StartPrintProgram(const QString& binDir, const QStringList& arguments) {
    const QString program = FindProgram(binDir, QLatin1String(kPrintProgramFile));
    if (program.isEmpty()) {
        // The message names the installed program without the ".EXE" extension.
        Protocol(plError, FormatText(Tr("Kann die angegebene Datei nicht finden: %s"),
                                     {NormalizePath(binDir, true) + QStringLiteral("KWM00002")}));
        return false;
    }
    // The program runs in its own folder. The call returns true once it has launched, without
    // waiting for it to end.
    if (QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath())) return true;
    Protocol(plFatal, FormatText(Tr("Fehler beim Starten von \"%s\"."), {program}));
    return false;
}

}  // namespace kwm
