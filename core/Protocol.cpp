/*
 * Routes every user-facing report through the active user interface: the three MessageDlg variants
 * all end in its messageDlgPos, and Protocol builds its text with ProtocolText and shows it with
 * one OK button. Protocol drops levels above plInformation and swallows any exception, so a report
 * can never break its caller. LevelPrefix gives the fixed-width prefix that ProtocolLogOnly and
 * the event list's PrintLines both put before each line. DBError reports database failures as
 * plError, with a German heading before the message.
 */
#include "core/Protocol.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QObject>

#include "core/Formats.h"
#include "core/Translate.h"

namespace kwm {

namespace {

QString executablePath() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    // Without a QCoreApplication, applicationFilePath cannot be asked, so the path is read from
    // the /proc/self/exe link instead.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString namePath(const QObject* object) {
    // Walks from the object up through its parents and prepends each non-empty objectName, so the
    // outermost name comes first and unnamed objects are skipped: a button "ok" inside a dialog
    // "main" gives "main.ok".
    QStringList names;
    for (const QObject* o = object; o; o = o->parent())
        if (!o->objectName().isEmpty()) names.prepend(o->objectName());
    return names.join(QLatin1Char('.'));
}

TMsgDlgType dialogTypeOf(std::uint8_t level) {
    // Levels 0 and 1 (fatal, error) give an error dialog, 2 a warning, and anything else an
    // information dialog.
    return level <= plError     ? TMsgDlgType::mtError
           : level == plWarning ? TMsgDlgType::mtWarning
                                : TMsgDlgType::mtInformation;
}

}  // namespace

int MessageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y,
                  int helpContext) {
    return ActiveUserInterface().messageDlgPos(text, type, buttons, x, y, helpContext);
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    return MessageDlgPos(text, type, buttons, -1, -1, helpContext);
}

int MessageDlgFmt(const QString& format, const QStringList& args, TMsgDlgType type,
                  TMsgDlgButtons buttons, int helpContext) {
    return MessageDlg(FormatText(format, args), type, buttons, helpContext);
}

// The German message comes first; the words of the engine or library that
// failed follow as technical detail.
QString ProtocolText(const QString& message, const std::exception* exception,
                     const QObject* sender) {
    const QChar blank = QLatin1Char(' ');
    QString details;
    // The exception's text gets its own line, before the sender line.
    if (exception) details = QString::fromUtf8(exception->what()) + QLatin1Char('\n');
    if (sender) {
        details += Tr("Objekt:") + blank + QString::fromLatin1(sender->metaObject()->className());
        const QString path = namePath(sender);
        if (!path.isEmpty()) details += QStringLiteral(" - ") + path;
        details += QLatin1Char('\n');
    }
    // For example "Speichern fehlgeschlagen\nzu wenig Platz\nObjekt: QPushButton - main.ok\n"
    // followed by "Programm: " and the executable path.
    return message + QLatin1Char('\n') + details + Tr("Programm:") + blank + executablePath();
}

void Protocol(std::uint8_t level, const QString& message, const std::exception* exception,
              const QObject* sender) {
    // The level is unsigned, so only values above 3 are dropped here.
    if (level > plInformation) return;
    try {
        MessageDlg(ProtocolText(message, exception, sender), dialogTypeOf(level), Buttons({mbOK}));
    } catch (...) {
        // the last resort for reporting must not fail its caller
    }
}

void Protocol(std::uint8_t level, const QString& message, const std::exception& exception,
              const QObject* sender) {
    Protocol(level, message, &exception, sender);
}

void ProtocolLogOnly(std::uint8_t level, const QString& message) {
    qInfo().noquote() << LevelPrefix(level) + message;
}

QString LevelPrefix(std::uint8_t level) {
    static const char* const words[] = {"FATAL", "FEHLER", "WARNUNG", "INFO"};
    // Unknown levels still get 18 blanks, so printed text stays in one column. Known levels get 10
    // blanks plus the word, padded to 18: "INFO" gives 10 blanks, "INFO" and 4 more, and "WARNUNG"
    // (7 letters) gets 1 more.
    if (level > plInformation) return QString(18, QLatin1Char(' '));
    return (QString(10, QLatin1Char(' ')) + QLatin1String(words[level])).leftJustified(18);
}

int TProtocolEventItemObjectList::ErrorCount() const {
    int errors = 0;
    // Only plFatal and plError entries (levels 0 and 1) count as errors.
    for (const auto& item : items_)
        if (item.Level < plWarning) ++errors;
    return errors;
}

QStringList TProtocolEventItemObjectList::PrintLines() const {
    QStringList lines;
    for (const auto& item : items_) lines << LevelPrefix(item.Level) + item.Text;
    return lines;
}

void TLogHelper::DBError(const std::exception* exception, const QString& message) {
    Protocol(plError, Tr("Datenbankfehler.") + QLatin1Char('\n') + message, exception);
}

}  // namespace kwm
