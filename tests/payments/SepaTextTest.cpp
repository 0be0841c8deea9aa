/*
 * Pins down the SEPA text helpers with example tables. They cover SepaText's conversion of free
 * text to the SEPA character set, the normalizing of account strings and mandate ids, and
 * SepaAmount's formatting of Currency values. Each row pairs an input with the exact expected
 * output.
 */
#include <gtest/gtest.h>

#include "payments/SepaText.h"

namespace kwm {
namespace {

TEST(SepaText, convertsInFourStepsAndKeepsOnlyTheSepaCharacters) {
    // The rows show the rules. & becomes +, umlauts and ß are spelled out, and < > " become the
    // letters lt, gt and quot. Underscores and carriage returns become blanks, while characters
    // such as ; € tab ! are dropped. The "&lt;" row shows the input is taken as plain text, not as
    // an escape.
    const struct {
        const char* name;
        const char16_t* input;
        const char* expected;
    } cases[] = {
        {"ampersand", u"A & B", "A + B"},
        {"umlauts", u"ÄÖÜäöüß", "AeOeUeaeoeuess"},
        {"accents", u"åçèé Œ", "acee e"},
        {"other accents dropped", u"Zoë Ångström", "Zo ngstroem"},
        {"angle brackets and quote", u"<a> \"b\"", "ltagt quotbquot"},
        {"underscore", u"RE_2024_001", "RE 2024 001"},
        {"carriage return", u"Zeile 1\r\nZeile 2", "Zeile 1 Zeile 2"},
        {"kept punctuation", u"'()+,-./:?", "'()+,-./:?"},
        {"dropped characters", u"a;b&c€d\te!f\n", "ab+cdef"},
        {"entity text in the input", u"&lt;", "+lt"},
        {"Greek in Latin letters", u"Αθήνα Τεχνική", "Athena Technike"},
        {"Cyrillic in Latin letters", u"ООО Москва", "OOO Moskva"},
        {"Chinese in Latin letters", u"東京", "dong jing"},
        {"Latin beyond Latin-1 spelled plainly, Latin-1 as before", u"Łódź", "Ldz"},
        {"emoji dropped", u"Rg 😀🏗️", "Rg "},
        {"xml end of data", u"]]>", "gt"},
        {"empty", u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SepaText(QStringView(c.input)).toStdString(), c.expected) << c.name;
    }
}

TEST(SepaText, writesAccountsInCapitalsWithoutBlanks) {
    // Blanks, underscores and carriage returns are removed and letters capitalised, so input of
    // only blanks gives an empty string.
    EXPECT_EQ(SepaAccountText(u" de89 3704 0044 0532 0130 00 "),
              QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(SepaAccountText(u"coba DE_ff\r"), QStringLiteral("COBADEFF"));
    EXPECT_TRUE(SepaAccountText(u"   ").isEmpty());
}

TEST(SepaText, writesMandateIdsCutTo35AndBlankFreeWhereTheVersionAsks) {
    const struct {
        const char16_t* input;
        bool blankFree;
        const char* expected;
    } cases[] = {
        {u"M_1 2\r3", true, "M123"},
        {u"M_1 2\r3", false, "M 1 2 3"},
        {u" _ ", true, ""},
        {u"Mandat Müller 2024 0000000000000000001", true, "MandatMueller2024000000000000000000"},
    };
    // In the last row ü becomes ue and the blanks go, giving 36 characters: MandatMueller2024 plus
    // 19 digits. The cut to 35 then drops the final 1.
    for (const auto& c : cases) {
        EXPECT_EQ(SepaMandateId(c.input, c.blankFree).toStdString(), c.expected);
    }
}

TEST(SepaAmount, writesTwoDecimalsWithAPointAndTiesUpwards) {
    const struct {
        std::int64_t raw;
        const char* expected;
    } cases[] = {
        {12345000, "1234.50"},
        {100050, "10.01"},
        {100049, "10.00"},
        {0, "0.00"},
        {50, "0.01"},
        {49, "0.00"},
        {10000000000, "1000000.00"},
        {-100050, "-10.00"},
        {-100060, "-10.01"},
        {-12345000, "-1234.50"},
    };
    // raw counts 1/10000 of a unit. So 100050 is 10.005 and rounds to 10.01, while -100050 rounds
    // to -10.00: ties go towards plus infinity, not away from zero.
    for (const auto& c : cases) {
        EXPECT_EQ(SepaAmount(Currency::fromRaw(c.raw)).toStdString(), c.expected) << c.raw;
    }
}

}  // namespace
}  // namespace kwm
