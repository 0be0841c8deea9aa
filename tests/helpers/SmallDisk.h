#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "support/TestFolders.h"

namespace kwm::test {

// A test on a real tmpfs of 64 KiB that the test can fill up. Mounting needs
// root; other users skip these tests.
class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
        const QByteArray dir = QFile::encodeName(QDir::cleanPath(folder_.path()));
        ASSERT_EQ(mount("tmpfs", dir.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k"), 0)
            << std::strerror(errno);
        mounted_ = dir;
    }
    void TearDown() override {
        if (mounted_.isEmpty()) return;
        EXPECT_EQ(umount(mounted_.constData()), 0) << std::strerror(errno);
    }

    QString file(const QString& name) const { return folder_.file(name); }
    QStringList names() const { return QDir(folder_.path()).entryList(QDir::Files); }

    // Takes the disk's free room, all of it or all but `spare` bytes, with a
    // file of its own ("FILLER").
    void fill(qint64 spare = 0) {
        const QByteArray path = QFile::encodeName(file(QStringLiteral("FILLER")));
        const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const QByteArray block(4096, 'F');
        qint64 size = 0;
        for (ssize_t n = 0; (n = write(fd, block.constData(), block.size())) > 0;) size += n;
        const int error = errno;
        EXPECT_EQ(error, ENOSPC) << std::strerror(error);
        EXPECT_EQ(ftruncate(fd, std::max<qint64>(size - spare, 0)), 0);
        close(fd);
    }

private:
    TestFolder folder_;
    QByteArray mounted_;
};

}  // namespace kwm::test
