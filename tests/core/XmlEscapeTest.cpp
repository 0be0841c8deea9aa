/*
 * Checks XMLEscape and XMLUnescape in both directions against a table of fixed cases and against
 * generated mixes of the characters that make up references, and checks WideEquals. The table
 * expects seven characters to become references and tab to stay. A literal reference text gets its
 * & escaped, so it survives the round trip.
 */
#include <gtest/gtest.h>

#include "core/XmlEscape.h"

using namespace kwm;

namespace {

struct EscapeCase {
    const char* name;
    QString plain;
    QString escaped;
};

// GoogleTest calls this to print only the case name for a failing parameter.
void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class XmlEscapeTable : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(XmlEscapeTable, escapesAndUnescapesBothWays) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(XMLEscape(c.plain), c.escaped);
    EXPECT_EQ(XMLUnescape(c.escaped), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlEscapeTable,
    ::testing::Values(
        EscapeCase{"empty", QString(), QString()},
        EscapeCase{"plain", QStringLiteral("Müller GmbH"), QStringLiteral("Müller GmbH")},
        EscapeCase{"allSeven", QStringLiteral("'<>&\n\r\""),
                   QStringLiteral("&apos;&lt;&gt;&amp;&#10;&#13;&quot;")},
        EscapeCase{"crlfBecomesThirteenThenTen", QStringLiteral("a\r\nb"),
                   QStringLiteral("a&#13;&#10;b")},
        EscapeCase{"escapedEntityText", QStringLiteral("&lt;"), QStringLiteral("&amp;lt;")},
        EscapeCase{"escapedCharacterReference", QStringLiteral("&#10;"),
                   QStringLiteral("&amp;#10;")},
        EscapeCase{"tabStays", QStringLiteral("a\tb"), QStringLiteral("a\tb")}),
    [](const auto& param) { return std::string(param.param.name); });

// Only the references XMLEscape produces are undone; &euro;, a lone &, &#65; and &amp without its
// semicolon pass through.
TEST(XmlUnescape, leavesUnknownAmpersandSequencesAlone) {
    EXPECT_EQ(XMLUnescape(QStringLiteral("&euro; & &#65; &amp")),
              QStringLiteral("&euro; & &#65; &amp"));
}

TEST(XmlUnescape, isTheInverseOfEscapeForEveryMixOfSpecialCharacters) {
    const QString alphabet = QStringLiteral("&;#1036ltgquoapsm<>\"'\r\nx");
    // 2000 fixed seeds give repeatable texts of 12 characters, with v wrapping as an unsigned
    // value. Seed 0 takes v = 0, 3, 24, 171, which pick &, 1, 1 and a line feed first.
    for (unsigned seed = 0; seed < 2000; ++seed) {
        QString text;
        for (unsigned i = 0, v = seed; i < 12; ++i, v = v * 7 + 3)
            text += alphabet.at((v ^ (v >> 3)) % alphabet.size());
        ASSERT_EQ(XMLUnescape(XMLEscape(text)), text) << text.toStdString();
    }
}

TEST(WideEquals, comparesLengthAndEveryCodeUnitCaseSensitively) {
    // A null QString equals an empty one.
    EXPECT_TRUE(WideEquals(QString(), QStringLiteral("")));
    EXPECT_TRUE(WideEquals(QStringLiteral("Rechnung"), QStringLiteral("Rechnung")));
    EXPECT_FALSE(WideEquals(QStringLiteral("Rechnung"), QStringLiteral("rechnung")));
    EXPECT_FALSE(WideEquals(QStringLiteral("Rechnung"), QStringLiteral("Rechnung ")));
}

}  // namespace

TEST(XmlEscape, controlCharactersThatXmlCannotHoldBecomeBlanks) {
    // The literal is split so that the b and c after \x01 and \x1B are not read as further hex
    // digits.
    EXPECT_EQ(XMLEscape(QStringLiteral("a\x01"
                                       "b\x1B"
                                       "c\td") +
                        QChar(0xFFFF)),
              QStringLiteral("a b c\td "));
}
