/*
 * Runs TKWM00207Helper and the record-showing helpers against a program copied from
 * KWM_ADDRESS_STANDIN into BIN/ under the name each helper starts. The StandIn fixture points
 * KWM_STANDIN_LOG at aufrufe.log, where the started program writes its working folder and
 * arguments one per line; calls() reads these lines back. TMP/ serves as the private temporary
 * folder. Tests check the arguments passed, where the exchange file is made and that it is
 * removed, and the message shown when the program is missing.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include "address/KWM00207Helper.h"
#include "core/Settings.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::ReadAll;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

// A program folder with the stand-in installed under a sibling program's name,
// a private temporary folder and the log of the stand-in's calls.
class StandIn : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable is set before any program starts, so each child process inherits it.
        qputenv("KWM_STANDIN_LOG", log().toUtf8());
        QDir().mkpath(bin());
        QDir().mkpath(temp());
    }
    void TearDown() override { qunsetenv("KWM_STANDIN_LOG"); }
    QString bin() const { return folder.file(QStringLiteral("BIN/")); }
    QString temp() const { return folder.file(QStringLiteral("TMP/")); }
    QString log() const { return folder.file(QStringLiteral("aufrufe.log")); }
    void install(const QString& name) {
        // A fatal assertion in this helper ends only install, so a test that calls it goes on even
        // when the copy failed.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KWM_ADDRESS_STANDIN), bin() + name));
        // The copy must be executable by its owner for the helper to start it.
        QFile::setPermissions(bin() + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The stand-in's working folder and arguments, one call after the other.
    QStringList calls() const {
        QStringList lines = QString::fromUtf8(ReadAll(log())).split(QLatin1Char('\n'));
        // Dropping empty entries removes the one left by the final newline.
        lines.removeAll(QString());
        return lines;
    }

    RecordingUserInterface ui;
    TestFolder folder;
};

TEST_F(StandIn, SelectAddressReturnsTheFirstOfThreeAndDeletesTheExchangeFile) {
    install(QStringLiteral("KWM00207"));
    auto address = TKWM00207Helper::SelectAddress(bin(), temp(),
                                                  {QStringLiteral("T1"), QStringLiteral("ANNA")});
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->id, QStringLiteral("L100"));
    EXPECT_EQ(address->addrgrp, QStringLiteral("LIEF"));
    ASSERT_EQ(address->anschriften.Count(), 1);
    EXPECT_EQ(address->anschriften[0].name1, QStringLiteral("Erste Lieferant GmbH"));
    ASSERT_EQ(address->zahlungswege.Count(), 1);
    EXPECT_EQ(address->zahlungswege[0].c, QStringLiteral("Haupt"));

    const QStringList call = calls();
    // Worked example: seven lines, namely the working folder, the two given arguments, -ONE, -GA,
    // -TEMP, and the exchange file path.
    ASSERT_EQ(call.size(), 7);
    EXPECT_EQ(QDir(call[0]).canonicalPath(), QDir(bin()).canonicalPath());
    EXPECT_EQ(call.mid(1, 5), QStringList({"T1", "ANNA", "-ONE", "-GA", "-TEMP"}));
    const QFileInfo exchange(call[6]);
    EXPECT_EQ(QDir(exchange.absolutePath()).canonicalPath(), QDir(temp()).canonicalPath());
    // The exchange file lies in TMP/, and its name is a dollar sign, digits or X, then .$$$.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\$[0-9X]+\\.\\$\\$\\$$"))
                    .match(exchange.fileName())
                    .hasMatch())
        << exchange.fileName().toStdString();
    EXPECT_FALSE(exchange.exists());
    // After the address has been taken, nothing is left in the temporary folder.
    EXPECT_TRUE(QDir(temp()).isEmpty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StandIn, AMissingTemporaryFolderStartsNothing) {
    install(QStringLiteral("KWM00207"));
    EXPECT_EQ(TKWM00207Helper::SelectAddress(bin(), folder.file(QStringLiteral("FEHLT/")), {}),
              nullptr);
    EXPECT_EQ(TKWM00207Helper::SelectAddress(bin(), QString(), {}), nullptr);
    // No log file means no program was started for a missing or empty temporary folder, and no
    // message was shown either.
    EXPECT_FALSE(QFileInfo::exists(log()));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StandIn, AMissingAddressProgramIsReported) {
    EXPECT_EQ(TKWM00207Helper::SelectAddress(bin(), temp(), {}), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Only the first line of the message is fixed; it names the full path of the missing program.
    EXPECT_EQ(ui.messages[0].text.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Kann die angegebene Datei nicht finden: ") + bin() +
                  QStringLiteral("KWM00207"));
}

TEST_F(StandIn, NoExchangeFileOrAnEmptyListMeansNothingWasChosen) {
    EXPECT_EQ(TKWM00207Helper::TakeFirstAddress(temp() + QStringLiteral("$1.$$$")), nullptr);
    TCustomerAddressList empty;
    empty.SaveToFile(temp() + QStringLiteral("$2.$$$"));
    EXPECT_EQ(TKWM00207Helper::TakeFirstAddress(temp() + QStringLiteral("$2.$$$")), nullptr);
    // An exchange file with an empty list yields no address but is still deleted.
    EXPECT_FALSE(QFileInfo::exists(temp() + QStringLiteral("$2.$$$")));
}

TEST_F(StandIn, ShowLinkedRecordStartsTheKindsProgramWithTheKeyAsOneArgument) {
    install(QStringLiteral("kwm00617.exe"));
    CreateSettings();
    SystemSettings()->BinDir = bin();
    // With an empty user, kind 0, kind 8 or an empty key, nothing is started; only kind 2 with
    // everything set is.
    EXPECT_FALSE(ShowLinkedRecord(2, QStringLiteral("A 1"), QStringLiteral("T1"), QString()));
    EXPECT_FALSE(
        ShowLinkedRecord(0, QStringLiteral("A 1"), QStringLiteral("T1"), QStringLiteral("ANNA")));
    EXPECT_FALSE(
        ShowLinkedRecord(8, QStringLiteral("A 1"), QStringLiteral("T1"), QStringLiteral("ANNA")));
    EXPECT_FALSE(TUANGHelper::ShowRecord(bin(), QString(), {}));
    EXPECT_TRUE(
        ShowLinkedRecord(2, QStringLiteral("A 1"), QStringLiteral("T1"), QStringLiteral("ANNA")));
    ReleaseSettings();
    // the program runs on its own; wait for its one call
    for (QDeadlineTimer deadline(60000); calls().size() < 5 && !deadline.hasExpired();)
        QThread::msleep(20);
    const QStringList call = calls();
    ASSERT_EQ(call.size(), 5);
    EXPECT_EQ(QDir(call[0]).canonicalPath(), QDir(bin()).canonicalPath());
    // The key "A 1" contains a blank but arrives as a single argument after -SA.
    EXPECT_EQ(call.mid(1), QStringList({"T1", "ANNA", "-SA", "A 1"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StandIn, ShowRecordReportsAMissingProgram) {
    EXPECT_FALSE(TUBWHelper::ShowRecord(bin(), QStringLiteral("7"), {}));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message names KWM00806 in the given folder.
    EXPECT_EQ(ui.messages[0].text.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Kann die angegebene Datei nicht finden: ") + bin() +
                  QStringLiteral("KWM00806"));
}

}  // namespace
