/*
 * Tests TPlannerIni, which reads the template and place lists from KWM00101.INI in the given
 * folder and saves the places back. Also tests PlannerProgCtrl, which reads the planner choice
 * from APPLICATION.INI. A read error is kept in Failure, and SavePlaces returns that same text
 * instead of writing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/IniFile.h"
#include "planner/PlannerIni.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::ReadAll;
using kwm::test::TestFolder;

namespace {

TEST(PlannerIni, ChoiceListsComeInTheFilesOrderAndPlacesAreSavedBack) {
    TestFolder etc;
    // Key b comes before key a, so the lists must follow the file's order, not the order of the
    // keys.
    etc.write(QStringLiteral("KWM00101.INI"),
              "[Templates]\nb=Zahlung pruefen\na=Skonto ziehen\n[Places]\n1=Buero\n2=Lager\n"
              "[Other]\nkeep=1\n");
    TPlannerIni ini(etc.path());
    EXPECT_TRUE(ini.Failure().isEmpty());
    EXPECT_EQ(ini.Templates(),
              QStringList({QStringLiteral("Zahlung pruefen"), QStringLiteral("Skonto ziehen")}));
    EXPECT_EQ(ini.Places(), QStringList({QStringLiteral("Buero"), QStringLiteral("Lager")}));

    // Saving replaces the whole place list and leaves other sections, here Other, untouched.
    EXPECT_EQ(ini.SavePlaces({QStringLiteral("Werkstatt")}), QString());

    const IniFile stored(etc.file(QStringLiteral("KWM00101.INI")));
    // A fresh object rereads the file, so this checks what was written rather than what the first
    // object holds.
    EXPECT_EQ(TPlannerIni(etc.path()).Places(), QStringList{QStringLiteral("Werkstatt")});
    EXPECT_EQ(stored.readString(QStringLiteral("Other"), QStringLiteral("keep")),
              QStringLiteral("1"));
}

TEST(PlannerIni, AMissingFileGivesEmptyListsAndIsCreatedOnSaving) {
    TestFolder etc;
    TPlannerIni ini(etc.path());
    EXPECT_TRUE(ini.Failure().isEmpty());
    EXPECT_TRUE(ini.Templates().isEmpty());
    EXPECT_EQ(ini.SavePlaces({QStringLiteral("Buero")}), QString());
    // A missing file is created with CR LF line ends, places numbered from 1, and a blank line
    // after the section.
    EXPECT_EQ(ReadAll(etc.file(QStringLiteral("KWM00101.INI"))),
              QByteArray("[Places]\r\n1=Buero\r\n\r\n"));
}

TEST(PlannerIni, AnUnreadableFileIsNamedAndNeverOverwritten) {
    TestFolder etc;
    // A folder with the file's name makes the file unreadable.
    ASSERT_TRUE(QDir().mkpath(etc.file(QStringLiteral("KWM00101.INI"))));
    TPlannerIni ini(etc.path());
    const QString failure = QStringLiteral("Datei \"") + etc.file(QStringLiteral("KWM00101.INI")) +
                            QStringLiteral("\" kann nicht gelesen werden.");
    EXPECT_EQ(ini.Failure(), failure);
    EXPECT_TRUE(ini.Places().isEmpty());
    // The stored failure is returned instead of writing, and the folder stays in place.
    EXPECT_EQ(ini.SavePlaces({QStringLiteral("Buero")}), failure);
    EXPECT_TRUE(QFileInfo(etc.file(QStringLiteral("KWM00101.INI"))).isDir());
}

TEST(PlannerIni, ProgCtrlChoosesThePlanner) {
    struct Case {
        const char* name;
        QByteArray application;
        int progCtrl;
    };
    // A missing file or key gives 0. Section and key names match regardless of case, as the
    // lower-case entry shows.
    const Case cases[] = {{"no file", {}, 0},
                          {"no key", "[Std-Planer]\nOther=1\n", 0},
                          {"own planner", "[Std-Planer]\nProgCtrl=0\n", 0},
                          {"desktop calendar", "[std-planer]\nprogctrl=1\n", 1},
                          {"none", "[Std-Planer]\nProgCtrl=2\n", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder etc;
        if (!c.application.isEmpty()) etc.write(QStringLiteral("APPLICATION.INI"), c.application);
        EXPECT_EQ(PlannerProgCtrl(etc.path()), c.progCtrl);
    }
}

}  // namespace
