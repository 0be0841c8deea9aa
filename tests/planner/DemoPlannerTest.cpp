/*
 * Checks that setting up the demo planner twice, the second time with one more user, leaves
 * exactly one resource per user with record IDs in order. It also checks that both runs fill the
 * template and place lists in the planner INI.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "apps/kwm-demo-setup/DemoPlanner.h"
#include "planner/PlannerDB.h"
#include "planner/PlannerIni.h"
#include "planner/PlannerSession.h"
#include "support/TestFolders.h"

using namespace kwm;

namespace {

// Reads the resources through a fresh TPlannerDB on the planner folder under dataDir and writes
// each one as "RecordID Name". One comparison then covers both the numbering and the names.
QStringList ResourceNames(const QString& dataDir) {
    TPlannerDB planner;
    planner.OpenTables(PlannerDir(dataDir), false, true);
    QStringList names;
    for (const TPlannerResource& resource : planner.Resources())
        names << QString::number(resource.RecordID) + QLatin1Char(' ') + resource.ResourceName;
    return names;
}

TEST(DemoPlanner, EveryDemoUserHasOneResourceAfterEveryRun) {
    kwm::test::TestFolder root;
    const QString data = root.file(QStringLiteral("DATA/"));
    const QString etc = root.file(QStringLiteral("ETC/"));
    ASSERT_TRUE(QDir().mkpath(etc));

    // An empty list means the run reported no problems. The second run must add GESPERRT as record
    // 2 without adding DEMO again.
    EXPECT_EQ(demo::CreateDemoPlanner(data, etc, {QStringLiteral("DEMO")}), QStringList());
    EXPECT_EQ(
        demo::CreateDemoPlanner(data, etc, {QStringLiteral("DEMO"), QStringLiteral("GESPERRT")}),
        QStringList());

    EXPECT_EQ(ResourceNames(data),
              QStringList({QStringLiteral("1 DEMO"), QStringLiteral("2 GESPERRT")}));
    TPlannerIni ini(etc);
    EXPECT_FALSE(ini.Templates().isEmpty());
    EXPECT_FALSE(ini.Places().isEmpty());
}

}  // namespace
