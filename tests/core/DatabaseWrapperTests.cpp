/*
 * Tests the table wrapper base class through a small subclass with the two tables ADDRESS and
 * KONTAKT. OpenTables creates only the tables the database file lacks, opens all of them and sets
 * the lock base. LockDBInternal derives lock file names from that base, so the tables must be
 * opened before any lock is asked for. Failures go to the error handler given to the constructor
 * or, without one, to the user interface.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/DatabaseWrapper.h"
#include "core/Protocol.h"
#include "core/SqliteDatabase.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

class AdressWrapper : public TDatabaseWrapper {
public:
    // The table list is filled here, before any OpenTables call reads it.
    explicit AdressWrapper(ErrorHandler onError = {}) : TDatabaseWrapper(std::move(onError)) {
        CreateTables();
    }
    QString ClassName() const override { return QStringLiteral("AdressWrapper"); }
    void AlterTables() override {}
    QStringList defined;

protected:
    void CreateTables() override {
        for (const char* name : {"ADDRESS", "KONTAKT"}) {
            Tables.push_back(std::make_unique<TDatabaseTable>());
            Tables.back()->TableName = QString::fromLatin1(name);
        }
    }
    // Gives every table the index name "001", the same name DefineTable gives to its one index.
    void AssignTableName() override {
        for (auto& table : Tables) table->IndexName = QStringLiteral("001");
    }
    // Records each table it is asked to define, so a test can tell the tables that were created
    // from those that were found.
    void DefineTable(TDatabaseTable& table) override {
        defined << table.TableName;
        table.FieldDefs.Add(QStringLiteral("NR"), TFieldType::Text, 25, true);
        table.FieldDefs.Add(QStringLiteral("XMLDATA"), TFieldType::Memo);
        table.IndexDefs.push_back({QStringLiteral("001"), QStringLiteral("NR"), true});
    }
};

}  // namespace

TEST(DatabaseWrapper, CreatesOnlyTablesMissingIgnoringCaseAndOpensThemAll) {
    TestFolder folder;
    {
        SqliteDatabase existing(folder.file(QStringLiteral("TABLES.SQLITE")),
                                SqliteDatabase::OpenMode::ReadWriteCreate);
        // The existing table is spelled in lower case, so matching it against ADDRESS must ignore
        // case; only KONTAKT is then defined.
        existing.exec(QStringLiteral("CREATE TABLE address (NR TEXT)"));
    }
    AdressWrapper wrapper;
    wrapper.OpenTables(folder.path(), false, false);
    ASSERT_TRUE(wrapper.Opened);
    EXPECT_EQ(wrapper.defined, QStringList{QStringLiteral("KONTAKT")});
    EXPECT_EQ(wrapper.DatabaseFolder(), folder.path());
    // The lock base is the folder path followed by "LOCKDB.", and lock names are appended to it.
    EXPECT_EQ(wrapper.LockBase, folder.path() + QStringLiteral("LOCKDB."));
    for (auto& table : wrapper.Tables)
        EXPECT_TRUE(table->Active()) << table->TableName.toStdString();
    wrapper.CloseTables();
    EXPECT_FALSE(wrapper.Opened);
    EXPECT_TRUE(wrapper.LockBase.isEmpty());
}

TEST(DatabaseWrapper, LocksTheWholeDatabaseOrOneTable) {
    TestFolder folder;
    AdressWrapper wrapper;
    // Asking for a lock before OpenTables throws std::logic_error.
    EXPECT_THROW(wrapper.LockDBInternal(QStringLiteral("ANNA")), std::logic_error);
    // The folder name has no trailing separator and need not exist yet; the lock names below show
    // that the wrapper adds the separator.
    wrapper.OpenTables(folder.file(QStringLiteral("Adressen")), false, false);
    ASSERT_TRUE(wrapper.Opened);
    auto whole = wrapper.LockDBInternal(QStringLiteral("ANNA"));
    auto table = wrapper.LockDBInternal(QStringLiteral("ANNA"), wrapper.Tables[1].get());
    ASSERT_TRUE(whole && table);
    // The whole-database lock is the lock base plus "SRW"; a table lock puts the table's name in
    // between, here Tables[1], KONTAKT.
    EXPECT_EQ(whole->Name(), folder.file(QStringLiteral("Adressen/LOCKDB.SRW")));
    EXPECT_EQ(table->Name(), folder.file(QStringLiteral("Adressen/LOCKDB.KONTAKT.SRW")));
}

TEST(DatabaseWrapper, ErrorsGoToTheErrorHandlerOrAreReportedAsFatal) {
    TestFolder folder;
    // 4096 bytes of 'x' are not a database, so opening TABLES.SQLITE raises SqliteError.
    folder.write(QStringLiteral("TABLES.SQLITE"), QByteArray(4096, 'x'));
    QStringList handled;
    AdressWrapper withHandler([&](const std::exception* e, const QString& text) {
        EXPECT_NE(dynamic_cast<const SqliteError*>(e), nullptr);
        handled << text;
    });
    withHandler.OpenTables(folder.path(), false, false);
    EXPECT_FALSE(withHandler.Opened);
    // The handler receives the class name and method name joined by a dot.
    EXPECT_EQ(handled, QStringList{QStringLiteral("AdressWrapper.OpenTables")});

    RecordingUserInterface ui;
    AdressWrapper withoutHandler;
    // Without a handler the same failure becomes one message to the recording interface, starting
    // with that text and a line break.
    withoutHandler.OpenTables(folder.path(), false, false);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("AdressWrapper.OpenTables\n")));

    ui.messages.clear();
    // TLogHelper::DBError used as the handler puts "Datenbankfehler." on its own line in front of
    // the class and method names.
    AdressWrapper viaLogHelper(&TLogHelper::DBError);
    viaLogHelper.ReportError(std::runtime_error("x"), QStringLiteral("Suche"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("Datenbankfehler.\nAdressWrapper.Suche\n")));
}

TEST(DatabaseWrapper, FolderThatCannotBeCreatedRaisesTheFolder) {
    TestFolder folder;
    // A plain file named "datei" blocks the creation of any folder beneath it.
    const QString blocker = folder.write(QStringLiteral("datei"), "x");
    AdressWrapper wrapper;
    try {
        wrapper.OpenTables(blocker + QStringLiteral("/Adressen"), false, false);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // The exception text is the folder path with the trailing separator already added.
        EXPECT_EQ(QString::fromUtf8(error.what()), blocker + QStringLiteral("/Adressen/"));
    }
    // Name lookup ignores case and returns -1 when nothing matches.
    EXPECT_EQ(TDatabaseWrapper::IndexOfName({"Eins", "ZWEI"}, QStringLiteral("zwei")), 1);
    EXPECT_EQ(TDatabaseWrapper::IndexOfName({"Eins"}, QStringLiteral("drei")), -1);
}
