/*
 * Runs the demo setup with an empty and with a whitespace-only installation folder. Each run must
 * exit with code 2, start standard error with the German message for an empty folder, and leave
 * its working folder completely empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "support/TestFolders.h"

using namespace kwm::test;

namespace {

TEST(DemoSetup, RefusesABlankInstallationFolderAndWritesNothing) {
    for (const char* blank : {"", "   "}) {
        TestFolder workingFolder;
        QProcess process;
        process.setWorkingDirectory(workingFolder.path());
        process.start(QStringLiteral(KWM_DEMO_SETUP), {QString::fromLatin1(blank)});
        ASSERT_TRUE(process.waitForFinished(60000));

        EXPECT_EQ(process.exitCode(), 2) << '"' << blank << '"';
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                        .startsWith(QStringLiteral("Das Installationsverzeichnis ist leer.\n")))
            << '"' << blank << '"';
        // Hidden entries are listed too, so not even a dot file may be created.
        EXPECT_TRUE(QDir(workingFolder.path())
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty())
            << '"' << blank << '"';
    }
}

}  // namespace
