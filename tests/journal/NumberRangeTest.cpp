/*
 * Checks the counter arithmetic of number ranges and the helpers around running numbers. Increment
 * advances a next value according to its template or throws ENumberRangeError with a German
 * message, leaving the value as it was. Other cases cover the default ranges with their display
 * texts, which characters count as invalid in file names, how running numbers are continued,
 * started and proposed per year, and how a typed key selects a prefix index.
 */
#include <gtest/gtest.h>

#include "journal/NumberRange.h"

using namespace kwm;

namespace {

// One Increment case; fails decides whether expected is the new next value or the message the
// exception must carry.
struct Advance {
    const char* templ;
    const char* next;
    const char* expected;  // the new next value, or the error text
    bool fails;
};

// Positions marked N form counters and B positions keep their characters. "NNBNN" with "12-98"
// gives "13-99", so both digit groups around the B advance. "12-99" fails because the second group
// would need three digits, and "NNNNN" fails against the six-character "100000".
const Advance kAdvances[] = {
    {"NNNNNN", "100000", "100001", false},
    {"BBBNNNN", "RE-0041", "RE-0042", false},
    {"nnnnnn", "000099", "000100", false},
    {"NNBNN", "12-98", "13-99", false},
    {"NNBNN", "12-99", "Maximale Laenge des Zaehlers des Nummernkreises ueberschritten.", true},
    {"NNNNNN", "999999", "Maximale Laenge des Zaehlers des Nummernkreises ueberschritten.", true},
    {"NNNNNN", "", "Naechster Wert ist leer.", true},
    {"", "100000", "Nummernkreis nicht vorgegeben.", true},
    {"NNXNNN", "100000", "Nummernkreis enthaelt ungueltige Zeichen.", true},
    {"NNNNN", "100000", "Nummernkreis passt nicht zum naechsten Wert.", true},
    {"BBBB", "ABCD", "Nummernkreis enthaelt keinen Zaehlerteil.", true},
    {"BBNN", "RExy", "Der Zaehler des Nummernkreises ist keine Zahl.", true},
};

TEST(NumberRange, IncrementAdvancesEachCounterOrRaisesItsMessage) {
    for (const Advance& c : kAdvances) {
        TNummernkreis range;
        range.Template = QString::fromLatin1(c.templ);
        range.NextValue = QString::fromLatin1(c.next);
        if (c.fails) {
            try {
                range.Increment();
                ADD_FAILURE() << c.templ << " " << c.next << " advanced";
            } catch (const ENumberRangeError& e) {
                EXPECT_EQ(e.message(), QString::fromLatin1(c.expected)) << c.templ << " " << c.next;
            }
            // On every failure the next value stays exactly as it was before the call.
            EXPECT_EQ(range.NextValue, QString::fromLatin1(c.next)) << "unchanged after a failure";
        } else {
            range.Increment();
            EXPECT_EQ(range.NextValue, QString::fromLatin1(c.expected)) << c.templ << " " << c.next;
        }
    }
}

TEST(NumberRange, DefaultsAndRangeTexts) {
    TNummernkreisObjectList list;
    // Each comma-separated start value becomes its own range, and both get the template NNNNNN
    // even though "RE0001" contains letters.
    AddDefaultRanges(list, QStringLiteral("100000,RE0001"));
    ASSERT_EQ(list.Ranges.size(), 2u);
    EXPECT_EQ(list.Ranges[0].Template, QStringLiteral("NNNNNN"));
    EXPECT_EQ(list.Ranges[1].Template, QStringLiteral("NNNNNN"));
    // The first range is labelled "Standard (...)", later ones show only their template, and every
    // line ends with CR LF.
    EXPECT_EQ(RangeTexts(list), QStringLiteral("Standard (NNNNNN)\r\nNNNNNN\r\n"));
}

TEST(NumberRange, InvalidFileNameCharacters) {
    for (const char* bad : {"RE/1", "a\\b", "x:y", "a*b", "q?", "<a", "b>", "p|q", "\"n\"", "ja!"})
        EXPECT_TRUE(HasInvalidFileNameChars(QString::fromLatin1(bad))) << bad;
    // Hyphens, spaces (also trailing ones), dots and underscores are accepted.
    for (const char* good : {"RE-2024-7", "ER 12", "A.B_C", "Nr 5   "})
        EXPECT_FALSE(HasInvalidFileNameChars(QString::fromLatin1(good))) << good;
}

TEST(NumberRange, RunningNumbers) {
    const struct {
        const char* start;
        const char* next;
    } cases[] = {{"2024-00099", "2024-00100"},
                 {"ABC", "ABC0001"},
                 {"RE2024-00041", "RE2024-00042"},
                 {"2025-00000", "2025-00001"},
                 {"X99", "X100"},
                 {"99999999999999999999", "100000000000000000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(NextRunningNumber(QString::fromLatin1(c.start)), QString::fromLatin1(c.next))
            << c.start;
    // FirstRunningNumber gives the year's zero number (prefix, year, dash, five zeros), so its
    // successor is the year's first real number.
    EXPECT_EQ(NextRunningNumber(FirstRunningNumber(QString(), 2026)), QStringLiteral("2026-00001"));
    EXPECT_EQ(FirstRunningNumber(QStringLiteral("RE"), 2024), QStringLiteral("RE2024-00000"));
}

}  // namespace

namespace {

TEST(NumberRange, ProposesTheNumberAfterTheHighestOrTheYearsFirst) {
    const struct {
        const char* prefix;
        const char* highest;
        const char* proposal;
    } cases[] = {{"", "2024-00099", "2024-00100"},
                 {"", "ABC", "ABC0001"},
                 {"", "", "2024-00001"},
                 {"RE", "", "RE2024-00001"},
                 {"RE", "RE2023-00041", "RE2023-00042"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProposeRunningNumber(QString::fromLatin1(c.prefix),
                                       QString::fromLatin1(c.highest), 2024),
                  QString::fromLatin1(c.proposal))
            << c.prefix << " " << c.highest;
}

TEST(NumberRange, PrefixKeysOutsideTheListOrCancelledEndTheChoice) {
    const struct {
        const char* key;
        int index;
    } cases[] = {{"0", 0}, {"2", 2}, {"3", -1}, {"-1", -1}, {" ", -1}, {"", -1}, {"x", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(PrefixIndexFromKey(QString::fromLatin1(c.key), 3), c.index) << c.key;
}

}  // namespace
