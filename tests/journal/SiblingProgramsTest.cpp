/*
 * Checks three helpers: quoting a value for a command line, the program file and switch for each
 * link kind, and the exchange file name built from a time value.
 */
#include <gtest/gtest.h>

#include "journal/SiblingPrograms.h"

using namespace kwm;

namespace {

// A value gets quotes only if it holds a blank, and a double quote at either end alone is enough
// to leave it as it stands; the empty value stays empty.
TEST(SiblingPrograms, QuotesValuesWithABlankUnlessAlreadyQuoted) {
    const struct {
        const char* value;
        const char* quoted;
    } cases[] = {{"A 1", "\"A 1\""},
                 {"A1", "A1"},
                 {"", ""},
                 {"\"A 1\"", "\"A 1\""},
                 {"\"A 1", "\"A 1"},
                 {"A 1\"", "A 1\""},
                 {"/tmp/a b/$1.$$$", "\"/tmp/a b/$1.$$$\""}};
    for (const auto& c : cases)
        EXPECT_EQ(QuoteCommandValue(QString::fromLatin1(c.value)), QString::fromLatin1(c.quoted))
            << c.value;
}

TEST(SiblingPrograms, LinkKindsNameTheirProgramAndSwitch) {
    const struct {
        int kind;
        const char* program;
        const char* option;
    } cases[] = {{1, "KWM00207.EXE", "-SA"}, {2, "KWM00617.EXE", "-SA"}, {3, "KWM00401.EXE", "-SA"},
                 {4, "KWM00803.EXE", "-SA"}, {5, "KWM00806.EXE", "-SB"}, {6, "KWM00607.EXE", "-SR"},
                 {7, "KWM00501.EXE", "-SR"}};
    for (const auto& c : cases) {
        const TSiblingProgram* program = LinkedProgram(c.kind);
        ASSERT_NE(program, nullptr) << c.kind;
        EXPECT_STREQ(program->ProgramFile, c.program);
        EXPECT_STREQ(program->Switch, c.option);
    }
    // Link kinds run from 1 to 7; 0 and 8 probe both edges of that range.
    EXPECT_EQ(LinkedProgram(0), nullptr);
    EXPECT_EQ(LinkedProgram(8), nullptr);
}

// The time's decimal point becomes X, so 45292.5 gives $45292X5.$$$, and a folder given with a
// trailing slash gets no second one.
TEST(SiblingPrograms, TheExchangeFileIsNamedAfterTheTimeWithDigitsOnly) {
    EXPECT_EQ(ExchangeFileName(QStringLiteral("/tmp/kwm-1"), 45292.5),
              QStringLiteral("/tmp/kwm-1/$45292X5.$$$"));
    EXPECT_EQ(ExchangeFileName(QStringLiteral("/tmp/kwm-1/"), 45292.0625),
              QStringLiteral("/tmp/kwm-1/$45292X0625.$$$"));
}

}  // namespace
