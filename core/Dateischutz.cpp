#include "core/Dateischutz.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "core/Formats.h"
#include "core/Translate.h"

namespace kwm {

namespace {

constexpr int TextBytes = TDateischutz::TextChars * 2;

[[noreturn]] void throwSystemError(int code) {
    const QString text =
        QStringLiteral("(Error %1) %2").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)));
    throw std::runtime_error(text.toStdString());
}

QByteArray encodedName(const QString& fileName) { return QFile::encodeName(fileName); }

// True when the path still names the file open under `fd`: a releaser may have
// unlinked it between our open and our flock.
bool pathNamesOpenFile(int fd, const QByteArray& path) {
    struct stat opened {
    }, named{};
    if (fstat(fd, &opened) != 0 || stat(path.constData(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

QByteArray lockText(const QString& message) {
    QString text = message + QStringLiteral(" (") + FormatDateTime(Now()) + QLatin1Char(')');
    text = text.leftJustified(TDateischutz::TextChars, QLatin1Char(' '), true);
    QByteArray bytes(TextBytes, '\0');
    for (int i = 0; i < TDateischutz::TextChars; ++i) {
        const char16_t unit = text.at(i).unicode();
        bytes[2 * i] = static_cast<char>(unit & 0xff);
        bytes[2 * i + 1] = static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The holder's message; empty when the file vanished meanwhile.
QString readHolderText(const QByteArray& path) {
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        throwSystemError(errno);
    }
    QByteArray bytes(TextBytes, '\0');
    for (int i = 0; i < TDateischutz::TextChars; ++i) bytes[2 * i] = ' ';
    ssize_t total = 0;
    while (total < TextBytes) {
        const ssize_t got = read(fd, bytes.data() + total, TextBytes - total);
        if (got <= 0) break;
        total += got;
    }
    close(fd);
    QString text(TDateischutz::TextChars, QLatin1Char(' '));
    for (int i = 0; i < TDateischutz::TextChars; ++i)
        text[i] = QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                              static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return text.trimmed();
}

}  // namespace

QString LockFileNameOf(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    return fileName.left(slash + 1) + fileName.mid(slash + 1).toUpper();
}

TDateischutz::TDateischutz(WaitHandler onWait) : onWait_(std::move(onWait)) {}

TDateischutz::~TDateischutz() { Release(); }

TDateischutz::Attempt TDateischutz::tryAcquire() {
    const QByteArray path = encodedName(fileName_);
    for (;;) {
        const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            // A file left by a user whose file we may not write: free when
            // nobody holds it, so remove it and create our own.
            if (errno != EACCES) throwSystemError(errno);
            const int readFd = open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (readFd < 0) throwSystemError(errno == ENOENT ? EACCES : errno);
            const bool free = flock(readFd, LOCK_EX | LOCK_NB) == 0;
            const bool stale = free && pathNamesOpenFile(readFd, path);
            const int unlinkError = stale && unlink(path.constData()) != 0 ? errno : 0;
            close(readFd);
            if (!free) return Attempt::Busy;
            if (unlinkError) throwSystemError(unlinkError);
            continue;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(fd);
            if (error == EWOULDBLOCK) return Attempt::Busy;
            throwSystemError(error);
        }
        if (pathNamesOpenFile(fd, path)) {
            handle_ = fd;
            return Attempt::Acquired;
        }
        close(fd);
    }
}

void TDateischutz::writeText(const QString& message) {
    const QByteArray bytes = lockText(message);
    qsizetype written = 0;
    if (ftruncate(handle_, 0) == 0) {
        while (written < bytes.size()) {
            const ssize_t n = pwrite(handle_, bytes.constData() + written,
                                     static_cast<size_t>(bytes.size() - written), written);
            if (n <= 0) break;
            written += n;
        }
    }
    if (written == bytes.size() && fdatasync(handle_) == 0) return;
    const int error = errno ? errno : EIO;
    Release();
    throwSystemError(error);
}

bool TDateischutz::Lock(const QString& fileName, const QString& message, bool showOwnMessage) {
    Release();
    cancelled_ = false;
    onIdle_ = {};
    fileName_ = LockFileNameOf(fileName);
    bool waited = false;
    if (tryAcquire() == Attempt::Busy) {
        if (!onWait_) return false;
        const QString holder = readHolderText(encodedName(fileName_));
        onIdle_ = onWait_(showOwnMessage ? message : holder, [this] { Cancel(); });
        waited = true;
        while (tryAcquire() == Attempt::Busy) {
            if (cancelled_) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (onIdle_) onIdle_();
        }
    }
    writeText(message);
    // Give the process that released the lock time to see its own release
    // before we start changing what it protected.
    if (waited) std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    return true;
}

void TDateischutz::Release() noexcept {
    if (handle_ < 0) return;
    // Unlink before close: a waiter can then never create a new lock file that
    // this releaser would delete afterwards.
    unlink(encodedName(fileName_).constData());
    close(handle_);
    handle_ = -1;
}

TDateischutzWF::TDateischutzWF()
    : lock_([this](const QString& text, TDateischutz::CancelRoutine cancel) {
          waitWindow_ = ActiveUserInterface().showWait(text, showCancel_);
          return TDateischutz::IdleRoutine([this, cancel] {
              waitWindow_->processEvents();
              if (waitWindow_->cancelled()) cancel();
          });
      }) {}

bool TDateischutzWF::Lock(const QString& fileName, const QString& message, bool showOwnMessage,
                          bool showCancel) {
    showCancel_ = showCancel;
    struct CloseWaitWindow {
        std::unique_ptr<WaitIndicator>& window;
        ~CloseWaitWindow() { window.reset(); }
    } closeAfterwards{waitWindow_};
    return lock_.Lock(fileName, message, showOwnMessage);
}

std::unique_ptr<TDateischutzWF> LockDatabaseFile(const QString& lockFileName,
                                                 const QString& userName) {
    const QString message = FormatText(
        Tr("Bitte warten, die Datenbank ist momentan durch den Benutzer \"%s\" gesperrt."),
        {userName});
    auto lock = std::make_unique<TDateischutzWF>();
    if (!lock->Lock(lockFileName, message, false, true)) return nullptr;
    return lock;
}

}  // namespace kwm
