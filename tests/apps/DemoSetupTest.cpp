#include "support/TestFolders.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace kwm::test;

namespace {

int runDemoSetup(const QString& root) {
    QProcess process;
    process.start(QStringLiteral(KWM_DEMO_SETUP), {root});
    EXPECT_TRUE(process.waitForFinished(60000));
    return process.exitCode();
}

TEST(DemoSetup, ASecondRunKeepsWhatWasChangedInBetween) {
    TestFolder folder;
    const QString root = folder.file(QStringLiteral("kwm"));
    ASSERT_EQ(runDemoSetup(root), 0);
    const QString users = root + QStringLiteral("/ETC/SYSDATB.INI");
    const QByteArray created = ReadAll(users);
    EXPECT_TRUE(created.contains("[DEMO]"));
    EXPECT_TRUE(created.contains("ZutrittsSperre=1"));
    EXPECT_TRUE(ReadAll(root + QStringLiteral("/DATA/DEMO/ETC/SYSDATA.INI")).contains("Journale=[DATADIR]\\DEMO\\JOURNALE"));

    folder.write(QStringLiteral("kwm/ETC/SYSDATB.INI"), created + "[NEU]\nZutrittsSperre=0\n");
    folder.write(QStringLiteral("kwm/DATA/DEMO/JOURNALE/ERECHNUNGEN/DOC/beleg.pdf"), "%PDF");
    ASSERT_EQ(runDemoSetup(root), 0);
    EXPECT_TRUE(ReadAll(users).endsWith("[NEU]\nZutrittsSperre=0\n"));
    EXPECT_EQ(ReadAll(root + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/DOC/beleg.pdf")), "%PDF");
}

TEST(DemoSetup, AnUnwritableRootIsReported) {
    TestFolder folder;
    folder.write(QStringLiteral("file"), "x");
    EXPECT_EQ(runDemoSetup(folder.file(QStringLiteral("file"))), 1);
}

}  // namespace
