#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>

#include "core/Formats.h"
#include "core/SystemError.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// Creates a file of its own beside `path` for the new contents; -1 with errno.
int createSibling(const QByteArray& path, QByteArray& siblingPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        siblingPath =
            path + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = open(siblingPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the new file the permissions of the regular file it replaces.
int takeOverPermissions(int fd, const QByteArray& path) {
    struct stat old {};
    if (lstat(path.constData(), &old) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(old.st_mode)) return 0;
    return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Makes the rename itself durable. The new contents are in place whatever this
// gives, so a failure here is no failure of the save.
void syncFolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : slash == 0 ? "/" : ".";
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The error number of the first failure; 0 when the file was replaced.
int replaceFile(const QByteArray& path, QByteArrayView bytes) {
    QByteArray newPath;
    const int fd = createSibling(path, newPath);
    if (fd < 0) return errno;
    int error = takeOverPermissions(fd, path);
    if (!error) error = WriteAllAndSync(fd, bytes);
    if (close(fd) != 0 && !error) error = errno;
    if (!error && rename(newPath.constData(), path.constData()) != 0) error = errno;
    if (error) {
        unlink(newPath.constData());
        return error;
    }
    syncFolderOf(path);
    return 0;
}

}  // namespace

int WriteAllAndSync(int fd, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += n;
    }
    return fdatasync(fd) == 0 ? 0 : errno;
}

QString SaveFileAtomically(const QString& fileName, QByteArrayView bytes) {
    const int error = replaceFile(QFile::encodeName(fileName), bytes);
    if (!error) return {};
    return FormatText(Tr("Die Datei \"%s\" konnte nicht gespeichert werden: %s"),
                      {fileName, SystemErrorText(error)});
}

}  // namespace kwm
