/*
 * Tests the table mapper against real SQLite files through a two-table mapper. OpenTables creates
 * the folder, file and tables on first use. It returns 0 on success and -1 after one fatal
 * message, and leaves damaged or foreign files unchanged. AlterTables upgrades an older POSTEN
 * layout, and running it again changes nothing. Other cases cover column constraints, read-only
 * opening, retries while another process holds the file, the lock from LockDBInternal, and the
 * control and refresh signals that views receive.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/DatabaseMapper.h"
#include "core/SqliteDatabase.h"
#include "helpers/HolderProcess.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::HolderProcess;
using kwm::test::ReadAll;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

// Two tables; the second gained the column NOTIZ (between NAME and BETRAG) in
// a later layout, which AlterTables adds to old files.
class PostenMapper : public TDatabaseMapper {
public:
    // The constructor fills Tables, so konten and posten can index into it before OpenTables is
    // called.
    explicit PostenMapper(bool singleFile = false) : TDatabaseMapper(singleFile) { CreateTables(); }
    QString ClassName() const override { return QStringLiteral("PostenMapper"); }
    TDatabaseTable& konten() { return *Tables[0]; }
    TDatabaseTable& posten() { return *Tables[1]; }

    // Reads POSTEN's stored columns. If NOTIZ is absent, it appends NOTIZ and moves it to BETRAG's
    // index. For example, NR,NAME,BETRAG becomes NR,NAME,BETRAG,NOTIZ and then
    // NR,NAME,NOTIZ,BETRAG. The early return keeps a second run from changing the file.
    void AlterTables() override {
        posten().ReadFieldDefs();
        if (posten().FieldDefs.IndexOf(QStringLiteral("NOTIZ")) >= 0) return;
        posten().FieldDefs.Add(QStringLiteral("NOTIZ"), TFieldType::Text, 40);
        posten().FieldDefs.MoveFieldDef(posten().FieldDefs.Count() - 1,
                                        posten().FieldDefs.IndexOf(QStringLiteral("BETRAG")));
        posten().AlterTable();
    }

protected:
    void CreateTables() override {
        for (int i = 0; i < 2; ++i) Tables.push_back(std::make_unique<TDatabaseTable>());
    }
    void AssignTableName(int index) override {
        Tables[index]->TableName = index == 0 ? QStringLiteral("KONTEN") : QStringLiteral("POSTEN");
        Tables[index]->IndexName = index == 0 ? QStringLiteral("001") : QStringLiteral("001A");
    }
    // This column order is the layout a fresh file gets. The fourth argument marks a required
    // column, and text sizes are enforced on insert. An index lists its columns separated by ';'.
    void DefineTable(int index) override {
        TDatabaseTable& t = *Tables[index];
        if (index == 0) {
            t.FieldDefs.Add(QStringLiteral("NR"), TFieldType::Text, 10, true);
            t.FieldDefs.Add(QStringLiteral("ANGELEGT"), TFieldType::DateTime, 0, true);
            t.FieldDefs.Add(QStringLiteral("FAELLIG"), TFieldType::Date);
            t.FieldDefs.Add(QStringLiteral("OFFEN"), TFieldType::Float);
            t.FieldDefs.Add(QStringLiteral("GESPERRT"), TFieldType::Boolean);
            t.FieldDefs.Add(QStringLiteral("TERMIN"), TFieldType::Integer);
            t.FieldDefs.Add(QStringLiteral("XMLDATA"), TFieldType::Memo);
            t.IndexDefs.push_back({QStringLiteral("001"), QStringLiteral("NR"), true});
            t.IndexDefs.push_back({QStringLiteral("002"), QStringLiteral("FAELLIG"), false});
        } else {
            t.FieldDefs.Add(QStringLiteral("NR"), TFieldType::Text, 10, true);
            t.FieldDefs.Add(QStringLiteral("NAME"), TFieldType::Text, 20, true);
            t.FieldDefs.Add(QStringLiteral("NOTIZ"), TFieldType::Text, 40);
            t.FieldDefs.Add(QStringLiteral("BETRAG"), TFieldType::Float);
            t.IndexDefs.push_back({QStringLiteral("001A"), QStringLiteral("NR;NAME"), false});
        }
    }
};

// A comparable snapshot of one column as read back from the file, so a whole table can be checked
// with one equality.
struct StoredField {
    QString name;
    TFieldType type;
    int size;
    bool required;
    bool operator==(const StoredField&) const = default;
};

// Reads columns through a separate table object bound to the same database, so the result shows
// what the file stores and not the definitions the mapper's table holds in memory.
std::vector<StoredField> storedFields(TDatabaseTable& table) {
    TDatabaseTable probe;
    probe.TableName = table.TableName;
    probe.SetDatabase(&table.Database());
    probe.ReadFieldDefs();
    std::vector<StoredField> fields;
    for (int i = 0; i < probe.FieldDefs.Count(); ++i) {
        const TFieldDef& f = probe.FieldDefs.at(i);
        fields.push_back({f.Name, f.DataType, f.Size, f.Required});
    }
    return fields;
}

// Joins the SQL of every schema entry, sorted by name, into one string, so any change to tables or
// indexes shows up as a difference.
QString schemaText(SqlDatabase& db) {
    auto query = db.prepare(QStringLiteral(
        "SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_schema ORDER BY name)"));
    query.step();
    return query.columnText(0);
}

}  // namespace

TEST(DatabaseMapper, FirstOpenCreatesEveryTableWithItsDesignedColumnsAndIndexes) {
    TestFolder folder;
    RecordingUserInterface ui;
    PostenMapper mapper;
    // The folder is passed without a trailing separator. The mapper keeps DatabaseDir with one and
    // places TABLES.SQLITE and LOCKDB.SRW inside it.
    ASSERT_EQ(mapper.OpenTables(false, folder.file(QStringLiteral("Journal")), {}, false), 0);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Journal/TABLES.SQLITE"))));
    EXPECT_EQ(mapper.DatabaseDir, folder.file(QStringLiteral("Journal/")));
    EXPECT_EQ(mapper.LockFileName, folder.file(QStringLiteral("Journal/LOCKDB.SRW")));
    const std::vector<StoredField> expected = {
        {QStringLiteral("NR"), TFieldType::Text, 10, true},
        {QStringLiteral("ANGELEGT"), TFieldType::DateTime, 0, true},
        {QStringLiteral("FAELLIG"), TFieldType::Date, 0, false},
        {QStringLiteral("OFFEN"), TFieldType::Float, 0, false},
        {QStringLiteral("GESPERRT"), TFieldType::Boolean, 0, false},
        {QStringLiteral("TERMIN"), TFieldType::Integer, 0, false},
        {QStringLiteral("XMLDATA"), TFieldType::Memo, 0, false},
    };
    EXPECT_EQ(storedFields(mapper.konten()), expected);
    // ReadFieldDefs is called before IndexDefs is checked, so the index list comes from the file.
    mapper.konten().ReadFieldDefs();
    ASSERT_EQ(mapper.konten().IndexDefs.size(), 2u);
    EXPECT_EQ(mapper.konten().IndexDefs[0].Name, QStringLiteral("001"));
    EXPECT_TRUE(mapper.konten().IndexDefs[0].Unique);
    mapper.posten().ReadFieldDefs();
    ASSERT_EQ(mapper.posten().IndexDefs.size(), 1u);
    EXPECT_EQ(mapper.posten().IndexDefs[0].Fields, QStringLiteral("NR;NAME"));
    EXPECT_TRUE(mapper.konten().Active() && mapper.posten().Active());
    EXPECT_TRUE(ui.messages.empty());
}

TEST(DatabaseMapper, SingleFileDatabaseIsTheNamedFileWithItsOwnLockFile) {
    TestFolder folder;
    PostenMapper mapper(true);
    // In single-file mode the third argument names the database file in the folder, and the lock
    // file is that name plus ".SRW".
    ASSERT_EQ(mapper.OpenTables(false, folder.path(), QStringLiteral("Daten.db"), false), 0);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Daten.db"))));
    EXPECT_EQ(mapper.LockFileName, folder.file(QStringLiteral("Daten.db.SRW")));
}

TEST(DatabaseMapper, WritesBreakingSizeOrRequiredFlagAreRefused) {
    TestFolder folder;
    PostenMapper mapper;
    ASSERT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
    const struct {
        const char* name;
        QVariant nr;
        bool accepted;
    } cases[] = {
        {"ten characters", QStringLiteral("ÄÖÜ4567890"), true},
        {"eleven characters", QStringLiteral("12345678901"), false},
        {"missing required value", QVariant(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ANGELEGT is required as well, so a fixed value is always supplied and only NR varies.
        auto insert = mapper.Database->prepare(
            QStringLiteral("INSERT INTO KONTEN (NR, ANGELEGT) VALUES (?1, 46000.5)"));
        if (c.nr.isValid())
            insert.bind(1, c.nr.toString());
        else
            insert.bindNull(1);
        if (c.accepted) {
            EXPECT_NO_THROW(insert.exec());
        } else {
            try {
                insert.exec();
                ADD_FAILURE() << "accepted";
            } catch (const SqliteError& error) {
                EXPECT_EQ(error.code(), 19) << error.what();  // constraint
            }
        }
    }
}

TEST(DatabaseMapper, AlterTablesPutsANewColumnAtItsDesignedPlaceOnceAndKeepsRows) {
    TestFolder folder;
    {
        // Builds a POSTEN table in the older layout by hand, without NOTIZ. Its rows have fixed
        // rowids and text with a quote, semicolon, comment marker and wildcards, so the upgrade
        // must keep rowids and copy values verbatim.
        SqliteDatabase old(folder.file(QStringLiteral("TABLES.SQLITE")),
                           SqliteDatabase::OpenMode::ReadWriteCreate);
        old.exec(QStringLiteral(
            "CREATE TABLE POSTEN (NR VARCHAR(10) NOT NULL, NAME VARCHAR(20) NOT NULL, BETRAG "
            "FLOAT);"
            "CREATE INDEX POSTEN_001A ON POSTEN (NR, NAME);"
            "INSERT INTO POSTEN (rowid, NR, NAME, BETRAG) VALUES (7, 'A''1;--', '%_*', 1.5), "
            "(3, 'B', 'Zwei', NULL)"));
    }
    PostenMapper mapper;
    ASSERT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
    mapper.AlterTables();
    const auto names = [&] {
        QStringList list;
        for (const auto& f : storedFields(mapper.posten())) list << f.name;
        return list;
    };
    EXPECT_EQ(names(), (QStringList{"NR", "NAME", "NOTIZ", "BETRAG"}));
    auto rows = mapper.Database->prepare(
        QStringLiteral("SELECT rowid, NR, NAME, NOTIZ, BETRAG FROM POSTEN ORDER BY rowid"));
    // Rows come back as rowid 3 and then 7, so rowids survive, and the new NOTIZ is NULL in
    // existing rows.
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.columnInt64(0), 3);
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.columnInt64(0), 7);
    EXPECT_EQ(rows.columnText(1), QStringLiteral("A'1;--"));
    EXPECT_EQ(rows.columnText(2), QStringLiteral("%_*"));
    EXPECT_TRUE(rows.isNull(3));
    EXPECT_EQ(rows.columnDouble(4), 1.5);
    EXPECT_FALSE(rows.step());
    mapper.posten().ReadFieldDefs();
    ASSERT_EQ(mapper.posten().IndexDefs.size(), 1u);
    EXPECT_EQ(mapper.posten().IndexDefs[0].Fields, QStringLiteral("NR;NAME"));

    // The schema after the first upgrade is the baseline that a second open and AlterTables on the
    // same file must reproduce exactly.
    const QString upgraded = schemaText(*mapper.Database);
    mapper.CloseTables();
    PostenMapper again;
    ASSERT_EQ(again.OpenTables(false, folder.path(), {}, false), 0);
    again.AlterTables();
    EXPECT_EQ(schemaText(*again.Database), upgraded) << "the second start changes nothing";
    // A freshly created file must end with the same POSTEN columns as the upgraded one, so
    // creation and upgrade agree.
    PostenMapper fresh;
    TestFolder other;
    ASSERT_EQ(fresh.OpenTables(false, other.path(), {}, false), 0);
    EXPECT_EQ(storedFields(fresh.posten()), storedFields(again.posten()));
}

TEST(DatabaseMapper, DamagedOrForeignFileIsReportedAndLeftAsItWas) {
    TestFolder good;
    {
        PostenMapper mapper;
        ASSERT_EQ(mapper.OpenTables(false, good.path(), {}, false), 0);
    }
    QByteArray damagedSchema = ReadAll(good.file(QStringLiteral("TABLES.SQLITE")));
    // Overwrites bytes 100 to 4095 with one value. This keeps the 100-byte SQLite header but
    // spoils the rest of the first page at the default 4096-byte page size, where the schema is
    // stored.
    for (int i = 100; i < 4096 && i < damagedSchema.size(); ++i) damagedSchema[i] = '\x5a';
    const struct {
        const char* name;
        QByteArray bytes;
        QString prefix;
    } cases[] = {
        {"foreign file", QByteArray("Dies ist keine Datenbank, sondern ein Brief.\n").repeated(200),
         QStringLiteral("Datenbankfehler. ( 26 0 )")},
        {"damaged schema page", damagedSchema, QStringLiteral("Datenbankfehler. ( 11 0 )")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString file = folder.write(QStringLiteral("TABLES.SQLITE"), c.bytes);
        RecordingUserInterface ui;
        PostenMapper mapper;
        EXPECT_EQ(mapper.OpenTables(false, folder.path(), {}, false), -1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.startsWith(c.prefix)) << ui.messages[0].text.toStdString();
        EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
        // Opening must not repair, truncate or rewrite the file.
        EXPECT_EQ(ReadAll(file), c.bytes);
        // The closed database is no longer reachable through its tables.
        EXPECT_FALSE(mapper.konten().HasDatabase());
        EXPECT_THROW(mapper.posten().Database(), std::logic_error);
    }
}

TEST(DatabaseMapper, FolderThatCannotBeCreatedIsReportedAsFatal) {
    TestFolder folder;
    // A plain file stands where a folder is needed, so creating Journal beneath it fails.
    const QString blocker = folder.write(QStringLiteral("datei"), "x");
    RecordingUserInterface ui;
    PostenMapper mapper;
    EXPECT_EQ(mapper.OpenTables(false, blocker + QStringLiteral("/Journal"), {}, false), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Kann Verzeichnis nicht anlegen: ") +
                                               blocker + QStringLiteral("/Journal")));
}

TEST(DatabaseMapper, ReadOnlyDatabaseIsReportedAndKeepsItsRows) {
    TestFolder folder;
    {
        PostenMapper mapper;
        ASSERT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
        mapper.Database->exec(QStringLiteral("INSERT INTO KONTEN (NR, ANGELEGT) VALUES ('A', 1)"));
    }
    RecordingUserInterface ui;
    PostenMapper readOnly;
    // The last argument opens read-only. Writes throw SqliteError while the stored row can still
    // be read.
    ASSERT_EQ(readOnly.OpenTables(false, folder.path(), {}, true), 0);
    EXPECT_THROW(readOnly.Database->exec(QStringLiteral("DELETE FROM KONTEN")), SqliteError);
    auto count = readOnly.Database->prepare(QStringLiteral("SELECT count(*) FROM KONTEN"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.columnInt64(0), 1);

    TestFolder empty;
    PostenMapper missing;
    // Read-only opening does not create a missing file. The recorder sees messages from both
    // opens, so exactly one message means the read-only open of the existing file reported
    // nothing.
    EXPECT_EQ(missing.OpenTables(false, empty.path(), {}, true), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Datenbankfehler. ( 14 ")));
}

TEST(DatabaseMapper, BusyTableIsTriedNineTimesAndReportedWithAttemptTen) {
    TestFolder folder;
    {
        PostenMapper mapper;
        ASSERT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
    }
    const QString file = folder.file(QStringLiteral("TABLES.SQLITE"));
    // Another process holds the database file exclusively until release is called.
    HolderProcess holder({QStringLiteral("exclusive"), file, QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    RecordingUserInterface ui;
    PostenMapper mapper;
    // OpenTables retries the busy table. It then shows one message with the file, the first table
    // KONTEN and attempt 10, and throws the busy SqliteError instead of returning -1.
    try {
        mapper.OpenTables(false, folder.path(), {}, false);
        ADD_FAILURE() << "opened a locked database";
    } catch (const SqliteError& error) {
        EXPECT_TRUE(error.busy());
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(file + QStringLiteral(":KONTEN OpenTables Versuch 10\n")))
        << ui.messages[0].text.toStdString();
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("Die Tabelle ist belegt.")));
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
}

TEST(DatabaseMapper, TableBusyForAMomentOpensOnALaterAttempt) {
    TestFolder folder;
    {
        PostenMapper mapper;
        ASSERT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
    }
    // The holder lets go after a short hold, so a later retry opens the tables and no message is
    // shown.
    HolderProcess holder({QStringLiteral("exclusive"), folder.file(QStringLiteral("TABLES.SQLITE")),
                          QStringLiteral("100")});
    ASSERT_TRUE(holder.waitLocked());
    RecordingUserInterface ui;
    PostenMapper mapper;
    EXPECT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
    for (const auto& m : ui.messages) ADD_FAILURE() << m.text.toStdString();
}

TEST(DatabaseMapper, LockDBInternalNeedsAnOpenDatabaseAndReturnsNothingOnAbbrechen) {
    TestFolder folder;
    PostenMapper mapper;
    // Without an opened database the call throws a logic_error whose text is "LockDBInternal"
    // followed by the class name.
    try {
        mapper.LockDBInternal(QStringLiteral("ANNA"));
        ADD_FAILURE() << "locked before opening";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "LockDBInternal PostenMapper");
    }
    ASSERT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
    HolderProcess holder({QStringLiteral("lockdb"), mapper.LockFileName, QStringLiteral("ANNA"),
                          QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    // The holder's lock file content is kept, to prove that the refused attempt does not touch it.
    const QByteArray held = ReadAll(mapper.LockFileName);
    RecordingUserInterface ui;
    ui.cancelWaitAfter(2);
    // With the wait cancelled, the call returns null after one wait text that names the current
    // holder.
    EXPECT_EQ(mapper.LockDBInternal(QStringLiteral("BERND")), nullptr);
    ASSERT_EQ(ui.waitTexts.size(), 1);
    EXPECT_TRUE(ui.waitTexts[0].contains(QStringLiteral("Benutzer \"ANNA\" gesperrt.")));
    EXPECT_EQ(ReadAll(mapper.LockFileName), held);
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    // Once the holder has exited, the same call returns a lock whose file protection is held.
    auto lock = mapper.LockDBInternal(QStringLiteral("BERND"));
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->Dateischutz().Held());
}

TEST(DatabaseMapper, ControlsAndRefreshAreAnnouncedToViews) {
    TestFolder folder;
    PostenMapper mapper;
    ASSERT_EQ(mapper.OpenTables(false, folder.path(), {}, false), 0);
    QStringList events;
    QObject::connect(&mapper.konten(), &TDatabaseTable::controlsDisabled, [&] { events << "off"; });
    QObject::connect(&mapper.konten(), &TDatabaseTable::controlsEnabled, [&] { events << "on"; });
    QObject::connect(&mapper.konten(), &TDatabaseTable::refreshed, [&] { events << "refresh"; });
    // Disable and enable calls nest like a counter: two disables, then three enables. The first
    // disable emits "off". The first enable leaves controls disabled, and the second emits "on".
    // The third enable emits nothing, and the refresh in between emits "refresh".
    mapper.DisableControls();
    mapper.DisableControls();
    mapper.RefreshTables();
    mapper.EnableControls();
    EXPECT_TRUE(mapper.konten().ControlsDisabled());
    mapper.EnableControls();
    mapper.EnableControls();
    EXPECT_EQ(events, (QStringList{"off", "refresh", "on"}));
    mapper.CloseTables();
    EXPECT_FALSE(mapper.konten().Active());
    EXPECT_EQ(mapper.Database, nullptr);
}
