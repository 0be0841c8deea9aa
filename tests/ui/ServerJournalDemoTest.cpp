/*
 * Moves the demo tenant's invoice journal and addresses from files to a PostgreSQL test server and
 * checks that nothing changes on the way. The journal list's first rows are captured from the file
 * journal, the tenant is moved, and the invoice book is started against the server. The test then
 * compares the record count, the shown rows and one supplier's address. A second move must leave
 * the server's journal as it was, and any message shown during the run fails the test. Without a
 * test server the test returns at once.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include "address/AddressPool.h"
#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "book/InvoiceBook.h"
#include "book/ProgramStart.h"
#include "core/Settings.h"
#include "helpers/DemoJournal.h"
#include "support/PgTestServer.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/journal/JournalListFrame.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Every cell's text of the rows the journal list shows first.
QStringList shownRows(JournalStore& journal) {
    // A fresh frame over the given journal. Both the file journal and the server journal go
    // through this same path, so their rows can be compared cell by cell.
    TERechnungsjournalFrame1 frame(nullptr, journal);
    frame.resize(1000, 500);
    frame.show();
    const QAbstractItemModel& model = *frame.Grid()->model();
    QStringList rows;
    // At most 40 rows are taken; fewer when the model holds fewer.
    for (int row = 0; row < std::min(model.rowCount(), 40); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        // The cells are joined with '|' so that each row compares as one string.
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace

TEST(ServerJournalDemo, TheDemoTenantMovedToTheServerShowsTheSameListAndSuppliers) {
    const auto server = TestServerOrSkip();
    if (!server) return;
    PgTestDatabase database(*server);
    TestFolder folder;
    RecordingUserInterface ui;
    const QString root = folder.file(QStringLiteral("kwm"));
    // Settings left by an earlier test are released before the demo installation creates its own.
    ReleaseSettings();
    ASSERT_EQ(demo::CreateDemoInstallation(root), QStringList());
    const QString journalDir = root + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/");
    const auto onFile = OpenJournalStore(journalDir, JournalOpening::ExistingOnly);
    const QStringList fileRows = shownRows(*onFile);
    // More than ten rows make sure the comparison covers real demo data and not an empty list.
    ASSERT_GT(fileRows.size(), 10);

    ASSERT_EQ(demo::MoveDemoTenantToServer(root, database.Connection()), QStringList());
    auto book = StartInvoiceBook(
        {QStringLiteral("KWM00607"), QStringLiteral("DEMO"), QStringLiteral("DEMO")},
        root + QStringLiteral("/BIN/"));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Journal().Server(), database.Connection());
    // The server must hold as many records as the file journal did.
    EXPECT_EQ(book->Journal().RecordCount(), onFile->RecordCount());
    EXPECT_EQ(shownRows(book->Journal()), fileRows);
    // the suppliers came along
    const QString supplier = StoredInvoices(journalDir).front()->lieferer.Key;
    TCustomerAddressPool onFileAddresses(root + QStringLiteral("/DATA/DEMO/ALLGEMEIN/ADRESSEN/"));
    const TCustomerAddress* expected = onFileAddresses.Get(supplier, false);
    const TCustomerAddress* moved = book->Addresses().Get(supplier, false);
    ASSERT_TRUE(expected && moved) << supplier.toStdString();
    EXPECT_EQ(moved->displaytxt, expected->displaytxt);
    // Equal payment route counts show that the routes moved along with the address.
    EXPECT_EQ(moved->zahlungswege.Count(), expected->zahlungswege.Count());

    // a second move finds the server's journal filled and leaves it alone
    EXPECT_EQ(demo::MoveDemoTenantToServer(root, database.Connection()), QStringList());
    EXPECT_EQ(book->Journal().RecordCount(), onFile->RecordCount());
    book.reset();
    // The book is destroyed before the settings are released, and the settings are released so the
    // next test starts without them.
    ReleaseSettings();
    for (const auto& message : ui.messages) ADD_FAILURE() << message.text.toStdString();
}
