#include <gtest/gtest.h>

#include <QProcess>
#include <memory>
#include <set>

#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

QString integrityCheck(TERechnungsjournalDB& db) {
    auto check = db.Database->prepare(QStringLiteral("PRAGMA integrity_check"));
    return check.step() ? check.columnText(0) : QString();
}

QString textOf(TERechnungsjournalDB& db, const QString& number) {
    TERechnungsjournalItem item;
    item.rnr = number;
    return db.Load(item) ? item.at : QStringLiteral("<fehlt>");
}

}  // namespace

TEST(JournalDBDurability, FourProcessesSavingUnderTheJournalLockLoseNothing) {
    constexpr int workers = 4, rounds = 5, perRound = 40;
    TestFolder folder;
    // The workers run unattended and wait for each other as long as the test lasts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KWM_UNATTENDED_WAIT_MS"), QStringLiteral("280000"));
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 1; w <= workers; ++w) {
        auto& p = processes.emplace_back(std::make_unique<QProcess>());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setProcessEnvironment(environment);
        p->start(QStringLiteral(KWM_JOURNAL_SAVER),
                 {QStringLiteral("stress"), folder.path(), QString::number(w),
                  QString::number(rounds), QString::number(perRound)});
    }
    for (auto& p : processes) {
        ASSERT_TRUE(p->waitForFinished(280000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    RecordingUserInterface ui;
    TERechnungsjournalDB db;
    ASSERT_TRUE(db.Open(folder.path()));
    EXPECT_EQ(integrityCheck(db), QStringLiteral("ok"));
    EXPECT_EQ(db.RecordCount(), 1 + workers * rounds * perRound);
    EXPECT_EQ(textOf(db, QStringLiteral("ZAEHLER")), QString::number(workers * rounds))
        << "every round counted exactly once: the lock excluded the others";
    for (int w = 1; w <= workers; ++w)
        for (int n = 0; n < rounds * perRound; ++n)
            ASSERT_EQ(textOf(db, QStringLiteral("W%1-%2").arg(w).arg(n)),
                      QStringLiteral("Endstand %1").arg(n));
    db.SetSearchText(QStringLiteral("endstand"));
    EXPECT_EQ(db.RecordCount(), workers * rounds * perRound) << "search texts kept in step";
}

TEST(JournalDBDurability, ProcessKilledWhileSavingLosesNoConfirmedSave) {
    TestFolder folder;
    std::set<int> confirmed;
    int next = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess saver;
        saver.start(QStringLiteral(KWM_JOURNAL_SAVER),
                    {QStringLiteral("crash"), folder.path(), QString::number(next)});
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
        next = *confirmed.rbegin() + 1;

        RecordingUserInterface ui;
        TERechnungsjournalDB db;
        ASSERT_TRUE(db.Open(folder.path()));
        EXPECT_EQ(integrityCheck(db), QStringLiteral("ok"));
        for (int i : confirmed)
            ASSERT_EQ(textOf(db, QStringLiteral("K-%1").arg(i)), QStringLiteral("Stand %1").arg(i));
        EXPECT_TRUE(ui.messages.empty());
    }
}
