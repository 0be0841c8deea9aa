/*
 * Drives the address book windows through their Qt widgets against the fixture's address book: the
 * editor's round trip of a stored address, the IBAN check on the payment tab, the list form's
 * search and selection, and the chooser that hands an address over through an exchange file. Each
 * test puts rows into the book's table, opens a form on book, acts on its widgets, and then
 * reloads from the book or reads the exchange file to see what was stored. Messages shown to the
 * user are collected in ui and checked for count and text.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTableWidget>

#include "DialogTestSupport.h"
#include "address/AddressBookCall.h"
#include "address/AddressBookFixture.h"
#include "address/AddressTestData.h"
#include "address/KWM00207Helper.h"
#include "core/Paths.h"
#include "helpers/AddressRows.h"
#include "ui/address/AddressEditDialog.h"
#include "ui/address/AddressGrid.h"
#include "ui/address/AddressListForm.h"
#include "ui/address/AddressListModel.h"
#include "ui/address/AddressPaymentTab.h"
#include "ui/address/AddressRows.h"

using namespace kwm;
using kwm::test::ReadAll;

namespace {

// AddressBookFixture provides the address book that each test here opens its forms on.
class AddressBookWindows : public ::testing::Test, public kwm::test::AddressBookFixture {
protected:
    // The document text of a golden file (UTF-16 with byte-order mark).
    static QString golden(const char* name) {
        const QByteArray bytes = ReadAll(kwm::test::AddressGoldenFile(name));
        // The byte count is halved because each UTF-16 code unit takes two bytes; a trailing odd
        // byte is dropped by the integer division.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                  bytes.size() / 2);
    }
    void typeIban(AddressPaymentTab& tab, const QString& iban) {
        QTableWidget* grid = tab.findChild<AddressGrid*>()->Table();
        // Changes the IBAN cell of the grid's current row, which is the row the caller just added;
        // the tab's Problem() reflects the new text right afterwards.
        grid->item(grid->currentRow(), addressrows::pwIban)->setText(iban);
    }
};

TEST_F(AddressBookWindows, TheEditorKeepsEveryFieldOfTheAddress) {
    // L4712 is inserted first so that the IDFORWARD set below points to an address that exists.
    kwm::test::InsertSupplierAddress(book->Table(), QStringLiteral("L4712"), QStringLiteral("Ziel"),
                                     {});
    kwm::test::InsertSupplierAddress(book->Table(), QStringLiteral("L4711"),
                                     QStringLiteral("Mueller"), golden("address_full.xml"));
    // IDFORWARD and CHARACT are set directly in the table, so the round trip also covers these two
    // columns.
    book->Table().Database->exec(QStringLiteral(
        "UPDATE ADDRESS SET IDFORWARD = 'L4712', CHARACT = 'Stammlieferant' WHERE ID = 'L4711'"));
    TEditedAddress edited;
    ASSERT_TRUE(book->Load(QStringLiteral("L4711"), edited));
    // The XML before editing is the reference: the editor is accepted without changes, and the
    // stored address must match it.
    const QString before = edited.address.GetXML(true);

    TKWM00207Form2 editor(*book, edited);
    editor.accept();
    ASSERT_EQ(editor.result(), QDialog::Accepted)
        << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
    TEditedAddress stored;
    ASSERT_TRUE(book->Load(QStringLiteral("L4711"), stored));
    // Saving stamps the logged-in user as changer, so chby is checked on its own, and ch and chby
    // are then cleared on both sides before the XML is compared.
    EXPECT_EQ(stored.address.chby, QStringLiteral("ANNA"));
    stored.address.ch = 0;
    stored.address.chby.clear();
    TEditedAddress original;
    // Rebuilding from the saved XML gives an address object whose GetXML can be compared after the
    // same clearing.
    original.address.LoadFromString(before);
    original.address.ch = 0;
    original.address.chby.clear();
    EXPECT_EQ(stored.address.GetXML(true), original.address.GetXML(true));
}

TEST_F(AddressBookWindows, APaymentWayOfAKindWithoutNameKeepsItsKind) {
    // The payment way's kind 12 must come back unchanged from the editor, even though the kind
    // carries no name.
    kwm::test::InsertSupplierAddress(
        book->Table(), QStringLiteral("L7"), QStringLiteral("Neue Art"),
        QStringLiteral("<kundenadr><pwl><pw payway=\"12\" comm=\"X\"/></pwl></kundenadr>"));
    TEditedAddress edited;
    ASSERT_TRUE(book->Load(QStringLiteral("L7"), edited));
    TKWM00207Form2 editor(*book, edited);
    editor.accept();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    TEditedAddress stored;
    ASSERT_TRUE(book->Load(QStringLiteral("L7"), stored));
    ASSERT_EQ(stored.address.zahlungswege.Count(), 1);
    EXPECT_EQ(stored.address.zahlungswege[0].kind, 12);
}

TEST_F(AddressBookWindows, TheIbanIsCheckedAsItIsTypedAndAFailingOneIsNotSaved) {
    TEditedAddress edited;
    // A new address, so saving it would have to take a number in the table.
    book->NewAddress(edited);
    TKWM00207Form2 editor(*book, edited);
    editor.Tabs()->setCurrentWidget(editor.PaymentTab());
    AddressPaymentTab& tab = *editor.PaymentTab();
    tab.findChild<AddressGrid*>()->AddRow();
    // Check digits ending in 01 fail and ending in 00 pass: the first text yields the problem with
    // the spaces as typed, the second clears it.
    typeIban(tab, QStringLiteral("DE89 3704 0044 0532 0130 01"));
    EXPECT_EQ(tab.Problem(),
              QStringLiteral("IBAN-Nummer ist nicht gueltig. DE89 3704 0044 0532 0130 01"));
    typeIban(tab, QStringLiteral("DE89 3704 0044 0532 0130 00"));
    EXPECT_EQ(tab.Problem(), QString());
    // The failing IBAN is typed again so that accept meets it; a display text is set so that the
    // refusal comes from the IBAN.
    typeIban(tab, QStringLiteral("DE89 3704 0044 0532 0130 01"));
    editor.findChild<QLineEdit*>(QStringLiteral("Anzeigetext"))->setText(QStringLiteral("Neu AG"));
    editor.accept();
    // On refusal exactly one message names the IBAN with its spaces removed, the number is not
    // taken in the table, and the caller's TEditedAddress stays new.
    EXPECT_NE(editor.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("IBAN-Nummer ist nicht gueltig. DE89370400440532013001"));
    EXPECT_FALSE(book->Table().NumberTaken(edited.address.id));
    EXPECT_TRUE(edited.IsNew()) << "the caller's address stays as it was";
}

TEST_F(AddressBookWindows, TheListFindsWhatIsTypedIntoTheSearch) {
    AddSupplier(QStringLiteral("Mueller Bau"), QStringLiteral("Koeln"));
    AddSupplier(QStringLiteral("Schmidt Holz"), QStringLiteral("Bonn"));
    AddSupplier(QStringLiteral("Koelner Glas"), QStringLiteral("Aachen"));
    // An empty exchange name opens the form as a plain list; the chooser test below passes a file
    // name here instead.
    TKWM00207Form1 list(*book, {});
    // The tester checks the model's consistency on every change that the search causes.
    QAbstractItemModelTester tester(list.Model());
    EXPECT_EQ(list.Model()->rowCount(), 3);
    // The search ignores case: 'koeln' matches Koeln as a town and Koelner in a name, giving two
    // rows; 'bonn' then leaves only the second supplier, L2.
    test::TypeInto(list.findChild<QLineEdit*>(QStringLiteral("Suche")), QStringLiteral("koeln"));
    EXPECT_EQ(list.Model()->rowCount(), 2);
    test::TypeInto(list.findChild<QLineEdit*>(QStringLiteral("Suche")), QStringLiteral("bonn"));
    ASSERT_EQ(list.Model()->rowCount(), 1);
    EXPECT_EQ(list.CurrentNumber(), QStringLiteral("L2"));
    EXPECT_EQ(list.Model()->index(0, AddressListModel::colTown).data().toString(),
              QStringLiteral("Bonn"));
}

TEST_F(AddressBookWindows, AnAddressAskedForByNumberBecomesCurrent) {
    // The numbers L1000 to L1599 are inserted directly by SQL, and Reopen follows before the list
    // is built.
    for (int n = 0; n < 600; ++n)
        book->Table().Database->exec(
            QStringLiteral(
                "INSERT INTO ADDRESS (ID, DISPLAYTXT, ADDRGRP, CREATED, CHANGED, IDFORWARD) VALUES "
                "('L%1', 'Lieferant %1', 'LIEF', 45000, 45000, '')")
                .arg(1000 + n));
    Reopen();
    TKWM00207Form1 list(*book, {});
    EXPECT_TRUE(list.SelectAddress(QStringLiteral("L1550")));
    EXPECT_EQ(list.CurrentNumber(), QStringLiteral("L1550"));
    // An unknown number returns false and leaves the current address where it was.
    EXPECT_FALSE(list.SelectAddress(QStringLiteral("L9")));
    EXPECT_EQ(list.CurrentNumber(), QStringLiteral("L1550"));
}

TEST_F(AddressBookWindows, TheChooserWritesTheChosenAddressAndCancelWritesNothing) {
    AddSupplier(QStringLiteral("Mueller Bau"), QStringLiteral("Koeln"),
                QStringLiteral("DE89370400440532013000"));
    AddSupplier(QStringLiteral("Schmidt Holz"), QStringLiteral("Bonn"));
    // The exchange file is removed first, so its absence after cancel shows that reject wrote
    // nothing.
    const QString exchange = PrivateTempDir() + QStringLiteral("$42X5.$$$");
    QFile::remove(exchange);
    {
        // The first chooser lives in its own scope and is destroyed before the second one opens on
        // the same file.
        TKWM00207Form1 chooser(*book, exchange);
        chooser.Search(QStringLiteral("Bonn"));
        chooser.reject();
        EXPECT_FALSE(QFile::exists(exchange));
    }
    TKWM00207Form1 chooser(*book, exchange);
    chooser.Search(QStringLiteral("Koeln"));
    ASSERT_TRUE(chooser.Choose());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    // TakeFirstAddress reads the handed address back from the exchange file; the chosen supplier
    // L1 arrives with its single IBAN.
    const auto handed = TKWM00207Helper::TakeFirstAddress(exchange);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->id, QStringLiteral("L1"));
    ASSERT_EQ(handed->zahlungswege.Count(), 1);
    EXPECT_EQ(handed->zahlungswege[0].iban, QStringLiteral("DE89370400440532013000"));
}

}  // namespace
