/*
 * Tests the INI file writer. Saving merges sections and keys that differ only in case, keeps their
 * first spelling and order, and writes CRLF lines. A save that fails on a nearly full disk leaves
 * the old file untouched and reports the system's reason.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "core/IniFile.h"
#include "helpers/SmallDisk.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::ReadAll;
using kwm::test::TestFolder;

namespace {

TEST(IniFile, SavingKeepsTheOrderOfSectionsAndKeysAndTheFilesPermissions) {
    TestFolder folder;
    // Zweite and ZWEITE merge into one section, and B=alt merges into b. "A = 1" is trimmed, the
    // comment line is dropped, and the later a=doppelt loses to the first A.
    const QString file = folder.write(
        QStringLiteral("KWM00607.INI"),
        "[Zweite]\nb=2\n[erste]\r\n  A = 1 \n; Kommentar\na=doppelt\n[ZWEITE]\nC=3\nB=alt\n");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    const QFile::Permissions permissions = QFile::permissions(file);
    IniFile ini(file);
    ini.writeString(QStringLiteral("ERSTE"), QStringLiteral("neu"), QStringLiteral(u"Bär"));
    ini.writeString(QStringLiteral("zweite"), QStringLiteral("B"), QStringLiteral("5"));
    ini.writeString(QStringLiteral("Dritte"), QStringLiteral("x"), QString());
    ASSERT_TRUE(ini.save());
    // Output is UTF-8 with CRLF line ends and a blank line after each section. The new section
    // Dritte goes last, and an empty value is still written as "x=".
    EXPECT_EQ(ReadAll(file),
              "[Zweite]\r\nb=5\r\nC=3\r\n\r\n[erste]\r\nA=1\r\nneu=B\xC3\xA4r\r\n\r\n"
              "[Dritte]\r\nx=\r\n\r\n");
    // Saving must keep the owner-only permissions set above.
    EXPECT_EQ(QFile::permissions(file), permissions);
}

using IniFileOnASmallDisk = kwm::test::SmallDisk;

TEST_F(IniFileOnASmallDisk, AFailedSaveKeepsTheOldFileAndTellsWhy) {
    const struct {
        const char* name;
        qint64 spare;
    } cases[] = {{"no room at all", 0}, {"room for a part", 8192}};
    const QString target = file(QStringLiteral("KWM00607.INI"));
    IniFile ini(target);
    ini.writeString(QStringLiteral("Main"), QStringLiteral("alt"), QStringLiteral("1"));
    ASSERT_TRUE(ini.save());
    const QByteArray old = ReadAll(target);
    // The 32 KiB value fits in neither case, so each save below fails.
    ini.writeString(QStringLiteral("Main"), QStringLiteral("neu"),
                    QString(32 * 1024, QLatin1Char('n')));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the disk up to c.spare, matching the case names: no room at all, or room for part
        // of the file.
        fill(c.spare);
        QString failure;
        EXPECT_FALSE(ini.save(&failure));
        EXPECT_EQ(failure, QStringLiteral("Die Datei \"") + target +
                               QStringLiteral("\" konnte nicht gespeichert werden: ") +
                               QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_EQ(ReadAll(target), old);
        EXPECT_EQ(names(), QStringList({QStringLiteral("FILLER"), QStringLiteral("KWM00607.INI")}))
            << "no temporary file is left";
    }
}

}  // namespace
