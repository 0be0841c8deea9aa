/*
 * Checks that TCustomerAddress and TCustomerAddressList turn XML into fields and back without
 * loss. Golden files are loaded, rebuilt in full or database form and compared byte for byte; the
 * full file, reduced to database form, must equal the database file. Other tests cover the parts
 * an empty address always writes, the rejection of an out-of-range VAT display mode, a truncated
 * document that keeps what was read and raises one message, and a list holding two addresses.
 */
#include <gtest/gtest.h>

#include "AddressTestData.h"
#include "address/CustomerAddress.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::AddressGoldenFile;
using kwm::test::ReadAll;
using kwm::test::RecordingUserInterface;

namespace {

// BuildXML fills the output buffer that OutBuffer returns, so the two calls must come in this
// order.
QByteArray built(TDBXMLCoreObject& record, bool full) {
    record.BuildXML(full);
    return record.OutBuffer();
}

TEST(CustomerAddress, GoldenFilesAreReadAndWrittenBackByteForByte) {
    RecordingUserInterface ui;
    const struct {
        const char* file;
        bool full;
    } cases[] = {{"address_full.xml", true}, {"address_database.xml", false}};
    for (const auto& c : cases) {
        TCustomerAddress address;
        address.LoadFromFile(AddressGoldenFile(c.file));
        EXPECT_FALSE(address.HasError()) << c.file;
        EXPECT_EQ(built(address, c.full), ReadAll(AddressGoldenFile(c.file))) << c.file;
    }
    TCustomerAddress fromFull;
    fromFull.LoadFromFile(AddressGoldenFile("address_full.xml"));
    // The database form written from the full file drops the full-only parts and must match the
    // database golden file exactly.
    EXPECT_EQ(built(fromFull, false), ReadAll(AddressGoldenFile("address_database.xml")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(CustomerAddress, ReadsEveryPartOfTheFullForm) {
    TCustomerAddress a;
    a.LoadFromFile(AddressGoldenFile("address_full.xml"));
    EXPECT_EQ(a.id, QStringLiteral("L4711"));
    EXPECT_EQ(a.cr, 45292.5);
    EXPECT_EQ(a.ch, 45300.25);
    EXPECT_EQ(a.idweiterl, QStringLiteral("L4712"));
    EXPECT_EQ(a.wvtxt, QStringLiteral("Anrufen & fragen"));
    EXPECT_EQ(a.mwstausw, 2);
    EXPECT_TRUE(a.paragr13b);
    EXPECT_FALSE(a.paragr14b);
    EXPECT_EQ(a.mahntyp, 3);
    ASSERT_EQ(a.anschriften.Count(), 2);
    EXPECT_EQ(a.anschriften[1].name1, QStringLiteral("Lager \"Nord\""));
    EXPECT_EQ(a.anschriften[1].aart, QStringLiteral("2"));
    EXPECT_EQ(a.info, QStringLiteral("Lieferant seit 1999\r\nzuverlaessig"));
    EXPECT_EQ(a.debitorbonitaet, QStringLiteral("gut"));
    EXPECT_TRUE(a.alarm);
    EXPECT_EQ(a.alarmtext, QStringLiteral("Nur Vorkasse!"));
    ASSERT_EQ(a.kontakte.Count(), 2);
    ASSERT_EQ(a.kontakte[0].data.Count(), 2);
    EXPECT_EQ(a.kontakte[0].data[1].cdvalue, QStringLiteral("hans@example.com"));
    ASSERT_EQ(a.zahlungswege.Count(), 1);
    EXPECT_EQ(a.zahlungswege[0].c, QStringLiteral("Hauptkonto"));
    EXPECT_EQ(a.zahlungswege[0].iban, QStringLiteral("DE89370400440532013000"));
    ASSERT_EQ(a.zahlungsbedingungen.Count(), 2);
    EXPECT_EQ(a.zahlungsbedingungen[0].percent, 2.5);
    EXPECT_EQ(a.zahlungsbedingungen[1].daysPerWeek, 5);
    ASSERT_EQ(a.designobjekte.Count(), 2);
    EXPECT_EQ(a.designobjekte[1].name, QStringLiteral("Logo"));
    EXPECT_EQ(a.Flags(),
              QStringList({QStringLiteral("Stammlieferant"), QStringLiteral("Rahmenvertrag")}));
}

TEST(CustomerAddress, AnEmptyAddressWritesOnlyTheAlwaysPresentParts) {
    TCustomerAddress address;
    EXPECT_EQ(address.GetXML(false),
              QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                             "<kundenadr>\r\n<alarm val=\"0\"></alarm>\r\n"
                                             "<zinfo></zinfo>\r\n</kundenadr>\r\n"));
    // The full form also writes the resubmission attributes when they are empty.
    EXPECT_TRUE(address.GetXML(true).contains(
        QStringLiteral("<kundenadr wv=\"\" wvtxt=\"\" wvuser=\"\">")));
}

TEST(CustomerAddress, AVatDisplayModeOutsideZeroToTwoIsNotTakenOver) {
    // Both 3 and -1 lie outside 0 to 2, so the field keeps its default of 0.
    for (const char* mode : {"3", "-1"}) {
        TCustomerAddress address;
        address.LoadFromString(
            QStringLiteral("<kundenadr mwstausw=\"%1\"/>").arg(QLatin1String(mode)));
        EXPECT_EQ(address.mwstausw, 0) << mode;
    }
}

TEST(CustomerAddress, ADamagedDocumentKeepsWhatWasReadAndIsReported) {
    RecordingUserInterface ui;
    QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(
                               ReadAll(AddressGoldenFile("address_full.xml")).constData()),
                           ReadAll(AddressGoldenFile("address_full.xml")).size() / 2);
    // Cutting 20 characters past the start of kontakte makes the document break inside the
    // contacts, after id, addresses and zinfo have been read.
    text.truncate(text.indexOf(QLatin1String("<kontakte>")) + 20);
    TCustomerAddress address;
    EXPECT_FALSE(address.LoadFromString(text));
    EXPECT_TRUE(address.HasError());
    EXPECT_EQ(address.id, QStringLiteral("L4711"));
    EXPECT_EQ(address.anschriften.Count(), 2);
    // The angle brackets in zinfo arrive unescaped.
    EXPECT_EQ(address.zinfo, QStringLiteral("Zusatz <wichtig>"));
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(CustomerAddressList, WritesAndReadsSeveralAddresses) {
    TCustomerAddressList list;
    for (const char* id : {"A1", "B2"}) {
        auto address = std::make_unique<TCustomerAddress>();
        address->id = QLatin1String(id);
        address->zinfo = QStringLiteral("zu ") + QLatin1String(id);
        list.Addresses.Add(std::move(address));
    }
    const QString xml = list.GetXML(true);
    // The list writes a kundenadressen root that wraps one kundenadr element per address.
    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n<kundenadressen>\r\n<kundenadr id=\"A1\"")));
    TCustomerAddressList read;
    EXPECT_TRUE(read.LoadFromString(xml));
    ASSERT_EQ(read.Addresses.Count(), 2);
    EXPECT_EQ(read.Addresses[1].id, QStringLiteral("B2"));
    EXPECT_EQ(read.Addresses[1].zinfo, QStringLiteral("zu B2"));
    // Writing the list that was read back gives the same text again.
    EXPECT_EQ(read.GetXML(true), xml);
}

}  // namespace
