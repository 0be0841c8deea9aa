/*
 * Checks the address table TDBAdress and the cache TCustomerAddressPool in a SQLite address
 * folder. The AddressTable fixture opens the table in ADRESSEN/ through writer when it is
 * constructed, so the file exists before any pool opens it. addRow inserts rows with fixed stamps,
 * users and flag text. SetUp installs a Qt message handler that collects every logged line in a
 * static list until TearDown restores the previous handler. Tests compare what LoadAddress, Get,
 * IdentifierList, SelectionList and AddressSelectionSql return with these rows, and check the
 * RecordingUserInterface for dialog messages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "AddressTestData.h"
#include "address/AddressPool.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::AddressGoldenFile;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

// An address folder with its table, rows written as the address program writes them.
class AddressTable : public ::testing::Test {
protected:
    AddressTable() {
        writer.OpenTables(dir(), false, false);
        // EXPECT rather than ASSERT: a failed open is reported and the test body still runs.
        EXPECT_TRUE(writer.Opened);
    }
    // The trailing slash is part of the folder string handed to OpenTables and the pools.
    QString dir() const { return folder.file(QStringLiteral("ADRESSEN/")); }
    void addRow(const QString& id, const QString& group, const QString& forward = {},
                const QString& xml = QStringLiteral("<kundenadr/>")) {
        auto insert = writer.Database->prepare(QStringLiteral(
            "INSERT INTO ADDRESS (ID, DISPLAYTXT, ADDRGRP, CREATED, CREATEDBY, CHANGED, CHANGEDBY, "
            "IDFORWARD, WV, WVTXT, WVUSER, XMLDATA, CHARACT) "
            "VALUES (?, ?, ?, 45000.5, 'ANNA', 45100.25, 'BERT', ?, 45200, 'Termin', 'CARL', ?, "
            "?)"));
        // Bind indices 1 to 6 fill the six placeholders in the order they appear in VALUES.
        insert.bind(1, id).bind(2, QStringLiteral("Anzeige ") + id).bind(3, group).bind(4, forward);
        // CHARACT holds two flags separated by CRLF, which Flags() returns as two entries.
        insert.bind(5, xml).bind(6, QStringLiteral("Kz1\r\nKz2"));
        insert.exec();
    }
    // The diagnostic lines written since the test began.
    QStringList informationLines() const { return logged; }

    // The handler must be static because qInstallMessageHandler takes a plain function pointer. It
    // ignores the message type and context, so every line is recorded, whatever its level.
    static void capture(QtMsgType, const QMessageLogContext&, const QString& line) {
        logged << line;
    }
    void SetUp() override {
        // The list is static and shared by all tests, so it is cleared before each one.
        logged.clear();
        previousHandler = qInstallMessageHandler(&AddressTable::capture);
    }
    void TearDown() override { qInstallMessageHandler(previousHandler); }

    static inline QStringList logged;
    QtMessageHandler previousHandler = nullptr;
    RecordingUserInterface ui;
    TestFolder folder;
    TDBAdress writer;
};

TEST_F(AddressTable, IsCreatedWithItsColumnsAndUniqueIndex) {
    // SQLite keeps the CREATE INDEX text in sqlite_schema, so UNIQUE and the index name can be
    // checked in it.
    auto index = writer.Database->prepare(QStringLiteral(
        "SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'ADDRESS'"));
    ASSERT_TRUE(index.step());
    EXPECT_TRUE(index.columnText(0).contains(QLatin1String("UNIQUE")))
        << index.columnText(0).toStdString();
    EXPECT_TRUE(index.columnText(0).contains(QLatin1String("ADDRESSID")));
    EXPECT_EQ(writer.Tables[0]->IndexName, QStringLiteral("ADDRESSID"));
    QStringList columns;
    auto info =
        writer.Database->prepare(QStringLiteral("SELECT name FROM pragma_table_info('ADDRESS')"));
    while (info.step()) columns << info.columnText(0);
    EXPECT_EQ(columns, QStringList({"ID", "DISPLAYTXT", "ADDRGRP", "CREATED", "CREATEDBY",
                                    "CHANGED", "CHANGEDBY", "IDFORWARD", "WV", "WVTXT", "WVUSER",
                                    "XMLDATA", "CHARACT"}));
}

TEST_F(AddressTable, LoadingTakesTheXmlAndLetsTheColumnsWin) {
    // The XML disagrees with the columns on id, group, creator, resubmission text and flags;
    // ustidnr and zinfo exist only in the XML.
    QString xml = QStringLiteral(
        "<kundenadr id=\"FALSCH\" addrgrp=\"XML\" crby=\"XML\" wvtxt=\"XML\" "
        "ustidnr=\"DE1\"><zinfo>aus XML</zinfo><kz>XML</kz></kundenadr>");
    addRow(QStringLiteral("L1"), QStringLiteral("LIEF"), {}, xml);
    TCustomerAddress address;
    ASSERT_TRUE(writer.LoadAddress(QStringLiteral("L1"), address));
    EXPECT_EQ(address.id, QStringLiteral("L1"));
    EXPECT_EQ(address.addrgrp, QStringLiteral("LIEF"));
    EXPECT_EQ(address.cr, 45000.5);
    EXPECT_EQ(address.crby, QStringLiteral("ANNA"));
    EXPECT_EQ(address.ch, 45100.25);
    EXPECT_EQ(address.chby, QStringLiteral("BERT"));
    EXPECT_EQ(address.displaytxt, QStringLiteral("Anzeige L1"));
    // The flags come from the CHARACT column, not from the kz element.
    EXPECT_EQ(address.Flags(), QStringList({QStringLiteral("Kz1"), QStringLiteral("Kz2")}));
    EXPECT_EQ(address.wv, 45200);
    EXPECT_EQ(address.wvtxt, QStringLiteral("Termin"));
    EXPECT_EQ(address.wvuser, QStringLiteral("CARL"));
    EXPECT_EQ(address.ustidnr, QStringLiteral("DE1"));
    EXPECT_EQ(address.zinfo, QStringLiteral("aus XML"));
    // The lookup compares ids case-sensitively, so "l1" finds no row.
    EXPECT_FALSE(writer.LoadAddress(QStringLiteral("l1"), address));
}

TEST_F(AddressTable, ADamagedXmlGivesWhatCouldBeReadAndAProtocolEntry) {
    addRow(QStringLiteral("L1"), QStringLiteral("LIEF"), {},
           QStringLiteral("<kundenadr ustidnr=\"DE1\"><zinfo>Teil</zinfo><kontakte><kontakt"));
    TCustomerAddressPool pool(dir());
    TCustomerAddress* address = pool.Get(QStringLiteral("L1"), false);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->ustidnr, QStringLiteral("DE1"));
    EXPECT_EQ(address->zinfo, QStringLiteral("Teil"));
    EXPECT_EQ(address->displaytxt, QStringLiteral("Anzeige L1"));
    // The damaged XML raises exactly one dialog message.
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(AddressTable, ThePoolKeepsAddressesAndReloadsOnRequest) {
    addRow(QStringLiteral("L1"), QStringLiteral("LIEF"));
    TCustomerAddressPool pool(dir());
    TCustomerAddress* first = pool.Get(QStringLiteral("L1"), false);
    ASSERT_NE(first, nullptr);
    writer.Database->exec(QStringLiteral("UPDATE ADDRESS SET DISPLAYTXT = 'Neu'"));
    // Get with false returns the cached object without reading the row again, so the new text is
    // not seen yet.
    EXPECT_EQ(pool.Get(QStringLiteral("L1"), false), first);
    EXPECT_EQ(first->displaytxt, QStringLiteral("Anzeige L1"));
    // Get with true reloads into the same object, and the pointer the caller holds stays valid.
    EXPECT_EQ(pool.Get(QStringLiteral("L1"), true), first);
    EXPECT_EQ(first->displaytxt, QStringLiteral("Neu"));
    writer.Database->exec(QStringLiteral("DELETE FROM ADDRESS"));
    EXPECT_EQ(pool.Get(QStringLiteral("L1"), true), nullptr);
    // After a reload finds no row, the cache entry is gone as well, so a later Get without reload
    // also gives nullptr.
    EXPECT_EQ(pool.Get(QStringLiteral("L1"), false), nullptr);
    EXPECT_EQ(pool.Get(QStringLiteral("L9"), false), nullptr);
    // A missing row is not an error: no message is shown.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AddressTable, AForwardedAddressYieldsItsTargetWithOneLinePerForward) {
    addRow(QStringLiteral("A"), QStringLiteral("LIEF"), QStringLiteral("B"));
    addRow(QStringLiteral("B"), QStringLiteral("LIEF"), QStringLiteral("C"));
    addRow(QStringLiteral("C"), QStringLiteral("LIEF"));
    TCustomerAddressPool pool(dir());
    TCustomerAddress* address = pool.Get(QStringLiteral("A"), false);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->id, QStringLiteral("C"));
    // Worked example: A to B to C logs one INFO line for each hop (two here) and returns C.
    EXPECT_EQ(
        informationLines(),
        QStringList({QStringLiteral("          INFO    Die Adresse \"A\" wird auf Adresse \"B\" "
                                    "weitergeleitet."),
                     QStringLiteral("          INFO    Die Adresse \"B\" wird auf Adresse \"C\" "
                                    "weitergeleitet.")}));
    EXPECT_TRUE(ui.messages.empty()) << "forwarding is logged, never shown in a dialog";
}

TEST_F(AddressTable, AForwardingCycleStopsAtTheLastAddressBeforeTheRepeat) {
    addRow(QStringLiteral("A"), QStringLiteral("LIEF"), QStringLiteral("B"));
    addRow(QStringLiteral("B"), QStringLiteral("LIEF"), QStringLiteral("A"));
    addRow(QStringLiteral("S"), QStringLiteral("LIEF"), QStringLiteral("S"));
    TCustomerAddressPool pool(dir());
    TCustomerAddress* address = pool.Get(QStringLiteral("A"), true);
    ASSERT_NE(address, nullptr);
    // Worked example: A forwards to B and B forwards back to A; the pool stops at B and logs only
    // the A-to-B hop. An address that forwards to itself, like S, yields itself.
    EXPECT_EQ(address->id, QStringLiteral("B"));
    EXPECT_EQ(informationLines().size(), 1);
    ASSERT_NE(pool.Get(QStringLiteral("S"), false), nullptr);
    EXPECT_EQ(pool.Get(QStringLiteral("S"), false)->id, QStringLiteral("S"));
}

TEST_F(AddressTable, AForwardToAMissingAddressYieldsNone) {
    addRow(QStringLiteral("A"), QStringLiteral("LIEF"), QStringLiteral("WEG"));
    TCustomerAddressPool pool(dir());
    EXPECT_EQ(pool.Get(QStringLiteral("A"), false), nullptr);
    // A forward to a missing address gives nullptr, but the forward line is still logged.
    EXPECT_EQ(informationLines().size(), 1);
}

TEST(AddressPool, AnEmptyIdentifierTouchesNoTable) {
    TestFolder folder;
    const QString dir = folder.file(QStringLiteral("ADRESSEN"));
    TCustomerAddressPool pool(dir);
    EXPECT_EQ(pool.Get(QString(), false), nullptr);
    EXPECT_EQ(pool.Get(QString(), true), nullptr);
    // An empty id returns before the folder is touched, so not even the folder is created.
    EXPECT_FALSE(QFileInfo::exists(dir));
}

TEST(AddressPool, AMissingTableOrAFolderThatCannotBeMadeGivesNoAddress) {
    RecordingUserInterface ui;
    TestFolder folder;
    TCustomerAddressPool withoutTable(folder.file(QStringLiteral("NEU")));
    EXPECT_EQ(withoutTable.Get(QStringLiteral("L1"), false), nullptr);
    // A folder without a table gives no address and no message.
    EXPECT_TRUE(ui.messages.empty());

    // A file named DATEI blocks the folder path, so ADRESSEN cannot be created below it.
    const QString blocked = folder.write(QStringLiteral("DATEI"), "kein Ordner");
    QStringList reported;
    TCustomerAddressPool unreachable(
        blocked + QStringLiteral("/ADRESSEN"),
        [&](const std::exception*, const QString& text) { reported << text; });
    EXPECT_EQ(unreachable.Get(QStringLiteral("L1"), false), nullptr);
    EXPECT_EQ(unreachable.Database(), nullptr);
    // The error callback receives "TDBAdress.OpenTables" as its text, and Database() stays null.
    EXPECT_EQ(reported.value(0), QStringLiteral("TDBAdress.OpenTables"));
    TDoubleStringListObjectList pairs;
    TDBAdress closed;
    // A TDBAdress that was never opened answers SelectionList with -1.
    EXPECT_EQ(closed.SelectionList(QString(), QString(), pairs), -1);
}

TEST_F(AddressTable, SelectionListsFollowPrefixAndGroupExactly) {
    // The ids and groups hold a quote, %, _ and *, which a LIKE or a pasted-in string would handle
    // differently from an exact comparison.
    const std::pair<const char*, const char*> rows[] = {
        {"L100", "LIEF"}, {"L200", "KUND"}, {"K300", "LIEF"}, {"l400", "LIEF"}, {"O'1", "LI'EF"},
        {"O%2", "LIEF"},  {"O_3", "LIEF"},  {"O*4", "LIEF"},  {"OX5", "LI%"}};
    for (const auto& [id, group] : rows) addRow(QLatin1String(id), QLatin1String(group));
    const struct {
        const char* prefix;
        const char* group;
        const char* where;  // the condition part of the statement
        QStringList ids;
    } cases[] = {
        {"", "", "", {"L100", "L200", "K300", "l400", "O'1", "O%2", "O_3", "O*4", "OX5"}},
        {" L ", "", " WHERE (substr(ID, 1, length(?1)) = ?1)", {"L100", "L200"}},
        {"", "LIEF", " WHERE (ADDRGRP = ?2)", {"L100", "K300", "l400", "O%2", "O_3", "O*4"}},
        {"L", "LIEF", " WHERE (substr(ID, 1, length(?1)) = ?1) AND (ADDRGRP = ?2)", {"L100"}},
        {"O'", "", " WHERE (substr(ID, 1, length(?1)) = ?1)", {"O'1"}},
        {"", "LI'EF", " WHERE (ADDRGRP = ?2)", {"O'1"}},
        {"O%", "", " WHERE (substr(ID, 1, length(?1)) = ?1)", {"O%2"}},
        {"O_", "", " WHERE (substr(ID, 1, length(?1)) = ?1)", {"O_3"}},
        {"O*", "", " WHERE (substr(ID, 1, length(?1)) = ?1)", {"O*4"}},
        {"", "LI%", " WHERE (ADDRGRP = ?2)", {"OX5"}},
        {"' OR '1'='1", "", " WHERE (substr(ID, 1, length(?1)) = ?1)", {}},
    };
    for (const auto& c : cases) {
        const QString prefix = QString::fromLatin1(c.prefix).trimmed();
        const QString group = QString::fromLatin1(c.group);
        // The SQL uses ?1 for the prefix and ?2 for the group, so values never go into the
        // statement text.
        EXPECT_EQ(AddressSelectionSql(QStringLiteral("ID"), prefix, group),
                  QStringLiteral("SELECT ID FROM ADDRESS") + QLatin1String(c.where))
            << c.prefix << "|" << c.group;
        QStringList expected = c.ids;
        // The order in which the rows come back is not fixed, so both sides are sorted before the
        // comparison.
        expected.sort();
        QStringList ids;
        // IdentifierList and SelectionList get the untrimmed prefix, so they must trim it
        // themselves to match the trimmed SQL.
        EXPECT_EQ(writer.IdentifierList(QLatin1String(c.prefix), group, ids), 0);
        ids.sort();
        EXPECT_EQ(ids, expected) << c.prefix << "|" << c.group;
        TDoubleStringListObjectList pairs;
        EXPECT_EQ(writer.SelectionList(QLatin1String(c.prefix), group, pairs), 0);
        QStringList pairIds;
        for (const auto& pair : pairs) {
            // In each pair, Key is the display text and Value is the id.
            EXPECT_EQ(pair->Key, QStringLiteral("Anzeige ") + pair->Value);
            pairIds << pair->Value;
        }
        pairIds.sort();
        EXPECT_EQ(pairIds, expected) << c.prefix << "|" << c.group;
    }
}

}  // namespace
