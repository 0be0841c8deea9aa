/*
 * Checks the comma-separated list format both ways. Writing quotes an entry only when it is empty
 * or holds a blank, comma, tab or quote, and doubles inner quotes; each written text reads back to
 * the same list. Hand-written text is also read. There, unquoted blanks split entries, blanks
 * around entries are dropped, and unbalanced quotes are accepted.
 */
#include <gtest/gtest.h>

#include "core/CommaText.h"

using namespace kwm;

TEST(CommaText, WritesQuotesOnlyWhereNeededAndReadsItBack) {
    const struct {
        QStringList entries;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"Fracht", "Miete"}, "Fracht,Miete"},
        {{"Lieferung Zement", "Miete"}, "\"Lieferung Zement\",Miete"},
        {{"Schrauben, Dübel"}, "\"Schrauben, Dübel\""},
        {{"Zoll \"Eilig\""}, "\"Zoll \"\"Eilig\"\"\""},
        {{"Büro", "", "Kfz"}, "Büro,,Kfz"},
        {{"Tab\there"}, "\"Tab\there\""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CommaText(c.entries), text) << c.text;
        EXPECT_EQ(FromCommaText(text), c.entries) << c.text;
    }
}

TEST(CommaText, ReadsUnquotedBlanksAsSeparatorsAndToleratesLooseText) {
    const struct {
        const char* text;
        QStringList entries;
    } cases[] = {
        {"Lieferung Zement,Miete", {"Lieferung", "Zement", "Miete"}},
        {"  Fracht ,  Miete  ", {"Fracht", "Miete"}},
        {"Fracht,", {"Fracht", ""}},
        {"Fracht, ", {"Fracht"}},
        {"\"offen", {"offen"}},
        {"\"a\"b", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromCommaText(QString::fromUtf8(c.text)), c.entries) << c.text;
}
