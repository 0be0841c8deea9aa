/*
 * Checks the journal configuration record. It pins the exact XML text and the UTF-16LE file it
 * saves, reads that file back, tests the spellings its boolean accepts and its empty state when no
 * file exists, and checks the supplier test that combines a number prefix with an address group.
 * Two local helpers cut a document down to its root element and encode text as little-endian
 * UTF-16 for a byte comparison.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "journal/JournalConfig.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::ReadAll;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

// Drops everything before the root element, such as a declaration, so the comparison sees only the
// body.
QString body(const QString& document) {
    return document.mid(document.indexOf(QStringLiteral("<erechnungsjconfig>")));
}

QByteArray utf16le(const QString& text) {
    QByteArray bytes(text.size() * 2, '\0');
    // Converts each code unit to little-endian whatever the host's byte order, the form the saved
    // file is compared against.
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

}  // namespace

TEST(JournalConfig, WritesEveryLineInItsFormatAndReadsItBack) {
    TERechnungsJConfig config;
    config.kz = QStringList{QStringLiteral("Eilig"), QStringLiteral("Prüfen & <Zahlen>")};
    config.gegenkonto = QStringList{QStringLiteral("70000")};
    config.nkn = true;
    config.nk = QStringList{QStringLiteral("ER-")};
    config.praefix = QStringLiteral("L\"");
    config.addrgrp = QStringLiteral("LIEF");
    // Each list is written as its entries, each closed by an escaped CR LF. Empty lists become
    // empty elements, the flag becomes val True, and markup characters in texts become entities.
    const QString expected = QStringLiteral(
        "<erechnungsjconfig>\r\n"
        "  <kz>Eilig&#13;&#10;Prüfen &amp; &lt;Zahlen&gt;&#13;&#10;</kz>\r\n"
        "  <kostenart></kostenart>\r\n"
        "  <gegenkonto>70000&#13;&#10;</gegenkonto>\r\n"
        "  <nkn val=\"True\"/>\r\n"
        "  <status></status>\r\n"
        "  <belegarten></belegarten>\r\n"
        "  <nk>ER-&#13;&#10;</nk>\r\n"
        "  <suppliercfg praefix=\"L&quot;\" addrgrp =\"LIEF\"/>\r\n"
        "</erechnungsjconfig>\r\n");
    const QString document = config.GetXML(true);
    EXPECT_EQ(body(document), expected);

    TestFolder folder;
    const QString file = folder.file(QStringLiteral("CONFIG.XML"));
    config.SaveToFile(file);
    // The saved file must be exactly the document from GetXML(true) in UTF-16LE, with nothing
    // added or left out.
    EXPECT_EQ(ReadAll(file), utf16le(document));
    TERechnungsJConfig read;
    read.LoadFromFile(file);
    EXPECT_FALSE(read.HasError()) << read.ErrorText().toStdString();
    EXPECT_EQ(read.kz, config.kz);
    EXPECT_EQ(read.gegenkonto, config.gegenkonto);
    EXPECT_TRUE(read.kostenart.isEmpty());
    EXPECT_TRUE(read.nkn);
    EXPECT_EQ(read.nk, config.nk);
    EXPECT_EQ(read.praefix, config.praefix);
    EXPECT_EQ(read.addrgrp, QStringLiteral("LIEF"));
}

TEST(JournalConfig, ToleratesItsValueFormsAndStartsEmptyWithoutFile) {
    const struct {
        const char* nkn;
        bool expected;
    } cases[] = {{"-1", true},     {"True", true}, {"tRUE", true},     {"0", false},
                 {"false", false}, {"", false},    {"ja bitte", false}};
    for (const auto& c : cases) {
        TERechnungsJConfig config;
        ASSERT_TRUE(config.LoadFromString(
            QStringLiteral("<erechnungsjconfig><nkn val=\"%1\"/>"
                           "<status>A&#13;&#10;B&#13;&#10;</status></erechnungsjconfig>")
                .arg(QString::fromLatin1(c.nkn))));
        EXPECT_EQ(config.nkn, c.expected) << c.nkn;
        // The status list splits at CR LF, and the trailing separator adds no empty entry.
        EXPECT_EQ(config.status, (QStringList{"A", "B"}));
    }
    RecordingUserInterface ui;
    TestFolder folder;
    TERechnungsJConfig missing;
    // Loading a file that does not exist leaves every list and flag empty and, as checked below,
    // shows no message.
    missing.LoadFromFile(folder.file(QStringLiteral("CONFIG.XML")));
    EXPECT_TRUE(missing.kz.isEmpty() && missing.nk.isEmpty() && !missing.nkn);
    EXPECT_TRUE(missing.praefix.isEmpty() && missing.addrgrp.isEmpty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST(JournalConfig, SupplierCriteria) {
    const struct {
        const char* praefix;
        const char* group;
        const char* number;
        const char* numberGroup;
        bool accepted;
    } cases[] = {
        {"", "", "K-1", "KUNDE", true},        {"L-", "", "L-1", "", true},
        {"L-", "", "l-1", "", false},          {"", "LIEF", "K-1", "LIEF", true},
        {"", "LIEF", "L-1", "KUNDE", false},   {"L-", "LIEF", "L-1", "LIEF", true},
        {"L-", "LIEF", "L-1", "KUNDE", false}, {"L-", "LIEF", "K-1", "LIEF", false},
    };
    for (const auto& c : cases) {
        TERechnungsJConfig config;
        config.praefix = QString::fromLatin1(c.praefix);
        config.addrgrp = QString::fromLatin1(c.group);
        QString message;
        EXPECT_EQ(config.SupplierAccepted(QString::fromLatin1(c.number),
                                          QString::fromLatin1(c.numberGroup), message),
                  c.accepted)
            << c.praefix << "/" << c.group << " " << c.number;
        // Each rejection quotes the address number, the prefix and the group in its message.
        if (!c.accepted) {
            EXPECT_EQ(message,
                      QStringLiteral("Die Adresse \"%1\" entspricht nicht den "
                                     "Auswahlkriterien eines Lieferanten (Nummernkreis "
                                     "\"%2\", Adressgruppe \"%3\").")
                          .arg(QString::fromLatin1(c.number), QString::fromLatin1(c.praefix),
                               QString::fromLatin1(c.group)));
        }
    }
}
