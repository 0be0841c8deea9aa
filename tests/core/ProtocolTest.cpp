/*
 * Checks the protocol and dialog functions through a RecordingUserInterface, which records each
 * dialog, its type and buttons, and answers it. ProtocolText builds the message text from a
 * message, an optional exception and an optional sender. Protocol maps a severity to a dialog
 * type, LevelPrefix and TProtocolEventItemObjectList give the printed form, and DBError,
 * MessageDlgFmt and RunAndWait report through the same recorded dialogs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <stdexcept>

#include "core/Launch.h"
#include "core/Protocol.h"
#include "support/RecordingUserInterface.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// A type of its own derived from runtime_error, so the text shown comes from the exception passed,
// not from a known type.
class EJournalBroken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The last line of every protocol text is this label followed by the application's file path.
const QString kApplication = QStringLiteral("Programm: ");

// With no exception and no sender, the message is followed directly by the application line.
TEST(Protocol, TextWithoutExceptionAndSenderKeepsAnEmptyDetailPart) {
    EXPECT_EQ(ProtocolText(QStringLiteral("Hallo"), nullptr, nullptr),
              QStringLiteral("Hallo\n") + kApplication + QCoreApplication::applicationFilePath());
}

// The sender line gives the class name and then the parent's and the field's object names joined
// by a dot.
TEST(Protocol, TextWithExceptionAndNamedSender) {
    QObject form;
    form.setObjectName(QStringLiteral("KWM00607Form1"));
    QObject field(&form);
    field.setObjectName(QStringLiteral("Brutto"));
    const EJournalBroken broken("kaputt");
    EXPECT_EQ(ProtocolText(QStringLiteral("Fehler"), &broken, &field),
              QStringLiteral("Fehler\nkaputt\nObjekt: QObject - KWM00607Form1.Brutto\n") +
                  kApplication + QCoreApplication::applicationFilePath());
}

// Fatal and error both show an error box. Severity 4 shows nothing, so five calls leave four
// boxes, each with only OK.
TEST(Protocol, SeverityChoosesTheDialogTypeAndOutOfRangeShowsNothing) {
    RecordingUserInterface ui;
    Protocol(plFatal, QStringLiteral("a"));
    Protocol(plError, QStringLiteral("b"));
    Protocol(plWarning, QStringLiteral("c"));
    Protocol(plInformation, QStringLiteral("d"));
    Protocol(4, QStringLiteral("e"));
    ASSERT_EQ(ui.messages.size(), 4u);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(ui.messages[1].type, TMsgDlgType::mtError);
    EXPECT_EQ(ui.messages[2].type, TMsgDlgType::mtWarning);
    EXPECT_EQ(ui.messages[3].type, TMsgDlgType::mtInformation);
    for (const auto& m : ui.messages) EXPECT_EQ(m.buttons, Buttons({mbOK}));
}

// Ten blanks plus a label padded to eight give eighteen characters; an unknown level gives
// eighteen blanks. ErrorCount counts fatal and error entries, 2 of the 3, and the printed lines
// keep the order entries were added.
TEST(Protocol, PrintPrefixesAreEighteenCharacters) {
    EXPECT_EQ(LevelPrefix(plFatal), QStringLiteral("          FATAL   "));
    EXPECT_EQ(LevelPrefix(plError), QStringLiteral("          FEHLER  "));
    EXPECT_EQ(LevelPrefix(plWarning), QStringLiteral("          WARNUNG "));
    EXPECT_EQ(LevelPrefix(plInformation), QStringLiteral("          INFO    "));
    EXPECT_EQ(LevelPrefix(9), QString(18, QLatin1Char(' ')));
    TProtocolEventItemObjectList list;
    list.add(plWarning, QStringLiteral("w"));
    list.add(plFatal, QStringLiteral("f"));
    list.add(plError, QStringLiteral("e"));
    EXPECT_EQ(list.ErrorCount(), 2);
    EXPECT_EQ(list.PrintLines().at(0), QStringLiteral("          WARNUNG w"));
}

TEST(Protocol, DatabaseErrorsNameTheirCause) {
    RecordingUserInterface ui;
    const std::runtime_error locked("database is locked");
    // The box starts with a fixed line and the table name, each on its own line, and then includes
    // the exception's text.
    TLogHelper::DBError(&locked, QStringLiteral("ERGJOURNAL"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Datenbankfehler.\nERGJOURNAL\n")));
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("database is locked")));
}

// The default answer follows a fixed button order, not the order given: {mbNo, mbYes} gives mrYes,
// and help alone gives mrNone. MessageDlgFmt fills %s from the list, and the recorded dialog
// answers mrYes for Yes and No.
TEST(MessageDialog, DefaultAnswerIsTheFirstButtonInTableOrder) {
    EXPECT_EQ(Buttons({mbOK}), 4);
    EXPECT_EQ(DefaultAnswer(Buttons({mbNo, mbYes})), mrYes);
    EXPECT_EQ(DefaultAnswer(Buttons({mbCancel, mbOK})), mrOk);
    EXPECT_EQ(DefaultAnswer(Buttons({mbAbort, mbRetry, mbIgnore})), mrAbort);
    EXPECT_EQ(DefaultAnswer(Buttons({mbHelp})), mrNone);
    RecordingUserInterface ui;
    EXPECT_EQ(
        MessageDlgFmt(QStringLiteral("Rechnung \"%s\" nicht gefunden."), {QStringLiteral("RE-1")},
                      TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})),
        mrYes);
    EXPECT_EQ(ui.messages.at(0).text, QStringLiteral("Rechnung \"RE-1\" nicht gefunden."));
}

// A missing program returns false with one box naming it. An empty path returns false without a
// box. A program that exits with code 3 still returns true, and the box count stays at one.
TEST(Launch, MissingProgramIsReportedAndAProgramRunsToItsEnd) {
    RecordingUserInterface ui;
    EXPECT_FALSE(RunAndWait(QStringLiteral("/nonexistent/KWM00207"), {}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Kann die angegebene Datei nicht finden: /nonexistent/KWM00207\n")));
    EXPECT_FALSE(RunAndWait(QString(), {}));
    EXPECT_TRUE(
        RunAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}));
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(Launch, ShellErrorTexts) {
    EXPECT_EQ(ShellErrorText(2), QStringLiteral("Datei wurde nicht gefunden."));
    // The text for 19 holds exactly one carriage return; an unknown code gets the general text
    // with the number in parentheses.
    EXPECT_EQ(ShellErrorText(19).count(QLatin1Char('\r')), 1);
    EXPECT_EQ(ShellErrorText(42), QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. (42)"));
}

}  // namespace
