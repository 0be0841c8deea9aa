/*
 * Checks the address book's saving, loading, numbering, search and exchange-file handling on every
 * engine that JournalEngines yields. A second suite runs only on SQLite and covers the lock file
 * in the address folder. book, folder, ui, server, Reopen and AddSupplier come from
 * AddressBookFixture. SetUp prepares the engine, keeps its connection string in server and then
 * calls Reopen. Tests write through book->Save and read back through book->Load, through a fresh
 * TCustomerAddressPool on the same folder and server, or by counting ADDRESS rows directly. Some
 * tests start a second process to act as another workstation that writes or holds the lock while
 * the book is open.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "AddressBookFixture.h"
#include "AddressTestData.h"
#include "address/AddressBook.h"
#include "address/AddressBookCall.h"
#include "address/AddressPool.h"
#include "address/DBAddressBook.h"
#include "address/KWM00207Helper.h"
#include "core/DatabaseCursor.h"
#include "core/Paths.h"
#include "helpers/AddressRows.h"
#include "helpers/HolderProcess.h"
#include "helpers/JournalEngines.h"

using namespace kwm;
using kwm::test::AddressGoldenFile;
using kwm::test::ReadAll;

namespace {

// The address book on each engine: the folder's SQLite file, a PostgreSQL server.
class AddressBookTest : public ::testing::TestWithParam<SqlEngine>,
                        public kwm::test::AddressBookFixture {
protected:
    void SetUp() override {
        // When Prepare reports false, SetUp returns early: server stays unset and Reopen is not
        // called.
        if (!engine.Prepare(GetParam())) return;
        server = engine.Connection();
        Reopen();
    }

    // Counts rows through the book's own database handle. It returns -1 when the query yields no
    // row, so a failed query is never mistaken for an empty table, which gives 0.
    int rowCount() {
        auto query =
            book->Table().Database->prepare(QStringLiteral("SELECT count(*) FROM ADDRESS"));
        return query.step() ? static_cast<int>(query.columnInt64(0)) : -1;
    }

    // The connection string of the prepared engine comes from here; a separate pool or child
    // process needs it to reach the same database as the book.
    kwm::test::JournalServer engine;
};

// What only the SQLite file has: its lock file in the address folder.
class AddressBookFileTest : public AddressBookTest {};

// Each AddressBookTest runs once per engine from JournalEngines, and EngineName names each run.
INSTANTIATE_TEST_SUITE_P(Engines, AddressBookTest, kwm::test::JournalEngines(),
                         kwm::test::EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, AddressBookFileTest, ::testing::Values(SqlEngine::SQLite),
                         kwm::test::EngineName);

// Two of each list, as the address book's editor fills them.
void FillFullAddress(TCustomerAddress& a) {
    // The values below, including the ampersand and the CRLF in info, are compared byte for byte
    // with address_book_full.xml, so changing any of them means changing that golden file too.
    a.displaytxt = QStringLiteral("Mueller & Soehne GmbH, Koeln");
    a.ustidnr = QStringLiteral("DE123456789");
    a.stnr = QStringLiteral("12/345/67890");
    a.ownid = QStringLiteral("KD-99");
    a.kreditornr = QStringLiteral("K200");
    a.kreditorbearbeiter = QStringLiteral("BERT");
    a.info = QStringLiteral("Lieferant seit 1999\r\nzuverlaessig");
    a.wv = 45310;
    a.wvtxt = QStringLiteral("Anrufen");
    a.wvuser = QStringLiteral("ANNA");
    // Only the first postal address is marked standard, so the saved address holds exactly one
    // standard entry.
    for (const auto& [name, town, standard] :
         {std::tuple{"Mueller & Soehne GmbH", "Koeln", true}, {"Lager Nord", "Bonn", false}}) {
        auto postal = std::make_unique<TCustomerAnschrift>();
        postal->name1 = QString::fromLatin1(name);
        postal->ort = QString::fromLatin1(town);
        postal->std = standard;
        a.anschriften.Add(std::move(postal));
    }
    for (const char* name : {"Hans Mueller", "Zentrale"}) {
        auto contact = std::make_unique<TCustomerContact>();
        contact->name = QString::fromLatin1(name);
        auto phone = std::make_unique<TCustomerContactData>();
        phone->cdtype = 1;
        phone->cdname = QStringLiteral("Telefon");
        phone->cdvalue = QStringLiteral("0221 12345");
        contact->data.Add(std::move(phone));
        a.kontakte.Add(std::move(contact));
    }
    // The first IBAN has blanks and the second has none; the golden file records the form in which
    // Save stores each of them.
    for (const char* iban : {"DE89 3704 0044 0532 0130 00", "DE02120300000000202051"}) {
        auto way = std::make_unique<TPaymentWay>();
        way->kind = 3;
        way->comment = QStringLiteral("Mueller GmbH");
        way->iban = QString::fromLatin1(iban);
        way->bic = QStringLiteral("cobadeffxxx");
        a.zahlungswege.Add(std::move(way));
    }
    // The second term has 0.0 percent, so a zero discount also passes through the round trip.
    for (const auto& [days, percent] : {std::pair{10, 2.5}, {30, 0.0}}) {
        auto term = std::make_unique<TPaymentTerm>();
        term->days = days;
        term->percent = percent;
        a.zahlungsbedingungen.Add(std::move(term));
    }
}

TEST_P(AddressBookTest, AnAddressWithTwoOfEveryListIsReadBackByThePoolAsWritten) {
    TEditedAddress edited;
    book->NewAddress(edited);
    // On a book with no rows, NewAddress hands out L1 in group LIEF.
    EXPECT_EQ(edited.address.id, QStringLiteral("L1"));
    EXPECT_EQ(edited.address.addrgrp, QStringLiteral("LIEF"));
    FillFullAddress(edited.address);
    const AddressSaveResult result = book->Save(edited);
    ASSERT_TRUE(result.saved) << result.message.toStdString();

    // A separate pool on the same folder and server reads the row from the database rather than
    // from the book's in-memory copy.
    TCustomerAddressPool pool(folder.path(), {}, server);
    TCustomerAddress* read = pool.Get(QStringLiteral("L1"), false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->crby, QStringLiteral("ANNA"));
    // Save fills in the creator and a positive change stamp itself; the editor sets neither.
    EXPECT_GT(read->ch, 0);
    // Both stamps are replaced by fixed values, so the comparison covers only what the editor
    // filled in.
    read->cr = read->ch = 46000.5;  // the stamps of the golden file
    read->BuildXML(true);
    EXPECT_EQ(read->OutBuffer(), ReadAll(AddressGoldenFile("address_book_full.xml")));
}

// The name labels the SCOPED_TRACE, change spoils one field of a fresh address, and message is the
// exact text Save must return.
struct RefusedCase {
    const char* name;
    void (*change)(TCustomerAddress&);
    const char* message;
};

TEST_P(AddressBookTest, RefusedAddressesAreNotWrittenAndSayWhyInGerman) {
    // This supplier takes L1, which gives the duplicate case a number to collide with and sets the
    // row count every refusal must leave unchanged at 1.
    AddSupplier(QStringLiteral("Erster Lieferant"));
    const RefusedCase cases[] = {
        {"empty display text", [](TCustomerAddress& a) { a.displaytxt = QStringLiteral("  "); },
         "Bitte geben Sie einen Anzeigetext ein."},
        {"duplicate number", [](TCustomerAddress& a) { a.id = QStringLiteral("L1"); },
         "Die Adressnummer \"L1\" ist bereits vergeben."},
        {"IBAN failing its check",
         [](TCustomerAddress& a) {
             auto way = std::make_unique<TPaymentWay>();
             // This IBAN differs from the valid one in AValidIbanWithBlanks only in its last
             // digit; the expected message shows it with the blanks removed.
             way->iban = QStringLiteral("DE89 3704 0044 0532 0130 01");
             a.zahlungswege.Add(std::move(way));
         },
         "IBAN-Nummer ist nicht gueltig. DE89370400440532013001"},
        {"BIC of the wrong form",
         [](TCustomerAddress& a) {
             auto way = std::make_unique<TPaymentWay>();
             // Only the BIC is set here, so the IBAN check has nothing to refuse and only the BIC
             // form check can fail.
             way->bic = QStringLiteral("COBA12");
             a.zahlungswege.Add(std::move(way));
         },
         "Die BIC \"COBA12\" hat nicht die Form einer BIC (8 oder 11 Buchstaben und Ziffern)."},
        {"number too long", [](TCustomerAddress& a) { a.id = QString(21, QLatin1Char('9')); },
         "\"Adressnummer\" darf hoechstens 20 Zeichen lang sein."},
        {"forward to itself", [](TCustomerAddress& a) { a.idweiterl = a.id; },
         "Eine Adresse kann nicht auf sich selbst weitergeleitet werden."},
        {"forward to nowhere", [](TCustomerAddress& a) { a.idweiterl = QStringLiteral("L99"); },
         "Die Adresse \"L99\" fuer die Weiterleitung gibt es nicht."},
    };
    // Each case starts from a fresh NewAddress, so "forward to itself" copies whatever number
    // NewAddress gave out.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEditedAddress edited;
        book->NewAddress(edited);
        edited.address.displaytxt = QStringLiteral("Zweiter Lieferant");
        c.change(edited.address);
        const AddressSaveResult result = book->Save(edited);
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.message, QString::fromLatin1(c.message));
        // A refused save writes nothing, so only the supplier from the start of the test remains.
        EXPECT_EQ(rowCount(), 1);
        // The address stays new after a refusal, so a corrected retry is still an insert.
        EXPECT_TRUE(edited.IsNew());
    }
}

TEST_P(AddressBookTest, AValidIbanWithBlanksIsStoredWithoutThem) {
    // The supplier gets no town and an IBAN written with blanks.
    const QString id =
        AddSupplier(QStringLiteral("Bank AG"), {}, QStringLiteral("DE89 3704 0044 0532 0130 00"));
    TEditedAddress read;
    ASSERT_TRUE(book->Load(id, read));
    ASSERT_EQ(read.address.zahlungswege.Count(), 1);
    EXPECT_EQ(read.address.zahlungswege[0].iban, QStringLiteral("DE89370400440532013000"));
}

TEST_P(AddressBookTest, NewNumbersFollowTheHighestNumberOfThePrefix) {
    // Worked example: among L10030, LX99999 and K99999, only L10030 counts for prefix L. LX99999
    // has a letter after the L, and K99999 has another prefix, so neither may raise the result
    // above L10031.
    TDBAdress& table = book->Table();
    kwm::test::InsertSupplierAddress(table, QStringLiteral("L10030"), QStringLiteral("A"), {});
    kwm::test::InsertSupplierAddress(table, QStringLiteral("LX99999"), QStringLiteral("B"), {});
    kwm::test::InsertSupplierAddress(table, QStringLiteral("K99999"), QStringLiteral("C"), {});
    EXPECT_EQ(book->NextNumber(), QStringLiteral("L10031"));
}

TEST_P(AddressBookTest, ASaveOfAnotherWorkstationSinceLoadingIsReportedAsConflict) {
    const QString id = AddSupplier(QStringLiteral("Alt GmbH"));
    TEditedAddress mine;
    ASSERT_TRUE(book->Load(id, mine));
    // The saver process changes the display text of the same row after this book loaded it, and it
    // must exit with 0.
    ASSERT_EQ(QProcess::execute(QStringLiteral(KWM_ADDRESS_SAVER),
                                {folder.path(), id, QStringLiteral("Von nebenan GmbH"), server}),
              0);
    mine.address.displaytxt = QStringLiteral("Meine GmbH");
    const AddressSaveResult result = book->Save(mine);
    EXPECT_FALSE(result.saved);
    // The refusal names the other user and then the date of their save, so only its start is
    // fixed.
    EXPECT_TRUE(result.message.startsWith(
        QStringLiteral("Die Adresse \"L1\" wurde inzwischen von BERT am ")))
        << result.message.toStdString();
    TEditedAddress stored;
    ASSERT_TRUE(book->Load(id, stored));
    // The other workstation's text survives, so the conflicting save overwrote nothing.
    EXPECT_EQ(stored.address.displaytxt, QStringLiteral("Von nebenan GmbH"));
}

TEST_P(AddressBookFileTest, WhileAnotherWorkstationHoldsTheAddressLockNothingIsWritten) {
    // The holder process takes LOCKDB.SRW in the test folder and keeps it until release;
    // waitLocked returns once it holds the lock.
    kwm::test::HolderProcess holder({QStringLiteral("lockdb"),
                                     folder.file(QStringLiteral("LOCKDB.SRW")),
                                     QStringLiteral("BERT"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    // The recording UI cancels the lock wait (argument 2), so Save returns the lock message
    // instead of waiting for the holder.
    ui.cancelWaitAfter(2);
    TEditedAddress edited;
    book->NewAddress(edited);
    edited.address.displaytxt = QStringLiteral("Neu AG");
    const AddressSaveResult refused = book->Save(edited);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.message,
              QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."));
    // No supplier was added in this test, so any row here would come from the refused save.
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(edited.IsNew());
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    // Once the holder has exited, the same TEditedAddress saves, which shows that the refusal left
    // it usable.
    EXPECT_TRUE(book->Save(edited).saved) << "the same address once the lock is free";
}

TEST_P(AddressBookTest, TheSearchFindsRowsOfOtherProgramsByNumberNameTownAndIban) {
    AddSupplier(QStringLiteral("Mueller Bau"), QStringLiteral("Koeln"),
                QStringLiteral("DE89370400440532013000"));
    AddSupplier(QStringLiteral("Schmidt Holz"), QStringLiteral("Bonn"));
    // This row is written past the book, so its town Aachen exists only inside its XML.
    kwm::test::InsertSupplierAddress(
        book->Table(), QStringLiteral("L77"), QStringLiteral("Fremd KG"),
        QStringLiteral("<kundenadr><adr name1=\"Fremd KG\" ort=\"Aachen\" std=\"-1\" aart=\"0\" "
                       "/></kundenadr>"));
    Reopen();  // the list takes up the row written by another program
    const struct {
        const char* text;
        int count;
    } cases[] = {{"", 3},   {"koeln", 1},     {"aachen", 1},    {"DE8937", 1},
                 {"l7", 1}, {"holz bonn", 1}, {"holz koeln", 0}};
    // The cursor is taken once; each SetSearch changes what the same cursor counts.
    TDatabaseCursor& cursor = book->Table().Cursor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        book->Table().SetSearch(QString::fromLatin1(c.text));
        EXPECT_EQ(cursor.RecordCount(), c.count);
    }
}

TEST_P(AddressBookTest, TheExchangeFileHoldsTheChosenAddressForTheInvoiceBook) {
    const QString id = AddSupplier(QStringLiteral("Mueller Bau"), QStringLiteral("Koeln"),
                                   QStringLiteral("DE89370400440532013000"));
    TEditedAddress chosen;
    ASSERT_TRUE(book->Load(id, chosen));
    const QString exchange = folder.file(QStringLiteral("$1XXX.$$$"));
    // WriteExchangeFile returns an empty string on success and otherwise the problem text.
    ASSERT_EQ(WriteExchangeFile(exchange, chosen.address), QString());
    const auto handed = TKWM00207Helper::TakeFirstAddress(exchange);
    ASSERT_NE(handed, nullptr);
    // The full XML of the address handed over must equal the chosen one field for field.
    EXPECT_EQ(handed->GetXML(true), chosen.address.GetXML(true));
    // TakeFirstAddress deletes the exchange file after reading it.
    EXPECT_FALSE(QFile::exists(exchange));
}

TEST_P(AddressBookTest, AnExchangeFileOutsideThePrivateTemporaryFolderIsRefused) {
    const QString privateDir = PrivateTempDir();
    // A file directly inside the private temporary folder yields no problem text.
    EXPECT_EQ(ExchangeFileProblem(privateDir + QStringLiteral("$1X2.$$$"), privateDir), QString());
    for (const QString& outside :
         {folder.file(QStringLiteral("$1X2.$$$")), privateDir + QStringLiteral("../$1X2.$$$"),
          QStringLiteral("/etc/passwd")}) {
        SCOPED_TRACE(outside.toStdString());
        EXPECT_TRUE(ExchangeFileProblem(outside, privateDir)
                        .startsWith(QStringLiteral("Die Austauschdatei \"")));
    }
}

}  // namespace
