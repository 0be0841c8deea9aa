/*
 * Starts other programs of the suite to show a record. A fixed table pairs each program file with
 * its command-line switch, and LinkedProgram picks an entry by kind. ShowLinkedRecord checks its
 * inputs and the settings, then hands over to ShowProgramRecord, which locates the file, starts it
 * detached and logs failures. The file also quotes values that contain blanks and builds exchange
 * file names from a timestamp.
 */
#include "journal/SiblingPrograms.h"

#include <QFileInfo>
#include <QProcess>

#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"

namespace kwm {

namespace {

constexpr TSiblingProgram kPrograms[] = {{"KWM00207.EXE", "-SA"}, {"KWM00617.EXE", "-SA"},
                                         {"KWM00401.EXE", "-SA"}, {"KWM00803.EXE", "-SA"},
                                         {"KWM00806.EXE", "-SB"}, {"KWM00607.EXE", "-SR"},
                                         {"KWM00501.EXE", "-SR"}};

}  // namespace

const TSiblingProgram* LinkedProgram(int kind) {
    // Kinds 1 to 7 select kPrograms[kind - 1]; any other kind gives nullptr.
    return kind >= 1 && kind <= 7 ? &kPrograms[kind - 1] : nullptr;
}

QString QuoteCommandValue(const QString& value) {
    // Values that already start or end with a quote are left alone. "C:\Tools\my file" gets
    // quotes; "abc" does not.
    if (!value.contains(QLatin1Char(' ')) || value.startsWith(QLatin1Char('"')) ||
        value.endsWith(QLatin1Char('"')))
        return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString MissingProgramText(const TSiblingProgram& program, const QString& programDir) {
    QString name = QLatin1String(program.ProgramFile);
    // The message shows the program name without ".EXE", whatever its case.
    if (name.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive)) name.chop(4);
    return FormatText(Tr("Kann die angegebene Datei nicht finden: %s"),
                      {NormalizePath(programDir, true) + name});
}

bool ShowProgramRecord(const TSiblingProgram& program, const QString& programDir,
                       const QString& key, const QStringList& arguments) {
    if (key.isEmpty()) return false;
    const QString fileName = FindProgram(programDir, QLatin1String(program.ProgramFile));
    if (fileName.isEmpty()) {
        Protocol(plError, MissingProgramText(program, programDir));
        return false;
    }
    // The caller's arguments come first, then the switch, then the key.
    const QStringList parameters = arguments + QStringList{QLatin1String(program.Switch), key};
    // The program's own folder is used as its working folder.
    if (QProcess::startDetached(fileName, parameters, QFileInfo(fileName).absolutePath()))
        return true;
    Protocol(plFatal, FormatText(Tr("Fehler beim Starten von \"%s\"."), {fileName}));
    return false;
}

bool ShowLinkedRecord(int kind, const QString& key, const QString& argument1,
                      const QString& argument2) {
    const TSiblingProgram* program = LinkedProgram(kind);
    if (!program || key.isEmpty() || argument1.isEmpty() || argument2.isEmpty() ||
        !SystemSettings())
        return false;
    return ShowProgramRecord(*program, SystemSettings()->BinDir, key, {argument1, argument2});
}

QString ExchangeFileName(const QString& tempDir, TDateTime now) {
    // 17 significant digits keep the full value. Every non-digit, such as the decimal point,
    // becomes X, so 45000.5 gives "$45000X5.$$$" in the temp folder.
    QString stamp = QString::number(now, 'g', 17);
    for (QChar& c : stamp)
        if (!c.isDigit()) c = QLatin1Char('X');
    return NormalizePath(tempDir, true) + QLatin1Char('$') + stamp + QStringLiteral(".$$$");
}

}  // namespace kwm
