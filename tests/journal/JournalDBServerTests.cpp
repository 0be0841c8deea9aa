/*
 * Each test returns early when no test server is available. The first opens the journal with
 * connections that cannot succeed and checks the German messages. The second ends the session from
 * inside a trigger during a save and checks that the old row stays and that a later save
 * reconnects. The third kills a private cluster and requires every save to throw
 * EJournalStoreError and the lock to fail with a recorded message.
 */
#include <gtest/gtest.h>

#include "helpers/JournalEngines.h"
#include "helpers/JournalSamples.h"
#include "journal/JournalDB.h"
#include "support/PgTestServer.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

// A journal on a PostgreSQL server that fails: unreachable, refusing, or
// gone in the middle of a save.
using namespace kwm;
using kwm::test::RecordingUserInterface;
using kwm::test::SampleInvoice;
using kwm::test::TestFolder;

namespace {

QString textOf(TERechnungsjournalDB& db, const QString& number) {
    TERechnungsjournalItem item;
    item.rnr = number;
    return db.Load(item) ? item.at : QStringLiteral("<fehlt>");
}

// True when the text of any recorded message contains the given text.
bool anyMessageContains(const RecordingUserInterface& ui, const QString& text) {
    for (const auto& message : ui.messages)
        if (message.text.contains(text)) return true;
    return false;
}

}  // namespace

TEST(JournalOnServer, AnUnreachableOrRefusingServerIsReportedInGerman) {
    const auto server = test::TestServerOrSkip();
    if (!server) return;
    TestFolder folder;
    // The test folder as host reaches no server, and an unknown user is refused. For a password
    // given in the connection string, the message must mention ~/.pgpass.
    const struct {
        QString connection;
        QString reason;
    } cases[] = {
        {QStringLiteral("host=") + folder.path() + QStringLiteral(" dbname=kwm connect_timeout=2"),
         QStringLiteral("Keine Verbindung zum Datenbankserver.")},
        {*server + QStringLiteral(" user=niemand_hier"),
         QStringLiteral("Keine Verbindung zum Datenbankserver.")},
        {*server + QStringLiteral(" password=geheim"), QStringLiteral("~/.pgpass")},
    };
    for (const auto& [connection, reason] : cases) {
        RecordingUserInterface ui;
        TERechnungsjournalDB db;
        db.ServerConnection = connection;
        EXPECT_FALSE(db.Open(folder.path())) << connection.toStdString();
        EXPECT_FALSE(db.IsOpen());
        ASSERT_FALSE(ui.messages.empty()) << connection.toStdString();
        // The first message starts with the general database error; the reason may appear in any
        // of the recorded messages.
        EXPECT_TRUE(ui.messages.front().text.startsWith(QStringLiteral("Datenbankfehler.")))
            << ui.messages.front().text.toStdString();
        EXPECT_TRUE(anyMessageContains(ui, reason)) << connection.toStdString();
        EXPECT_FALSE(anyMessageContains(ui, QStringLiteral("geheim")))
            << "a password is never repeated";
    }
}

TEST(JournalOnServer, ASessionLostInTheMiddleOfASaveWritesNothingAndTheNextSaveSucceeds) {
    const auto server = test::TestServerOrSkip();
    if (!server) return;
    test::PgTestDatabase database(*server);
    TestFolder folder;
    RecordingUserInterface ui;
    TERechnungsjournalDB db;
    db.ServerConnection = database.Connection();
    ASSERT_TRUE(db.Open(folder.path()));
    auto item = SampleInvoice(QStringLiteral("RE-1"), QStringLiteral("L-1"), QStringLiteral("Alt"));
    item->at = QStringLiteral("Alt");
    ASSERT_NO_THROW(db.Save(*item));

    // The session ends after the invoice row was written, before its search text.
    db.Database->exec(
        QStringLiteral("CREATE FUNCTION ABBRUCH() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN "
                       "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $body$"));
    // pg_backend_pid names whichever session performs the update, so the save's own session
    // terminates itself.
    db.Database->exec(
        QStringLiteral("CREATE TRIGGER ABBRUCH BEFORE UPDATE ON ERGJOURNALSUCHE "
                       "FOR EACH ROW EXECUTE FUNCTION ABBRUCH()"));
    item->at = QStringLiteral("Neu");
    try {
        db.Save(*item);
        ADD_FAILURE() << "the save did not fail";
    } catch (const EJournalStoreError& error) {
        EXPECT_TRUE(error.Text().startsWith(QStringLiteral("Datenbankfehler."))) << error.what();
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral("Keine Verbindung zum Datenbankserver.")))
            << error.what();
    }
    EXPECT_EQ(item->at, QStringLiteral("Neu")) << "the invoice keeps what was entered";

    // A second connection checks the stored state, because the first one's session is gone.
    TERechnungsjournalDB other;
    other.ServerConnection = database.Connection();
    ASSERT_TRUE(other.Open(folder.path()));
    EXPECT_EQ(textOf(other, QStringLiteral("RE-1")), QStringLiteral("Alt"))
        << "nothing half-written";
    // The trigger is dropped through the second connection before the first one saves again.
    other.Database->exec(QStringLiteral("DROP TRIGGER ABBRUCH ON ERGJOURNALSUCHE"));

    ASSERT_NO_THROW(db.Save(*item)) << "the next attempt connects again";
    EXPECT_EQ(textOf(other, QStringLiteral("RE-1")), QStringLiteral("Neu"));
    db.SetSearchText(QStringLiteral("neu"));
    // The search text was rewritten together with the invoice.
    EXPECT_EQ(db.RecordCount(), 1);
}

TEST(JournalOnServer, AKilledServerFailsEverySaveWithAReasonAndNeverTheProgram) {
    if (!test::TestServerOrSkip()) return;
    test::PgPrivateCluster cluster;
    TestFolder folder;
    RecordingUserInterface ui;
    TERechnungsjournalDB db;
    db.ServerConnection = cluster.Connection();
    ASSERT_TRUE(db.Open(folder.path()));
    auto item = SampleInvoice(QStringLiteral("RE-1"), QStringLiteral("L-1"), QStringLiteral("Alt"));
    ASSERT_NO_THROW(db.Save(*item));
    cluster.Kill();
    // Each save after the kill must throw rather than end the program.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(db.Save(*item), EJournalStoreError) << "attempt " << attempt;
    // Lock also fails once the server is gone, and the reason is recorded as a message.
    EXPECT_EQ(db.Lock(QStringLiteral("ANNA")), nullptr);
    EXPECT_TRUE(anyMessageContains(ui, QStringLiteral("Keine Verbindung zum Datenbankserver.")));
}
