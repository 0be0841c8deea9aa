/*
 * Checks the path and command-line helpers that turn stored paths into local ones. The paths use
 * backslashes and mixed case, as the settings files do, and are matched against real folders. The
 * helpers are pure functions apart from the TestFolder trees that EnsureDirectory,
 * ResolveCaseInsensitive and FindProgram look into.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "core/Paths.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Backslashes become slashes and the flag decides whether exactly one trailing slash is kept or
// all are dropped, so "BIN//" becomes "BIN". Letter case is never changed.
TEST(Paths, NormalizeTurnsBackslashesAndSetsTheTrailingSeparator) {
    EXPECT_EQ(NormalizePath(QStringLiteral("C:\\Daten\\Mandant"), true),
              QStringLiteral("C:/Daten/Mandant/"));
    EXPECT_EQ(NormalizePath(QStringLiteral("/opt/kwm/BIN//"), false),
              QStringLiteral("/opt/kwm/BIN"));
    EXPECT_EQ(NormalizePath(QStringLiteral("/opt/Kwm"), true), QStringLiteral("/opt/Kwm/"));
}

// Matching ignores case but works on whole components: "CABIN" does not end in "BIN". The folder
// must be last, so "/opt/BIN/x" fails. The folder may span several components written with
// backslashes and a trailing separator. Stripping also removes the separator before the folder.
TEST(Paths, FolderAtTheEndOfAPath) {
    EXPECT_TRUE(PathEndsWithFolder(QStringLiteral("/opt/kwm/bin/"), QStringLiteral("BIN")));
    EXPECT_TRUE(PathEndsWithFolder(QStringLiteral("/home/bin/kwm/BIN"), QStringLiteral("BIN")));
    EXPECT_TRUE(PathEndsWithFolder(QStringLiteral("/opt/kwm/RSC/Update/"),
                                   QStringLiteral("RSC\\UPDATE\\")));
    EXPECT_FALSE(PathEndsWithFolder(QStringLiteral("/opt/CABIN"), QStringLiteral("BIN")));
    EXPECT_FALSE(PathEndsWithFolder(QStringLiteral("/opt/BIN/x"), QStringLiteral("BIN")));
    EXPECT_EQ(StripTrailingFolder(QStringLiteral("/opt/kwm/BIN/"), QStringLiteral("BIN")),
              QStringLiteral("/opt/kwm"));
    EXPECT_EQ(
        StripTrailingFolder(QStringLiteral("/opt/kwm/RSC/UPDATE"), QStringLiteral("RSC/UPDATE")),
        QStringLiteral("/opt/kwm"));
}

// Missing parents are created. A path through an existing file, or an empty path, yields false.
TEST(Paths, EnsureDirectoryCreatesParentsAndFailsOnAFile) {
    TestFolder folder;
    EXPECT_TRUE(EnsureDirectory(folder.file(QStringLiteral("a/b/c"))));
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("a/b/c"))).exists());
    folder.write(QStringLiteral("plain"), "x");
    EXPECT_FALSE(EnsureDirectory(folder.file(QStringLiteral("plain/sub"))));
    EXPECT_FALSE(EnsureDirectory(QString()));
}

// Each existing component is found ignoring case. A missing last component keeps the spelling
// asked for, placed under the parent as it is actually spelled: "Etc/NEU.INI".
TEST(Paths, NamesAreFoundIgnoringCaseWhenTheExactSpellingIsMissing) {
    TestFolder folder;
    folder.write(QStringLiteral("Etc/SysData.ini"), "");
    EXPECT_EQ(ResolveCaseInsensitive(folder.path(), QStringLiteral("ETC/SYSDATA.INI")),
              folder.file(QStringLiteral("Etc/SysData.ini")));
    EXPECT_EQ(ResolveCaseInsensitive(folder.path(), QStringLiteral("ETC/NEU.INI")),
              folder.file(QStringLiteral("Etc/NEU.INI")));
}

// A requested ".EXE" name matches a file with no extension or with the extension in any case. An
// unknown name yields an empty string, and so does a name containing "../" even though that path
// exists.
TEST(Paths, ProgramsAreFoundWithAndWithoutTheirExtension) {
    TestFolder folder;
    folder.write(QStringLiteral("BIN/KWM00207"), "");
    folder.write(QStringLiteral("BIN/kwm00110.exe"), "");
    const QString bin = folder.file(QStringLiteral("BIN"));
    EXPECT_EQ(FindProgram(bin, QStringLiteral("KWM00207.EXE")),
              folder.file(QStringLiteral("BIN/KWM00207")));
    EXPECT_EQ(FindProgram(bin, QStringLiteral("KWM00110.EXE")),
              folder.file(QStringLiteral("BIN/kwm00110.exe")));
    EXPECT_TRUE(FindProgram(bin, QStringLiteral("KWM00002.EXE")).isEmpty());
    EXPECT_TRUE(FindProgram(bin, QStringLiteral("../BIN/KWM00207")).isEmpty());
}

// A switch must equal a whole argument, ignoring case, so "-S" does not match "-sr". Its value is
// the next argument, blanks kept. A switch with nothing after it has an empty value. The first
// argument, the program name, is never taken as a switch.
TEST(CommandLine, SwitchesMatchWholeArgumentsIgnoringCase) {
    const QStringList args = {QStringLiteral("KWM00607"), QStringLiteral("T1"),
                              QStringLiteral("anna"), QStringLiteral("-sr"),
                              QStringLiteral(" RE-1 ")};
    EXPECT_TRUE(HasCmdSwitch(QStringLiteral("-SR"), args));
    EXPECT_EQ(GetCmdSwitchValue(QStringLiteral("-SR"), args), QStringLiteral(" RE-1 "));
    EXPECT_FALSE(HasCmdSwitch(QStringLiteral("-S"), args));
    const QStringList last = {QStringLiteral("KWM00607"), QStringLiteral("T1"),
                              QStringLiteral("-SR")};
    EXPECT_TRUE(HasCmdSwitch(QStringLiteral("-sr"), last));
    EXPECT_TRUE(GetCmdSwitchValue(QStringLiteral("-SR"), last).isEmpty());
    EXPECT_FALSE(HasCmdSwitch(QStringLiteral("KWM00607"), last)) << "the program name is no switch";
}

}  // namespace
