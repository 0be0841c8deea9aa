/*
 * Tests TPlannerSession, which opens the planner's SQLite tables under DATA/PLANNER for one user.
 * When they are missing it creates the folder, tables and indexes, and it holds LOCKDB.SRW for
 * exclusive use while it lives. The fixture opens sessions for ANNA and inspects the tables
 * through a second connection, so each check sees what reached the file. The tests also cover how
 * SaveEvent fills rows, cuts long texts, upgrades older layouts and reports a failed write to the
 * user interface.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/Dateischutz.h"
#include "core/Formats.h"
#include "core/SqliteDatabase.h"
#include "helpers/HolderProcess.h"
#include "planner/PlannerEvent.h"
#include "planner/PlannerSession.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::HolderProcess;

namespace {

class PlannerSessionTest : public ::testing::Test {
protected:
    // Both folders lie inside the test's own temporary folder, so every test starts without a
    // planner.
    QString dataDir() const { return folder.path() + QStringLiteral("DATA/"); }
    QString etcDir() const { return folder.path() + QStringLiteral("ETC/"); }
    QString plannerDir() const { return dataDir() + QStringLiteral("PLANNER/"); }
    std::unique_ptr<TPlannerSession> open() {
        return TPlannerSession::Open(dataDir(), etcDir(), QStringLiteral("ANNA"));
    }
    // The error the opening raised; empty when it raised none.
    QString openingError() {
        try {
            // The session is dropped at once, so a successful open releases its lock before the
            // test goes on.
            open();
        } catch (const EPlannerError& error) {
            return QString::fromStdString(error.what());
        }
        return {};
    }
    // A second connection to the planner's tables, as another program of the suite has.
    SqliteDatabase store() const {
        // Opened in create mode, so a test can also build an old layout here before any session
        // exists.
        return SqliteDatabase(plannerDir() + QStringLiteral("TABLES.SQLITE"),
                              SqliteDatabase::OpenMode::ReadWriteCreate);
    }
    // The rows of a statement on that connection, their values joined by "|".
    QStringList query(const QString& sql) const {
        SqliteDatabase db = store();
        auto statement = db.prepare(sql);
        QStringList rows;
        while (statement.step()) {
            QStringList values;
            for (int i = 0; i < statement.columnCount(); ++i)
                values << statement.columnValue(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    kwm::test::TestFolder folder;
    kwm::test::RecordingUserInterface ui;
};

TEST_F(PlannerSessionTest, CreatesAMissingPlannerFolderWithItsTablesAndIndexes) {
    ASSERT_FALSE(QFileInfo::exists(plannerDir()));
    auto session = open();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(QFileInfo(plannerDir()).isDir());
    // Creating the tables shows the wait text exactly once.
    EXPECT_EQ(ui.waitTexts, QStringList{QStringLiteral("Bitte warten ...")});
    EXPECT_TRUE(QFileInfo::exists(plannerDir() + QStringLiteral("LOCKDB.SRW")))
        << "held for exclusive use";
    // There is one index per table, named after its table.
    EXPECT_EQ(query(QStringLiteral("SELECT tbl_name || ':' || name FROM sqlite_schema "
                                   "WHERE type = 'index' ORDER BY name")),
              QStringList({QStringLiteral("001PLANNEREVENTS:001PLANNEREVENTS_00101INDEX"),
                           QStringLiteral("002PLANNERTASKS:002PLANNERTASKS_00201INDEX"),
                           QStringLiteral("003PLANNERRESOURCES:003PLANNERRESOURCES_00301INDEX")}));
    // Destroying the session releases the lock file.
    session.reset();
    EXPECT_FALSE(QFileInfo::exists(plannerDir() + QStringLiteral("LOCKDB.SRW")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlannerSessionTest, AnUncreatablePlannerFolderIsRaisedWithItsName) {
    // A plain file where the folder should be makes creating the folder fail.
    folder.write(QStringLiteral("DATA/PLANNER"), "a file in the folder's place");
    EXPECT_EQ(openingError(), QStringLiteral("Kann Verzeichnis nicht anlegen: ") + plannerDir());
}

TEST_F(PlannerSessionTest, WaitsForTheLockOfAnotherProgramAndGivesUpOnCancel) {
    ASSERT_TRUE(QDir().mkpath(plannerDir()));
    // A helper process takes the lock as user BERND and keeps it until it is released.
    HolderProcess holder({QStringLiteral("lockdb"), plannerDir() + QStringLiteral("LOCKDB.SRW"),
                          QStringLiteral("BERND"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    ui.cancelWaitAfter(3);

    // When the wait is given up, opening raises this error rather than returning a session.
    EXPECT_EQ(openingError(),
              QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."));

    // The first wait text is the generic one, and the second names the user who holds the lock.
    ASSERT_EQ(ui.waitTexts.size(), 2) << ui.waitTexts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui.waitTexts[0], QStringLiteral("Bitte warten ..."));
    EXPECT_TRUE(ui.waitTexts[1].contains(QStringLiteral("\"BERND\"")));
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    ui.cancelWaitAfter(-1);
    // Once the holder has let go and cancelling is turned off, opening succeeds again.
    EXPECT_NE(open(), nullptr) << "free again once the other program let go";
}

TEST_F(PlannerSessionTest, WritesAnAppointmentWithEveryColumnAsGiven) {
    auto session = open();
    ASSERT_NE(session, nullptr);
    TPlannerEvent event;
    event.ResourceID = 2;
    event.AllDayEvent = true;
    event.StartTime = 46100.5;
    event.EndTime = 46100.75;
    event.Description = QStringLiteral("Eingangs-Rechnung ER-1");
    event.Category = 3;
    event.AlarmSet = true;
    event.AlarmAdvance = 2;
    event.AlarmAdvanceType = TPlannerEvent::atDays;
    event.RunSet = true;
    event.SMSSet = true;
    event.SnoozeTime = 46100.25;
    event.RepeatCode = 7;
    event.RepeatRangeEnd = 46200;
    event.CustomInterval = 14;
    event.Ort = QStringLiteral("Buero");
    event.VorgangTyp = 6;
    event.VorgangReferenz = QStringLiteral("ER-1");
    event.VorgangMandant = QStringLiteral("DEMO");
    event.SyncReferenz = QStringLiteral("sync-1");
    event.SyncChangedLocal = 46101;
    event.SyncChangedRemote = 46102;
    event.SyncAtLast = 46103;
    event.runsetfile = QStringLiteral("/bin/true");
    event.note = QStringLiteral("Notiz");

    // SaveEvent fills in RecordID: 1 for the empty table, then 2 for the next event.
    ASSERT_TRUE(session->Database().SaveEvent(event));
    EXPECT_EQ(event.RecordID, 1);
    TPlannerEvent second;
    second.StartTime = 1;
    second.EndTime = 2;
    ASSERT_TRUE(session->Database().SaveEvent(second));
    EXPECT_EQ(second.RecordID, 2);

    // The column order is fixed, and the row check below depends on it.
    EXPECT_EQ(
        query(QStringLiteral("SELECT name FROM pragma_table_info('001PLANNEREVENTS')"))
            .join(QLatin1Char('|')),
        QStringLiteral("RecordID|ResourceID|AllDayEvent|StartTime|EndTime|Description|Category|"
                       "AlarmSet|AlarmAdvance|AlarmAdvanceType|RunSet|SMSSet|SnoozeTime|"
                       "RepeatCode|RepeatRangeEnd|CustomInterval|Ort|VorgangTyp|"
                       "VorgangReferenz|VorgangMandant|SyncReferenz|SyncChangedLocal|"
                       "SyncChangedRemote|SyncAtLast|XMLDATA"));
    // Booleans are stored as 1 and atDays as 2; every other value appears exactly as set.
    // runsetfile and note have no columns and reach the table only inside XMLDATA.
    EXPECT_EQ(
        query(QStringLiteral("SELECT * FROM \"001PLANNEREVENTS\" WHERE RecordID = 1")),
        QStringList{QStringLiteral("1|2|1|46100.5|46100.75|Eingangs-Rechnung ER-1|3|1|2|2|1|1|"
                                   "46100.25|7|46200|14|Buero|6|ER-1|DEMO|sync-1|46101|46102|"
                                   "46103|") +
                    event.GetXML(false).mid(1)})
        << "XMLDATA holds the event's XML, its byte-order mark dropped as the store keeps text";
}

TEST_F(PlannerSessionTest, TextsLongerThanTheirColumnsAreCutAndStillSaved) {
    auto session = open();
    ASSERT_NE(session, nullptr);
    TPlannerEvent event;
    event.StartTime = 1;
    event.EndTime = 2;
    // Each text is longer than its column by at least one character.
    event.Description = QString(300, QLatin1Char('d'));
    event.Ort = QString(120, QLatin1Char('o'));
    event.VorgangReferenz = QString(101, QLatin1Char('r'));
    event.VorgangMandant = QString(51, QLatin1Char('m'));
    event.SyncReferenz = QString(150, QLatin1Char('s'));
    event.note = QString(5000, QLatin1Char('n'));

    ASSERT_TRUE(session->Database().SaveEvent(event));

    // The texts are cut to 255, 100, 100, 50 and 100 characters, and the save still succeeds.
    EXPECT_EQ(
        query(QStringLiteral("SELECT length(Description), length(Ort), length(VorgangReferenz), "
                             "length(VorgangMandant), length(SyncReferenz) "
                             "FROM \"001PLANNEREVENTS\"")),
        QStringList{QStringLiteral("255|100|100|50|100")});
    TPlannerEvent read;
    // The note lives only in XMLDATA and comes back whole, all 5000 characters.
    ASSERT_TRUE(read.LoadFromString(
        query(QStringLiteral("SELECT XMLDATA FROM \"001PLANNEREVENTS\"")).value(0)));
    EXPECT_EQ(read.note, event.note) << "the notes have no limit";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlannerSessionTest, AFailedWriteIsProtocolledAndWritesNothing) {
    auto session = open();
    ASSERT_NE(session, nullptr);
    SqliteDatabase other = store();
    // A trigger created on the second connection aborts every insert into the events table, so the
    // session's write must fail.
    other.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"001PLANNEREVENTS\" "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TPlannerEvent event;
    event.StartTime = 1;
    event.EndTime = 2;
    event.Description = QStringLiteral("Eingangs-Rechnung ER-9");

    // The failure is returned as false and shown once as an error that names the call and the
    // event's description.
    EXPECT_FALSE(session->Database().SaveEvent(event));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral(
        "TVpManager.EventSave\nEingangs-Rechnung ER-9\nDatensatz wurde nicht geschrieben.")))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
    // RecordID stays 0 and no row is left behind.
    EXPECT_EQ(event.RecordID, 0);
    EXPECT_EQ(query(QStringLiteral("SELECT count(*) FROM \"001PLANNEREVENTS\"")),
              QStringList{QStringLiteral("0")});
}

TEST_F(PlannerSessionTest, TablesOfAnOlderLayoutAreUpgradedKeepingTheirRows) {
    ASSERT_TRUE(QDir().mkpath(plannerDir()));
    {
        SqliteDatabase old = store();
        // An older layout: the events table has fewer columns and the resource table has only
        // RecordID.
        old.exec(QStringLiteral(
            "CREATE TABLE \"001PLANNEREVENTS\" (RecordID INTEGER NOT NULL, ResourceID INTEGER, "
            "StartTime DATETIME REAL NOT NULL, EndTime DATETIME REAL NOT NULL, "
            "Description VARCHAR(255))"));
        old.exec(QStringLiteral(
            "INSERT INTO \"001PLANNEREVENTS\" VALUES (4, 1, 46000.5, 46000.6, 'alt')"));
        old.exec(
            QStringLiteral("CREATE TABLE \"003PLANNERRESOURCES\" (RecordID INTEGER NOT NULL)"));
        old.exec(QStringLiteral("INSERT INTO \"003PLANNERRESOURCES\" VALUES (1)"));
    }
    // Opening upgrades both tables in place.
    auto session = open();
    ASSERT_NE(session, nullptr);
    TPlannerEvent event;
    event.StartTime = 1;
    event.EndTime = 2;
    event.Ort = QStringLiteral("neu");
    event.VorgangMandant = QStringLiteral("DEMO");
    ASSERT_TRUE(session->Database().SaveEvent(event));
    // New record IDs continue after the highest kept one: after event 4 comes 5, and after
    // resource 1 comes 2.
    EXPECT_EQ(event.RecordID, 5);
    EXPECT_EQ(session->Database().AddResource(QStringLiteral("ANNA")), 2);

    // The old row keeps its values and has empty new columns, while the new row fills them.
    EXPECT_EQ(query(QStringLiteral("SELECT RecordID, Description, Ort, VorgangMandant "
                                   "FROM \"001PLANNEREVENTS\" ORDER BY RecordID")),
              QStringList({QStringLiteral("4|alt||"), QStringLiteral("5||neu|DEMO")}));
    const TPlannerResources resources = session->Database().Resources();
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[1].ResourceName, QStringLiteral("ANNA"));
    // Resource 1 has no name after the upgrade, so its display name is empty.
    EXPECT_EQ(ResourceDisplayName(resources, 1), QString()) << "the old row has no name";
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
