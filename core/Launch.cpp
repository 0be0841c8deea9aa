/*
 * Starts external programs and hands documents, folders and addresses to the desktop opener,
 * reporting failures through Protocol with German texts. RunAndWait starts the program directly
 * with an argument list and runs a local event loop until the program ends. The other functions
 * start the opener detached and do not wait. Every show command is accepted but has no effect, and
 * OpenDocument and ShellOpen also ignore their parameter lists.
 */
#include "core/Launch.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// Shell result codes used when the desktop opener cannot be started.
constexpr int kFileNotFound = 2;

// The program that opens documents: "xdg-open", or the one named in
// KWM_OPEN_COMMAND (used by unattended runs that must not open windows).
QString opener() {
    // An empty or unset variable falls back to the default opener.
    const QString configured = qEnvironmentVariable("KWM_OPEN_COMMAND");
    return configured.isEmpty() ? QStringLiteral("xdg-open") : configured;
}

// Logs an error and returns true when the file does not exist, so callers can stop at once.
bool reportMissing(const QString& fileName) {
    if (QFileInfo::exists(fileName)) return false;
    Protocol(plError, FormatText(Tr("Kann die angegebene Datei nicht finden: %s"), {fileName}));
    return true;
}

bool startOpener(const QString& target, const QString& folder) {
    // The target is the opener's only argument, and the child is not waited for. The result says
    // only whether the opener could be started.
    return QProcess::startDetached(opener(), {target}, folder);
}

}  // namespace

bool RunAndWait(const QString& fileName, const QStringList& parameters, TShowCommand) {
    if (fileName.isEmpty() || reportMissing(fileName)) return false;
    QProcess process;
    process.setProgram(fileName);
    process.setArguments(parameters);
    // The program runs in its own folder, and its output goes to this process's standard channels.
    process.setWorkingDirectory(QFileInfo(fileName).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // The loop must also end when the start fails, because no finished signal would come then.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) loop.quit();
    });
    process.start();
    // Waits with no time limit until the start succeeds or fails.
    if (!process.waitForStarted(-1)) {
        Protocol(plFatal, FormatText(Tr("Fehler beim Starten von \"%s\"."), {fileName}) +
                              QLatin1Char('\n') + process.errorString());
        return false;
    }
    // A program that has already ended emitted finished before the loop existed, so entering the
    // loop then would never return.
    if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A crash is logged as fatal, but the function still returns true because the program did
    // start.
    if (process.exitStatus() != QProcess::NormalExit)
        Protocol(plFatal, FormatText(Tr("Fehler beim Beenden von \"%s\"."), {fileName}) +
                              QLatin1Char('\n') + QString::number(process.exitCode()));
    return true;
}

bool OpenDocument(const QString& fileName, const QStringList&, TShowCommand) {
    if (fileName.isEmpty() || reportMissing(fileName)) return false;
    // The document's own folder becomes the opener's working directory.
    if (startOpener(fileName, QFileInfo(fileName).absolutePath())) return true;
    Protocol(plError, ShellErrorText(kFileNotFound));
    return false;
}

void ShellOpen(const QString& target, const QStringList&, const QString& folder, bool showErrors,
               TShowCommand) {
    // Does not check that the target exists, and reports errors only when showErrors is set.
    if (!startOpener(target, folder) && showErrors)
        Protocol(plError, ShellErrorText(kFileNotFound));
}

// Uses the same opener as documents and discards its result.
void OpenInNotepad(const QString& fileName) { startOpener(fileName, QString()); }

QString ShellErrorText(int code) {
    // Returns a fixed text for each listed code. Any other code gives a generic text with the
    // number in parentheses, for example "(7)" for 7.
    switch (code) {
        case 0:
            return QStringLiteral(
                "Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren "
                "ungültig");
        case 2:
            return QStringLiteral("Datei wurde nicht gefunden.");
        case 3:
            return QStringLiteral("Verzeichnis wurde nicht gefunden.");
        case 5:
            return QStringLiteral(
                "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff "
                "auf eine gesperrte Datei im Netz.");
        case 6:
            return QStringLiteral("Bibliothek forderte separate Datensegmente für jede Task an.");
        case 8:
            return QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten.");
        case 10:
            return QStringLiteral("Falsche Windows-Version.");
        case 11:
            return QStringLiteral(
                "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der "
                "EXE-Datei.");
        case 12:
            return QStringLiteral("Anwendung für ein anderes Betriebssystem.");
        case 13:
            return QStringLiteral("Anwendung für MS-DOS 4.0.");
        case 14:
            return QStringLiteral("Typ der ausführbaren Datei unbekannt.");
        case 15:
            return QStringLiteral(
                "Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.");
        case 16:
            return QStringLiteral(
                "Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten "
                "die nicht als nur lesbar gekennzeichnet waren, zu laden.");
        case 19:
            return QStringLiteral(
                "Versuch, eine komprimierte ausführbare Datei zu laden.\rDie Datei muß "
                "dekomprimiert werden, bevor sie geladen werden kann.");
        case 20:
            return QStringLiteral(
                "Ungültige dynamische Linkbibliothek (DLL).\rEine der DLLs, die benötigt wurde, um "
                "die Anwendung auszuführen, war beschädigt.");
        default:
            return QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. (") +
                   QString::number(code) + QLatin1Char(')');
    }
}

}  // namespace kwm
