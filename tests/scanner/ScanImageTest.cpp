/*
 * Tests the pure helpers behind scanning: reading the scanner device list, building the scanimage
 * argument list, and checking whether a scan target may be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "scanner/ScanImage.h"
#include "scanner/ScanTarget.h"
#include "support/TestFolders.h"

using namespace kwm;

namespace {

// A line without a tab is skipped rather than becoming a device, which is why three input lines
// give two devices.
TEST(ScanImage, TheDeviceListGivesNameAndLabelPerLine) {
    const QList<scanimage::Device> devices = scanimage::ParseDeviceList(
        "test:0\tNoname frontend-tester\nno tab here\nepson2:net:10.0.0.5\tEpson GT-1500\n");
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].name, QStringLiteral("test:0"));
    EXPECT_EQ(devices[0].label, QStringLiteral("Noname frontend-tester"));
    EXPECT_EQ(devices[1].name, QStringLiteral("epson2:net:10.0.0.5"));
}

// Each value is passed inside its own --option=value argument, so a device name that starts with a
// dash or holds shell text, and a path with a space, each stay a single argument.
TEST(ScanImage, EveryValueIsPartOfItsOwnOption) {
    EXPECT_EQ(scanimage::ScanArguments(QStringLiteral("-x; rm"), 150, QStringLiteral("Gray"),
                                       QStringLiteral("/tmp/a b.png")),
              (QStringList{QStringLiteral("--device-name=-x; rm"), QStringLiteral("--format=png"),
                           QStringLiteral("--resolution=150"), QStringLiteral("--mode=Gray"),
                           QStringLiteral("--output-file=/tmp/a b.png")}));
}

TEST(ScanTarget, OnlyAPdfFileInAnExistingFolderIsWritten) {
    test::TestFolder folder;
    // A folder named like a PDF and a link whose target does not exist both have to be refused as
    // NotAFile, even though their names pass the extension check.
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("sub.pdf"))));
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("elsewhere.pdf")),
                            folder.file(QStringLiteral("link.PDF"))));
    const struct {
        const char* file;
        ScanTargetRefusal refusal;
    } cases[] = {
        {"R4711.PDF", ScanTargetRefusal::None},
        {"r4711.pdf", ScanTargetRefusal::None},
        {"R4711.PNG", ScanTargetRefusal::NoPdfName},
        {".pdf", ScanTargetRefusal::NoPdfName},
        {"missing/R4711.PDF", ScanTargetRefusal::NoFolder},
        {"sub.pdf", ScanTargetRefusal::NotAFile},
        {"link.PDF", ScanTargetRefusal::NotAFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(CheckScanTarget(folder.file(QString::fromLatin1(c.file))), c.refusal);
    }
}

}  // namespace
