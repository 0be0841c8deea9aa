/*
 * Exercises the SQLite wrapper against a scratch database. The fixture builds a fresh file per
 * test, holding one text table T. The tests check that bound parameters store text verbatim and
 * that nested transaction objects roll back unless committed. They also check that engine failures
 * surface as SqliteError, carrying the engine's codes and a German message.
 */
#include <gtest/gtest.h>

#include "core/SqliteDatabase.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::TestFolder;

namespace {

class DatabaseSqlite : public ::testing::Test {
protected:
    // Each test starts with an empty table T, because both the folder and the database file are
    // new for every fixture instance.
    DatabaseSqlite()
        : db(folder.file(QStringLiteral("T.SQLITE")), SqliteDatabase::OpenMode::ReadWriteCreate) {
        db.applyDurableSettings();
        db.exec(QStringLiteral("CREATE TABLE T (V TEXT)"));
    }
    int count() {
        auto q = db.prepare(QStringLiteral("SELECT count(*) FROM T"));
        q.step();
        return static_cast<int>(q.columnInt64(0));
    }
    void insert(const QString& value) {
        db.prepare(QStringLiteral("INSERT INTO T VALUES (?1)")).bind(1, value).exec();
    }
    // Declared before db so that the folder exists when the database file is opened. Members are
    // destroyed in reverse order, so the folder also outlives the open database.
    TestFolder folder;
    SqliteDatabase db;
};

}  // namespace

TEST_F(DatabaseSqlite, BoundTextsAreStoredAndFoundExactly) {
    const QString values[] = {QStringLiteral("O'Brien \"GmbH\""), QStringLiteral("100% _x_ *"),
                              QStringLiteral("a; DROP TABLE T; --"), QStringLiteral("Straße €"),
                              QString()};
    // Every value is inserted exactly once, so each lookup below must count 1. A count of 0 would
    // mean the text changed on its way in or out.
    for (const QString& value : values) insert(value);
    for (const QString& value : values) {
        auto q = db.prepare(QStringLiteral("SELECT count(*) FROM T WHERE V = ?1"));
        q.bind(1, value);
        ASSERT_TRUE(q.step());
        EXPECT_EQ(q.columnInt64(0), 1) << value.toStdString();
    }
    auto nulls = db.prepare(QStringLiteral("SELECT count(*) FROM T WHERE V IS NULL"));
    nulls.step();
    EXPECT_EQ(nulls.columnInt64(0), 0) << "a null QString is stored as ''";
}

TEST_F(DatabaseSqlite, TransactionRollsBackUnlessCommittedAndNestsAsSavepoint) {
    {
        SqlTransaction outer(db);
        insert(QStringLiteral("kept"));
        {
            SqlTransaction inner(db);
            insert(QStringLiteral("dropped"));
        }
        {
            SqlTransaction inner(db);
            insert(QStringLiteral("kept too"));
            inner.commit();
        }
        // The two rows are "kept" and "kept too".
        EXPECT_EQ(count(), 2);
        outer.commit();
    }
    EXPECT_FALSE(db.inTransaction());
    {
        SqlTransaction abandoned(db);
        insert(QStringLiteral("gone"));
    }
    // The abandoned transaction's row is rolled back, leaving the two committed rows.
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseSqlite, ErrorsCarryTheEngineCodesAndAGermanText) {
    try {
        db.exec(QStringLiteral("INSERT INTO FEHLT VALUES (1)"));
        ADD_FAILURE() << "no error";
    } catch (const SqliteError& error) {
        EXPECT_EQ(error.code(), 1);
        EXPECT_STREQ(error.what(), "Fehler der Datenbank. (no such table: FEHLT)");
    }
    // The unique index makes the second identical insert below fail with a constraint error
    // instead of adding a row.
    db.exec(QStringLiteral("CREATE UNIQUE INDEX TU ON T (V)"));
    insert(QStringLiteral("x"));
    try {
        insert(QStringLiteral("x"));
        ADD_FAILURE() << "no error";
    } catch (const SqliteError& error) {
        EXPECT_EQ(error.code(), 19);
        EXPECT_EQ(error.subCode(), 8) << "unique";
        EXPECT_FALSE(error.busy());
    }
}
