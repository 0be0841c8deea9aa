#pragma once

#include <QString>
#include <QStringList>

#include "core/Formats.h"

// Calls into the suite's sibling programs. Programs are found in the program
// folder by their file name and started with argument lists, never through a shell.
namespace kwm {

struct TSiblingProgram {
    const char* ProgramFile;  // "KWM00617.EXE"
    const char* Switch;       // "-SA": the switch before the key of the record to show
};

// The program of a link kind 1 to 7; nullptr for any other kind.
const TSiblingProgram* LinkedProgram(int kind);

// A value for a command-line text: wrapped in double quotes when it holds a
// blank and does not already begin or end with a double quote.
QString QuoteCommandValue(const QString& value);

// The German text for a program that is not in `programDir`, naming it as it
// is installed here (without the ".EXE" of its design name).
QString MissingProgramText(const TSiblingProgram& program, const QString& programDir);

// Starts the program without waiting, with `arguments`, the program's switch and
// the key, in the program's folder. Nothing for an empty key; a missing program
// and a failed start are reported.
bool ShowProgramRecord(const TSiblingProgram& program, const QString& programDir,
                       const QString& key, const QStringList& arguments);
// Shows the record `key` of link kind 1 to 7 in the program folder of the
// system settings, passing the two arguments; nothing when one of them is empty.
bool ShowLinkedRecord(int kind, const QString& key, const QString& argument1,
                      const QString& argument2);

// "$" + the day number `now` in full precision, every non-digit an "X", + ".$$$",
// in the folder `tempDir`.
QString ExchangeFileName(const QString& tempDir, TDateTime now);

// The class-level operations of one sibling program.
template <int Kind>
struct TSiblingProgramHelper {
    static bool ShowRecord(const QString& programDir, const QString& key,
                           const QStringList& arguments) {
        return ShowProgramRecord(*LinkedProgram(Kind), programDir, key, arguments);
    }
};

using TUANGHelper = TSiblingProgramHelper<2>;
using TULAGAUFTRHelper = TSiblingProgramHelper<3>;
using TUCommissionHelper = TSiblingProgramHelper<4>;
using TUBWHelper = TSiblingProgramHelper<5>;
using TURGJHelper = TSiblingProgramHelper<7>;

}  // namespace kwm
