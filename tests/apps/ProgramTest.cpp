/*
 * Starts the built program as a separate process against a temporary installation and checks how a
 * start ends. A start is refused when the program runs from a folder other than the installation's
 * bin folder, when tenant or user is missing, when the login is refused, or when a configured
 * journal has no database. runProgramFrom copies the executable into the chosen folder, runs it
 * headless and unattended, and hands back the exit code and standard error for the checks. Every
 * refused start must leave the user INI file unwritten. A successful start writes its INI sections
 * and creates the journal's DOC folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "support/TestInstallation.h"

using namespace kwm::test;

namespace {

// Result of one run; exitCode stays -1 when the process did not end normally.
struct ProgramRun {
    int exitCode = -1;
    QString errors;
};

// Runs a copy of the real program from `folder` without any dialog.
ProgramRun runProgramFrom(const QString& folder, const QStringList& arguments) {
    const QString program = folder + QStringLiteral("KWM00607");
    // QFile::copy does not overwrite an existing file, so a copy left from an earlier run is
    // removed first.
    QFile::remove(program);
    EXPECT_TRUE(QFile::copy(QStringLiteral(KWM_PROGRAM), program));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KWM_UNATTENDED"), QStringLiteral("1"));
    // The offscreen platform lets the GUI start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // Waits at most 120000 ms, two minutes, so a hanging program fails the expectation instead of
    // blocking the suite.
    EXPECT_TRUE(process.waitForFinished(120000));
    // The exit code counts only for a normal exit, so a crash reads as -1 and fails every check
    // for 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(Program, OutsideBinIsRefusedAndNamesItsFolder) {
    TestInstallation installation;
    // Writing a placeholder file creates the TOOLS folder, so the program can be copied into it.
    installation.write(QStringLiteral("TOOLS/.keep"), "");
    const ProgramRun run = runProgramFrom(installation.path(QStringLiteral("TOOLS/")),
                                          {QStringLiteral("T1"), QStringLiteral("anna")});
    EXPECT_NE(run.exitCode, 0);
    // The refusal must name the folder the program was started from, right after the "Initst-"
    // prefix.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Initst-") +
                                    installation.path(QStringLiteral("TOOLS/"))))
        << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(installation.path(QStringLiteral("ETC/APPLICATION.INI"))));
}

TEST(Program, WritesItsIniAtCloseButNotAfterAFailedLogin) {
    TestInstallation installation;
    const QString ini = installation.path(QStringLiteral("USR/ANNA/ETC/T1/KWM00607.INI"));

    // The user name "locked" must be refused before any INI file is written; the same installation
    // then serves the successful run.
    const ProgramRun refused =
        runProgramFrom(installation.binDir(), {QStringLiteral("T1"), QStringLiteral("locked")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.errors.contains(
        QStringLiteral("Ihnen wurde der Zugriff zur Anwendung verweigert.")));
    EXPECT_FALSE(QFileInfo::exists(ini));

    const ProgramRun run =
        runProgramFrom(installation.binDir(), {QStringLiteral("T1"), QStringLiteral("anna")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_TRUE(QFileInfo::exists(ini)) << run.errors.toStdString();
    const QByteArray written = ReadAll(ini);
    // Returns the text of one INI section, from just after the '[' of its header "[name]\r\n" up
    // to the next '['. For "[A]\r\nx=1\r\n[B]" and name A it yields "A]\r\nx=1\r\n". A missing
    // header gives an empty array, so the contains checks fail.
    const auto section = [&written](const QByteArray& name) {
        const qsizetype start = written.indexOf("[" + name + "]\r\n");
        return start < 0 ? QByteArray() : written.mid(start).split('[').value(1);
    };
    // Keys are searched for after a CRLF, so only a key at the start of a line counts.
    EXPECT_TRUE(section("KWM00607Form1").contains("\r\nlastOpenDir=")) << written.toStdString();
    EXPECT_TRUE(section("KWM00607Form1").contains("\r\nDocumentPane=1\r\n"));
    EXPECT_TRUE(section("templates").contains("\r\ndescr=")) << written.toStdString();
    EXPECT_TRUE(
        QFileInfo(installation.path(QStringLiteral("DATA/T1/Journale/ERECHNUNGEN/DOC"))).isDir());
}

TEST(Program, ACallWithoutTenantOrUserShowsTheCallAndIsRefused) {
    TestInstallation installation;
    // One call with no arguments and one with only the tenant; both must print the usage line.
    const QStringList calls[] = {{}, {QStringLiteral("T1")}};
    for (const QStringList& arguments : calls) {
        const ProgramRun run = runProgramFrom(installation.binDir(), arguments);
        EXPECT_NE(run.exitCode, 0) << arguments.size();
        EXPECT_TRUE(run.errors.contains(
            QStringLiteral("Aufruf: KWM00607 <Mandant> <Benutzer> [-SR <Rechnungs-Nr.>]")))
            << run.errors.toStdString();
    }
    EXPECT_FALSE(
        QFileInfo::exists(installation.path(QStringLiteral("USR/ANNA/ETC/T1/KWM00607.INI"))));
}

// The journal was set up (its configuration is there) but its database is
// gone: the program does not start on an empty journal.
TEST(Program, AJournalThatCannotBeOpenedEndsTheStart) {
    TestInstallation installation;
    // The configuration file alone makes the journal look set up, while its database file is
    // absent.
    installation.write(QStringLiteral("DATA/T1/Journale/ERECHNUNGEN/CONFIG.XML"), "<config/>");
    const ProgramRun run =
        runProgramFrom(installation.binDir(), {QStringLiteral("T1"), QStringLiteral("anna")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Die Datenbank des Journals")))
        << run.errors.toStdString();
    EXPECT_FALSE(
        QFileInfo::exists(installation.path(QStringLiteral("USR/ANNA/ETC/T1/KWM00607.INI"))));
}

}  // namespace
