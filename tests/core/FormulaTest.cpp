/*
 * Tests the arithmetic formula evaluator. It handles the four operations with precedence, left
 * association, unary minus and parentheses, taking comma or dot as the decimal mark. Malformed
 * text, division by zero and very deep nesting are refused with an empty optional.
 */
#include <gtest/gtest.h>

#include <QString>

#include "core/Formula.h"

using namespace kwm;

namespace {

TEST(Formula, EvaluatesTheFourOperationsWithPrecedenceAndParentheses) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12,5 * 4", 50},  {"1/3", 1.0 / 3},     {"2+3*4", 14},    {"(2+3)*4", 20},
                 {" - 4 + 10 ", 6}, {"-(1,5+0.5)*-2", 4}, {"7", 7},         {"0,25", 0.25},
                 {"10/4/5", 0.5},   {"8-3-2", 3},         {"((((1))))", 1}, {"3 * -2", -6}};
    // "10/4/5" and "8-3-2" check left association: (10/4)/5 = 0.5 and (8-3)-2 = 3.
    for (const auto& c : cases) {
        const auto value = EvaluateFormula(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

TEST(Formula, RefusesWhatIsNoFormula) {
    for (const char* text : {"2+", "", " ", "*3", "(1+2", "1+2)", "1,2,3", "4/0", "4/(2-2)", "abc",
                             "1 2", "2e5", "1..5"})
        EXPECT_FALSE(EvaluateFormula(QString::fromLatin1(text)).has_value()) << text;
    EXPECT_FALSE(EvaluateFormula(QString(100000, QLatin1Char('(')) + QLatin1Char('1')).has_value())
        << "deep nesting is refused, not a stack overflow";
}

}  // namespace
