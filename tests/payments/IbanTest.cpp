/*
 * Tests the IBAN country table and CheckIBAN, both on fixed cases and on two tab-separated example
 * files from the shared test folder. TsvRows reads such a file, and WithOneDigitChanged turns each
 * valid example into one that must fail. The table tests pin its size, order and a few whole rows;
 * the CheckIBAN tests cover blanks, length, letter case, unknown countries and check digits.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "payments/Iban.h"
#include "support/TestFolders.h"

namespace kwm {
namespace {

using test::ReadAll;
using test::SharedFile;

// Rows of a tab-separated file without its header and comment lines.
std::vector<QStringList> TsvRows(const QString& relative) {
    // A missing or empty file fails the test here and yields no rows.
    const QByteArray bytes = ReadAll(SharedFile(relative));
    EXPECT_FALSE(bytes.isEmpty()) << relative.toStdString();
    std::vector<QStringList> rows;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Index 0 is the header. Trimming only decides whether a line is blank or a comment, and the
    // fields come from the untrimmed line, so any surrounding whitespace stays in the first and
    // last field.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            rows.push_back(lines.at(i).split(QLatin1Char('\t')));
        }
    }
    return rows;
}

// Walks back from the end to the last digit at index 4 or later, past country code and check
// digits, and adds one modulo 10, so a trailing 0 becomes 1 and a 9 becomes 0. Under the IBAN
// mod-97 check a single changed digit always changes the remainder, so the result must fail; an
// empty result means no digit was found.
QString WithOneDigitChanged(const QString& iban) {
    QString changed = iban;
    const qsizetype last = changed.size() - 1;
    for (qsizetype i = last; i >= 4; --i) {
        if (changed.at(i).isDigit()) {
            changed[i] = QChar(u'0' + (changed.at(i).digitValue() + 1) % 10);
            return changed;
        }
    }
    return {};
}

// The pattern's length without blanks must equal Length, and FindIbanCountry returning this very
// entry shows no earlier entry holds the same code.
TEST(IbanCountryTable, holdsTheSeventyEightCountriesWithConsistentPatterns) {
    const auto& countries = IbanCountries();
    ASSERT_EQ(countries.size(), 78u);
    for (const TIbanCountry& country : countries) {
        SCOPED_TRACE(country.Name.toStdString());
        EXPECT_FALSE(country.Name.isEmpty());
        EXPECT_EQ(country.Code, country.Pattern.left(2));
        EXPECT_EQ(QString(country.Pattern).remove(QLatin1Char(' ')).size(), country.Length);
        EXPECT_EQ(FindIbanCountry(country.Code), &country) << "code listed twice";
    }
    EXPECT_EQ(countries.front().Code, QStringLiteral("AL"));
    EXPECT_EQ(countries.back().Code, QStringLiteral("CY"));
}

// Patterns are compared with their blanks, so the grouping must match too.
TEST(IbanCountryTable, keepsTheTellingRowsWhole) {
    const std::map<QString, std::pair<QString, QString>> rows = {
        {QStringLiteral("DE"),
         {QStringLiteral("Deutschland"), QStringLiteral("DEpp bbbb bbbb kkkk kkkk kk")}},
        {QStringLiteral("AT"),
         {QStringLiteral("Österreich"), QStringLiteral("ATpp bbbb bkkk kkkk kkkk")}},
        {QStringLiteral("IT"),
         {QStringLiteral("Italien"), QStringLiteral("ITpp Kbbb bbss sssk kkkk kkkk kkk")}},
        {QStringLiteral("BE"), {QStringLiteral("Belgien"), QStringLiteral("BEpp bbbk kkkk kkKK")}},
        {QStringLiteral("BG"),
         {QStringLiteral("Bulgarien"), QStringLiteral("BGpp bbbb ssss ddkk kkkk kk")}},
        {QStringLiteral("IS"),
         {QStringLiteral("Island"), QStringLiteral("ISpp bbbb sskk kkkk XXXX XXXX XX")}},
        {QStringLiteral("NO"), {QStringLiteral("Norwegen"), QStringLiteral("NOpp bbbb kkkk kkK")}},
        {QStringLiteral("MT"),
         {QStringLiteral("Malta"), QStringLiteral("MTpp bbbb ssss skkk kkkk kkkk kkkk kkk")}},
    };
    for (const auto& [code, row] : rows) {
        const TIbanCountry* country = FindIbanCountry(code);
        ASSERT_NE(country, nullptr) << code.toStdString();
        EXPECT_EQ(country->Name, row.first);
        EXPECT_EQ(country->Pattern, row.second);
    }
}

// Costa Rican IBANs have 22 characters since 2016.
TEST(IbanCountryTable, knowsTheCurrentCostaRicanLength) {
    // Asserting first keeps the next line from dereferencing null.
    ASSERT_NE(FindIbanCountry(QStringLiteral("CR")), nullptr);
    EXPECT_EQ(FindIbanCountry(QStringLiteral("CR"))->Length, 22);
    EXPECT_TRUE(CheckIBAN(QStringLiteral("CR05 0152 0200 1026 2840 66")));
}

// Blanks are removed anywhere, leading and trailing ones too; every other character counts towards
// the country's length.
TEST(CheckIBAN, decidesTheTypicalCases) {
    const struct {
        const char* iban;
        bool valid;
    } cases[] = {
        {"DE89 3704 0044 0532 0130 00", true},
        {"DE89370400440532013000", true},
        {" DE 8937040044053201 3000 ", true},
        {"DE89 3704 0044 0532 0130 01", false},   // one digit changed
        {"de89 3704 0044 0532 0130 00", false},   // lower-case country code
        {"DE89 3704 0044 0532 0130 0", false},    // 21 characters
        {"DE89 3704 0044 0532 0130 000", false},  // 23 characters
        {"DE89-3704-0044-0532-0130-00", false},   // hyphens count towards the length
        {"DE89 3704 0044-0532 0130 0", false},    // right length, but a hyphen
        {"XX89 3704 0044 0532 0130 00", false},   // country not in the table
        {"", false},
        {"   ", false},
        {"GB29 nwbk 6016 1331 9268 19", false},  // letters are not folded
        {"DE89\t370400440532013000", false},     // only blanks are removed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckIBAN(QString::fromUtf8(c.iban)), c.valid) << c.iban;
    }
}

// Bulgarian IBANs have 22 characters, so a 22-character one reaches the check digits.
TEST(CheckIBAN, letsABulgarianIbanOfTwentyTwoCharactersPassTheLengthStep) {
    EXPECT_TRUE(CheckIBAN(QStringLiteral("BG80 BNBG 9661 1020 3456 78")));
    EXPECT_FALSE(CheckIBAN(QStringLiteral("BG80 BNBG 9661 1020 3456 79")));
    // One character short fails at the length step, before the check digits matter.
    EXPECT_FALSE(CheckIBAN(QStringLiteral("BG80 BNBG 9661 1020 3456 7")));
}

TEST(CheckIBAN, acceptsEveryRegistryExampleOfATableCountryAndRefusesItWithADigitChanged) {
    int checked = 0;
    for (const QStringList& row : TsvRows(QStringLiteral("iban/examples.tsv"))) {
        const QString code = row.value(0);
        const QString iban = row.value(1);
        const TIbanCountry* country = FindIbanCountry(code);
        // Only rows whose country is in the table and whose example has the table's length reach
        // the checks, which the final count pins.
        if (country == nullptr || iban.isEmpty() || iban.size() != country->Length) {
            continue;  // not in the table, or (MA, HK) no example of the table's length
        }
        EXPECT_TRUE(CheckIBAN(iban)) << iban.toStdString();
        const QString changed = WithOneDigitChanged(iban);
        ASSERT_FALSE(changed.isEmpty()) << iban.toStdString();
        EXPECT_FALSE(CheckIBAN(changed)) << changed.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 76);  // every table country but MA and HK
}

// The published documentation examples: "valid" and "invalid" claims hold as
// stated; the others are listed with their reason.
TEST(CheckIBAN, givesTheStatedResultForPublishedDocumentationExamples) {
    // A listed entry overrides what its claim would give; every other row must carry one of the
    // three claims known here, so a new claim in the file fails the test.
    const std::map<QString, bool> notPlainlyStated = {
        // a typo in the library's documentation; its own tests expect invalid
        {QStringLiteral("NL91ABNA0517164300"), false},
        // a printed illustration, not an account
        {QStringLiteral("GB99 RBOS 1234 5612 3456 78"), false},
        // Wikipedia examples: check digits wrong in the source, or country not in the table
        {QStringLiteral("CR99 0000 0000 0000 8888 88"), false},
        {QStringLiteral("IE12 BOFI 9000 0112 3456 78"), false},
        {QStringLiteral("SE87 3000 0000 0101 2345 6789"), false},
        {QStringLiteral("LC14 BOSL 1234 5678 9012 3456 7890 1234"), false},
    };
    for (const QStringList& row : TsvRows(QStringLiteral("iban/doc_examples.tsv"))) {
        const QString iban = row.value(0);
        const QString claim = row.value(1);
        // A wikipedia-example claim counts as valid unless the entry is listed above.
        bool expected =
            claim == QLatin1String("valid") || claim == QLatin1String("wikipedia-example");
        if (const auto listed = notPlainlyStated.find(iban); listed != notPlainlyStated.end()) {
            expected = listed->second;
        } else {
            ASSERT_TRUE(claim == QLatin1String("valid") || claim == QLatin1String("invalid") ||
                        claim == QLatin1String("wikipedia-example"))
                << "unexpected claim " << claim.toStdString() << " for " << iban.toStdString();
        }
        EXPECT_EQ(CheckIBAN(iban), expected) << iban.toStdString() << " " << claim.toStdString();
    }
}

}  // namespace
}  // namespace kwm
