/*
 * Checks where the cost carrier units come from and what is stored of one. Without a UNITS.TXT in
 * the folder there are 19 standard entries. With the file, its lines replace them. A stored unit
 * is the trimmed text up to its first blank.
 */
#include <gtest/gtest.h>

#include "journal/CostCarrierUnits.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::TestFolder;

namespace {

TEST(CostCarrierUnits, TheInstallationsFileWinsOverTheStandardUnits) {
    TestFolder folder;
    const QStringList standard = CostCarrierUnits(folder.path());
    ASSERT_EQ(standard.size(), 19);
    EXPECT_EQ(standard.first(), QStringLiteral("Stck (Stueck)"));
    EXPECT_EQ(standard.last(), QStringLiteral("l (Liter)"));
    // A blank line drops out and surrounding spaces are trimmed, so three written lines yield two
    // units.
    folder.write(QStringLiteral("UNITS.TXT"), "Pal (Palette)\r\n\r\n  Rolle \r\n");
    EXPECT_EQ(CostCarrierUnits(folder.path()), QStringList({"Pal (Palette)", "Rolle"}));
}

TEST(CostCarrierUnits, OnlyTheTextBeforeTheFirstBlankIsStored) {
    EXPECT_EQ(StoredUnit(QStringLiteral("m2 (Quadratmeter)")), QStringLiteral("m2"));
    EXPECT_EQ(StoredUnit(QStringLiteral(" Kiste ")), QStringLiteral("Kiste"));
    EXPECT_EQ(StoredUnit(QString()), QString());
}

}  // namespace
