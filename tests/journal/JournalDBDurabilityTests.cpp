/*
 * Runs the journal store on each engine under separate journal_saver processes: four workers
 * saving at once under the journal lock, a saver killed while saving, and one process holding the
 * lock while another waits. After each run a fresh TERechnungsjournalDB opens the folder and
 * checks integrity, row counts, the texts of saved invoices and the search text. The helpers skip
 * SQLite's check on a server and put the server connection in front of the saver's arguments.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <memory>
#include <set>

#include "helpers/JournalEngines.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

// SQLite's own check of its file; a server keeps its files itself.
QString integrityCheck(TERechnungsjournalDB& db) {
    // On a server there is nothing to check here, so the value the tests compare against is
    // returned.
    if (db.Database->Engine() != SqlEngine::SQLite) return QStringLiteral("ok");
    auto check = db.Database->prepare(QStringLiteral("PRAGMA integrity_check"));
    return check.step() ? check.columnText(0) : QString();
}

// The journal_saver's arguments for a journal in `folder` on the test's engine.
QStringList saverArguments(const test::JournalServer& server, QStringList arguments) {
    // The connection goes before the command words; with no connection, the arguments pass through
    // unchanged.
    if (!server.Connection().isEmpty())
        arguments = QStringList{QStringLiteral("--server"), server.Connection()} + arguments;
    return arguments;
}

class JournalDBDurability : public ::testing::TestWithParam<SqlEngine> {
protected:
    void SetUp() override { server.Prepare(GetParam()); }

    TestFolder folder;
    test::JournalServer server;
};

QString textOf(TERechnungsjournalDB& db, const QString& number) {
    TERechnungsjournalItem item;
    item.rnr = number;
    // A missing invoice yields a marker text that no saved invoice holds, so any comparison with
    // it fails visibly.
    return db.Load(item) ? item.at : QStringLiteral("<fehlt>");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, JournalDBDurability, test::JournalEngines(), test::EngineName);

TEST_P(JournalDBDurability, FourProcessesSavingUnderTheJournalLockLoseNothing) {
    constexpr int workers = 4, rounds = 5, perRound = 40;
    // The workers run unattended and wait for each other as long as the test lasts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The wait matches the 280-second limit each worker is given below.
    environment.insert(QStringLiteral("KWM_UNATTENDED_WAIT_MS"), QStringLiteral("280000"));
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 1; w <= workers; ++w) {
        auto& p = processes.emplace_back(std::make_unique<QProcess>());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setProcessEnvironment(environment);
        p->start(
            QStringLiteral(KWM_JOURNAL_SAVER),
            saverArguments(server, {QStringLiteral("stress"), folder.path(), QString::number(w),
                                    QString::number(rounds), QString::number(perRound)}));
    }
    for (auto& p : processes) {
        ASSERT_TRUE(p->waitForFinished(280000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    RecordingUserInterface ui;
    TERechnungsjournalDB db;
    server.Assign(db);
    ASSERT_TRUE(db.Open(folder.path()));
    EXPECT_EQ(integrityCheck(db), QStringLiteral("ok"));
    // One counter row plus 4 × 5 × 40 = 800 invoices gives 801 rows.
    EXPECT_EQ(db.RecordCount(), 1 + workers * rounds * perRound);
    EXPECT_EQ(textOf(db, QStringLiteral("ZAEHLER")), QString::number(workers * rounds))
        << "every round counted exactly once: the lock excluded the others";
    for (int w = 1; w <= workers; ++w)
        for (int n = 0; n < rounds * perRound; ++n)
            ASSERT_EQ(textOf(db, QStringLiteral("W%1-%2").arg(w).arg(n)),
                      QStringLiteral("Endstand %1").arg(n));
    db.SetSearchText(QStringLiteral("endstand"));
    // The search leaves exactly the 800 invoices, which drops the counter row.
    EXPECT_EQ(db.RecordCount(), workers * rounds * perRound) << "search texts kept in step";
}

TEST_P(JournalDBDurability, ProcessKilledWhileSavingLosesNoConfirmedSave) {
    std::set<int> confirmed;
    int next = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess saver;
        saver.start(QStringLiteral(KWM_JOURNAL_SAVER),
                    saverArguments(
                        server, {QStringLiteral("crash"), folder.path(), QString::number(next)}));
        // The three attempts wait for 15, 22 and 29 confirmations.
        const int wanted = 15 + 7 * attempt;
        int seen = 0;
        while (seen < wanted) {
            while (!saver.canReadLine()) ASSERT_TRUE(saver.waitForReadyRead(60000));
            const QString line = QString::fromUtf8(saver.readLine()).trimmed();
            ASSERT_TRUE(line.startsWith(QLatin1String("SAVED ")));
            const int saved = line.mid(6).toInt();
            confirmed.insert(saved);
            next = saved + 1;
            ++seen;
        }
        saver.kill();  // SIGKILL, most likely in the middle of the next save
        saver.waitForFinished(10000);
        while (saver.canReadLine()) {
            const QString line = QString::fromUtf8(saver.readLine()).trimmed();
            if (line.startsWith(QLatin1String("SAVED "))) confirmed.insert(line.mid(6).toInt());
        }
        // Lines printed just before the kill count as confirmed too, and the next saver starts
        // numbering after the highest of them.
        next = *confirmed.rbegin() + 1;

        RecordingUserInterface ui;
        TERechnungsjournalDB db;
        server.Assign(db);
        ASSERT_TRUE(db.Open(folder.path()));
        EXPECT_EQ(integrityCheck(db), QStringLiteral("ok"));
        // After every kill, each save confirmed in any attempt so far must be readable with its
        // own text.
        for (int i : confirmed)
            ASSERT_EQ(textOf(db, QStringLiteral("K-%1").arg(i)), QStringLiteral("Stand %1").arg(i));
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_P(JournalDBDurability, AWaiterSeesWhoHoldsTheJournalLockAndMayGiveUp) {
    {
        // The scope closes this connection before the holder runs.
        TERechnungsjournalDB created;  // the journal exists before the holder starts
        server.Assign(created);
        ASSERT_TRUE(created.Open(folder.path()));
    }
    QProcess holder;
    holder.start(
        QStringLiteral(KWM_JOURNAL_SAVER),
        saverArguments(server, {QStringLiteral("hold"), folder.path(), QStringLiteral("ANNA")}));
    while (!holder.canReadLine()) ASSERT_TRUE(holder.waitForReadyRead(30000));
    // The holder announces the lock before the waiter tries to take it.
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("LOCKED"));

    RecordingUserInterface ui;
    TERechnungsjournalDB db;
    server.Assign(db);
    ASSERT_TRUE(db.Open(folder.path()));
    ui.cancelWaitAfter(2);
    // The waiting interface cancels, so Lock gives up and returns no lock. Exactly one wait text
    // must have been shown, and it names the holder.
    EXPECT_EQ(db.Lock(QStringLiteral("BERND")), nullptr);
    ASSERT_EQ(ui.waitTexts.size(), 1u);
    EXPECT_TRUE(ui.waitTexts[0].contains(QStringLiteral("Benutzer \"ANNA\" gesperrt.")))
        << ui.waitTexts[0].toStdString();
    EXPECT_TRUE(ui.messages.empty()) << "who pressed Abbrechen knows why";

    // A line on its standard input makes the holder release the lock and exit, after which the
    // waiter can take the lock.
    holder.write("release\n");
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_NE(db.Lock(QStringLiteral("BERND")), nullptr) << "released with the holder";
}
