/*
 * Tests the ordered key/value pair list: lookup by exact key with the first of two duplicates
 * winning, moving a pair between positions, and inserting or removing at positions outside the
 * list. abcd builds the four-pair list A,B,C,D that most cases start from. keysOf flattens a list
 * to its keys so that orders can be compared as one joined string.
 */
#include "core/DoubleString.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace kwm;

namespace {

QStringList keysOf(const TDoubleStringList& list) {
    QStringList keys;
    for (const TDoubleString& pair : list) keys << pair.key;
    return keys;
}

TDoubleStringList abcd() {
    TDoubleStringList list;
    for (const char* key : {"A", "B", "C", "D"}) list.add(QString::fromLatin1(key), QStringLiteral("v"));
    return list;
}

TEST(TDoubleStringList, KeysAreFoundExactlyAndTheFirstOfTwoWins) {
    TDoubleStringList list;
    list.add(QStringLiteral("ER-1"), QStringLiteral("R 100"));
    list.add(QStringLiteral("ER-2"), QStringLiteral("R 200"));
    list.add(QStringLiteral("ER-1"), QStringLiteral("R 300"));
    EXPECT_EQ(list.indexOfKey(QStringLiteral("ER-1")), 0);
    EXPECT_EQ(list.indexOfKey(QStringLiteral("ER-2")), 1);
    // Lookup is case-sensitive, so "er-2" finds nothing.
    EXPECT_EQ(list.indexOfKey(QStringLiteral("er-2")), -1);
    EXPECT_FALSE(list.containsKey(QString()));
    EXPECT_EQ(list.at(1), (TDoubleString{QStringLiteral("ER-2"), QStringLiteral("R 200")}));
}

TEST(TDoubleStringList, MoveKeepsEveryPairOnce) {
    const struct {
        int from, to;
        bool moved;
        const char* order;
    } cases[] = {{0, 3, true, "B,C,D,A"}, {3, 0, true, "D,A,B,C"}, {1, 2, true, "A,C,B,D"},
                 {2, 2, true, "A,B,C,D"}, {-1, 0, false, "A,B,C,D"}, {0, 4, false, "A,B,C,D"}};
    // Each case starts from a fresh A,B,C,D. Moving an index onto itself reports true and changes
    // nothing, while an index outside 0..3 reports false and leaves the order as it was.
    for (const auto& c : cases) {
        TDoubleStringList list = abcd();
        EXPECT_EQ(list.move(c.from, c.to), c.moved) << c.from << "->" << c.to;
        EXPECT_EQ(keysOf(list).join(QLatin1Char(',')), QString::fromLatin1(c.order)) << c.from << "->" << c.to;
    }
}

TEST(TDoubleStringList, InsertAndRemoveOutsideTheListAreSafe) {
    TDoubleStringList list = abcd();
    // Position 1 inserts before B. Positions 99 and -1 are outside the list and both append at the
    // end, giving ...,Z,Y.
    list.insert(1, {QStringLiteral("X"), {}});
    list.insert(99, {QStringLiteral("Z"), {}});
    list.insert(-1, {QStringLiteral("Y"), {}});
    // Removing at -1 or 7 does nothing.
    list.removeAt(-1);
    list.removeAt(7);
    EXPECT_EQ(keysOf(list).join(QLatin1Char(',')), QStringLiteral("A,X,B,C,D,Z,Y"));
    list.removeAt(0);
    EXPECT_EQ(keysOf(list).join(QLatin1Char(',')), QStringLiteral("X,B,C,D,Z,Y"));
    // The copy is independent: changing its first value leaves the original's value empty.
    TDoubleStringList copy = list;
    copy[0].value = QStringLiteral("changed");
    EXPECT_NE(copy, list);
    EXPECT_EQ(list.at(0).value, QString());
}

}  // namespace
