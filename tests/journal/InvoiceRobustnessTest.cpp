/*
 * Fuzzes and stresses the invoice record's loaders. AllLoaders runs one UTF-16 document through
 * the string, stream, partial-stream and file loaders and counts the failures they report. Each
 * failure must name a line and column, and afterwards the item must write both of its XML forms so
 * that they load again. The first test feeds randomly mutated copies of two golden files. The
 * second feeds evenly spaced prefixes of one file and requires all four loaders to fail on each.
 * The third loads hand-built documents with deep nesting, entity expansion, external entities and
 * very large content.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>
#include <random>

#include "InvoiceTestData.h"
#include "journal/InvoiceItem.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;

namespace {

// Feeds one document to every loader of the invoice record and checks that a
// failure is reported with its position and that whatever was read writes a
// document that reads back without error.
class AllLoaders {
public:
    // The bytes are read as host-order UTF-16. An odd byte count drops the last byte from the
    // string form, while the stream and file loaders still see every byte.
    void load(const QByteArray& utf16Bytes) {
        const QString text(reinterpret_cast<const QChar*>(utf16Bytes.constData()),
                           utf16Bytes.size() / 2);
        checkAfter([&](TERechnungsjournalItem& item) { item.LoadFromString(text); });
        QBuffer buffer;
        buffer.setData(utf16Bytes);
        buffer.open(QIODevice::ReadOnly);
        checkAfter([&](TERechnungsjournalItem& item) { item.LoadFromStream(&buffer); });
        // The stream loader has read the buffer to its end, so it is rewound before the partial
        // loader gets the same bytes and their full length.
        buffer.seek(0);
        checkAfter([&](TERechnungsjournalItem& item) {
            item.LoadFromStreamPart(&buffer, utf16Bytes.size());
        });
        // Every call writes the same file name into one folder, which lasts as long as the object.
        const QString file = folder_.write(QStringLiteral("mutant.xml"), utf16Bytes);
        checkAfter([&](TERechnungsjournalItem& item) { item.LoadFromFile(file); });
    }
    int failures = 0;

private:
    template <class Load>
    void checkAfter(Load&& loadInto) {
        // A failure text must carry the position as Line and Column, followed on the next line by
        // the class name. The pattern is static, so it is compiled once for all calls.
        static const QRegularExpression position(
            QStringLiteral(R"( Line \d+ Column \d+\nTERechnungsjournalItem )"));
        TERechnungsjournalItem item;
        loadInto(item);
        if (item.HasError()) {
            ++failures;
            ASSERT_TRUE(position.match(item.ErrorText()).hasMatch())
                << item.ErrorText().toStdString();
        }
        // Even after a failed load, whatever the item kept must produce both XML forms, and a
        // fresh item must read each of them without error.
        for (bool full : {false, true}) {
            TERechnungsjournalItem again;
            ASSERT_TRUE(again.LoadFromString(item.GetXML(full)))
                << again.ErrorText().toStdString() << item.GetXML(full).toStdString();
        }
    }

    test::TestFolder folder_;
};

QByteArray utf16le(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray mutate(QByteArray bytes, std::mt19937& random) {
    static const char* const pieces[] = {"<",   ">",    "&",         "\"",          "'",
                                         "/>",  "</",   "&amp;",     "&#0;",        "&#x1F600;",
                                         "]]>", "<!--", "<![CDATA[", "<kz>",        "<rgref>",
                                         "=",   "\r\n", "\xC3\xA4",  "<!DOCTYPE e>"};
    auto pick = [&](qsizetype bound) {
        // Draws a value from 0 to bound inclusive: a bound of 3 gives 0, 1, 2 or 3.
        return static_cast<qsizetype>(random() % static_cast<unsigned>(bound + 1));
    };
    // Makes one to four edits; the loop also stops once a truncation or removal has emptied the
    // array.
    const int operations = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < operations && !bytes.isEmpty(); ++i) {
        switch (random() % 5) {
            case 0:
                // Truncation may leave an odd byte count, which cuts the last UTF-16 unit in half.
                bytes.truncate(pick(bytes.size()));
                break;
            case 1:
                bytes[pick(bytes.size() - 1)] = static_cast<char>(random());
                break;
            case 2: {
                const QString piece = QString::fromUtf8(pieces[random() % std::size(pieces)]);
                // The piece is converted to UTF-16 and inserted at an even byte offset, so the
                // units after it stay aligned.
                bytes.insert(pick(bytes.size() / 2) * 2, utf16le(piece));
                break;
            }
            case 3: {
                const qsizetype from = pick(bytes.size());
                // Removal may start at an odd offset, which shifts every later byte out of UTF-16
                // alignment.
                bytes.remove(from, pick(bytes.size() - from));
                break;
            }
            default: {
                const qsizetype from = pick(bytes.size() / 2) * 2;
                // Copies up to 400 units starting at an even offset; mid stops at the end of the
                // array, so the span may be shorter.
                const QByteArray span = bytes.mid(from, pick(400) * 2);
                bytes.insert(pick(bytes.size() / 2) * 2, span);
                break;
            }
        }
    }
    return bytes;
}

TEST(InvoiceRobustness, mutatedDocumentsNeverCrashOrThrow) {
    test::RecordingUserInterface ui;
    AllLoaders loaders;
    // The fixed seed makes every run feed the same mutated documents.
    std::mt19937 random(20240607);
    for (const char* golden : {"invoice_full.xml", "invoice_database.xml"}) {
        const QByteArray seed = test::ReadAll(test::GoldenFile(golden));
        ASSERT_FALSE(seed.isEmpty());
        for (int round = 0; round < 250; ++round) {
            loaders.load(mutate(seed, random));
            // An ASSERT inside checkAfter only leaves that helper, so this check ends the loop at
            // the first fatal failure.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    EXPECT_GT(loaders.failures, 0);  // the mutations do break documents
}

TEST(InvoiceRobustness, everyTruncationReportsAnErrorWithItsPosition) {
    test::RecordingUserInterface ui;
    const QByteArray seed = test::ReadAll(test::GoldenFile("invoice_database.xml"));
    AllLoaders loaders;
    int documents = 0;
    // Lengths run 2, 40, 78 and so on in steps of 38. They are always even, so every prefix ends
    // on a whole UTF-16 unit, and each stops short of the file's end.
    for (qsizetype length = 2; length < seed.size() - 4; length += 38, ++documents) {
        loaders.load(seed.left(length));
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Each cut document fails once per loader, four times in all.
    EXPECT_EQ(loaders.failures, documents * 4);
}

QString wrapped(const QString& body) {
    // Prefixes a byte order mark and a declaration that names UTF-16.
    return QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n") + body;
}

TEST(InvoiceRobustness, hostileDocumentsAreRefusedOrBounded) {
    test::RecordingUserInterface ui;
    test::TestFolder folder;
    const QString secret = folder.write(QStringLiteral("secret.txt"), QByteArray("GEHEIM"));

    QString laughs = QStringLiteral("<!DOCTYPE e [<!ENTITY a0 \"hahahahahahahahahaha\">");
    // Each entity a1 to a11 repeats eight references to the one before. Fully expanded, a11 would
    // be 20 × 8^11 characters, about 172 billion.
    for (int i = 1; i < 12; ++i)
        laughs += QStringLiteral("<!ENTITY a%1 \"%2\">")
                      .arg(i)
                      .arg(QStringLiteral("&a%1;").arg(i - 1).repeated(8));
    laughs += QStringLiteral("]><e><info>&a11;</info></e>");

    struct Case {
        const char* name;
        QString document;
        bool error;
    };
    // Only the deep nesting and the entity expansion must fail. The rest must load, and the two
    // external entities must load without the planted file's text.
    const Case cases[] = {
        {"deep nesting", QStringLiteral("<e>") + QStringLiteral("<kz>").repeated(200000), true},
        {"billion laughs", laughs, true},
        {"external entity",
         QStringLiteral("<!DOCTYPE e [<!ENTITY x SYSTEM \"file://%1\">]><e><info>[&x;]</info></e>")
             .arg(secret),
         false},
        {"external parameter entity",
         QStringLiteral(
             "<!DOCTYPE e [<!ENTITY % p SYSTEM \"file://%1\"> %p;]><e><info>[]</info></e>")
             .arg(secret),
         false},
        {"huge attribute",
         QStringLiteral("<e><dbdata rnr=\"%1\"/></e>").arg(QString(2'000'000, QLatin1Char('x'))),
         false},
        {"huge text",
         QStringLiteral("<e><kz>%1</kz></e>").arg(QStringLiteral("ab&#10;").repeated(200'000)),
         false},
        {"many rows",
         QStringLiteral("<e>%1</e>")
             .arg(QStringLiteral("<mwstbetrag satz=\"1\"/>").repeated(50'000)),
         false},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = utf16le(wrapped(c.document));
        TERechnungsjournalItem item;
        // The string loader's return value must be false exactly for the cases that expect an
        // error.
        EXPECT_EQ(!item.LoadFromString(wrapped(c.document)), c.error) << c.name;
        EXPECT_EQ(item.HasError(), c.error) << c.name;
        EXPECT_FALSE(item.info.contains(QStringLiteral("GEHEIM"))) << c.name;
        // entity expansion stops at the amplification limit (about a megabyte)
        EXPECT_LT(item.info.size(), 2'000'000) << c.name;
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The same item is loaded again from the UTF-16 bytes through a stream, which must reach
        // the same verdict.
        item.LoadFromStream(&buffer);
        EXPECT_EQ(item.HasError(), c.error) << c.name;
    }
    TERechnungsjournalItem rows;
    // Index 6 is the many-rows case; every one of its 50,000 rows must arrive in mwstbetraege.
    rows.LoadFromString(wrapped(cases[6].document));
    EXPECT_EQ(rows.mwstbetraege.Count(), 50'000);
}

}  // namespace
