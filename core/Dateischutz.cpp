#include "core/Dateischutz.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <thread>

#include "core/AtomicFile.h"
#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/SystemError.h"
#include "core/Translate.h"

namespace kwm {

namespace {

constexpr int TextBytes = TDateischutz::TextChars * 2;

QByteArray encodedName(const QString& fileName) { return QFile::encodeName(fileName); }

// An opened lock file, or why there is none: the error number, 0 for a path
// that names no regular file.
struct OpenedFile {
    int fd = -1;
    int error = 0;
};

// Opens without following a link in the file's place and without blocking on
// a FIFO there; anything but a regular file is closed again at once.
OpenedFile openRegularFile(const QByteArray& path, int flags) {
    const int fd = open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return {-1, errno == ELOOP ? 0 : errno};
    struct stat status {};
    const int error = fstat(fd, &status) != 0 ? errno : 0;
    if (!error && S_ISREG(status.st_mode)) return {fd, 0};
    close(fd);
    return {-1, error};
}

// True when the path still names the file open under `fd`: a releaser may have
// unlinked it between our open and our flock.
bool pathNamesOpenFile(int fd, const QByteArray& path) {
    struct stat opened {
    }, named{};
    if (fstat(fd, &opened) != 0 || lstat(path.constData(), &named) != 0) return false;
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

// The holder's message in the open lock file.
QString readHolderText(int fd) {
    QByteArray bytes(TextBytes, '\0');
    for (int i = 0; i < TDateischutz::TextChars; ++i) bytes[2 * i] = ' ';
    ssize_t total = 0;
    while (total < TextBytes) {
        const ssize_t got = pread(fd, bytes.data() + total, TextBytes - total, total);
        if (got <= 0) break;
        total += got;
    }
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

TDateischutz::Attempt TDateischutz::fail(int error) {
    const QString reason = error ? SystemErrorText(error) : Tr("keine gewoehnliche Datei");
    failure_ =
        FormatText(Tr("Die Sperrdatei \"%s\" kann nicht benutzt werden: %s"), {fileName_, reason});
    return Attempt::Failed;
}

bool TDateischutz::failHeld() {
    failure_ = FormatText(Tr("Die Sperre \"%s\" wird gehalten: %s"), {fileName_, holder_});
    return false;
}

TDateischutz::Attempt TDateischutz::tryAcquire() {
    const QByteArray path = encodedName(fileName_);
    for (;;) {
        const OpenedFile file = openRegularFile(path, O_RDWR | O_CREAT);
        if (file.fd < 0) {
            if (file.error != EACCES) return fail(file.error);
            const Attempt removed = removeIfStale(path);
            if (removed != Attempt::Removed) return removed;
            continue;
        }
        if (flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) holder_ = readHolderText(file.fd);
            close(file.fd);
            return error == EWOULDBLOCK ? Attempt::Busy : fail(error);
        }
        if (pathNamesOpenFile(file.fd, path)) {
            handle_ = file.fd;
            return Attempt::Acquired;
        }
        close(file.fd);
    }
}

// A file left by a user whose file we may not write: free when nobody holds
// it, so remove it and create our own.
TDateischutz::Attempt TDateischutz::removeIfStale(const QByteArray& path) {
    const OpenedFile file = openRegularFile(path, O_RDONLY);
    if (file.fd < 0) return fail(file.error == ENOENT ? EACCES : file.error);
    Attempt attempt = Attempt::Removed;
    if (flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
        holder_ = readHolderText(file.fd);
        attempt = Attempt::Busy;
    } else if (pathNamesOpenFile(file.fd, path) && unlink(path.constData()) != 0) {
        attempt = fail(errno);
    }
    close(file.fd);
    return attempt;
}

TDateischutz::Attempt TDateischutz::waitForHolder(const QString& message, bool showOwnMessage) {
    if (!onWait_) return Attempt::Busy;
    onIdle_ = onWait_(showOwnMessage ? message : holder_, [this] { Cancel(); });
    Attempt attempt = Attempt::Busy;
    while ((attempt = tryAcquire()) == Attempt::Busy && !cancelled_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (onIdle_) onIdle_();
    }
    return attempt;
}

bool TDateischutz::writeText(const QString& message) {
    const int error =
        ftruncate(handle_, 0) == 0 ? WriteAllAndSync(handle_, lockText(message)) : errno;
    if (!error) return true;
    fail(error);
    Release();
    return false;
}

bool TDateischutz::Lock(const QString& fileName, const QString& message, bool showOwnMessage) {
    Release();
    cancelled_ = false;
    failure_.clear();
    onIdle_ = {};
    fileName_ = LockFileNameOf(fileName);
    Attempt attempt = tryAcquire();
    const bool waited = attempt == Attempt::Busy;
    if (waited) attempt = waitForHolder(message, showOwnMessage);
    if (attempt == Attempt::Busy) return failHeld();
    if (attempt != Attempt::Acquired || !writeText(message)) return false;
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
              waitGaveUp_ = waitWindow_->gaveUp();
              if (waitGaveUp_ || waitWindow_->cancelled()) cancel();
          });
      }) {}

bool TDateischutzWF::Lock(const QString& fileName, const QString& message, bool showOwnMessage,
                          bool showCancel) {
    showCancel_ = showCancel;
    waitGaveUp_ = false;
    struct CloseWaitWindow {
        std::unique_ptr<WaitIndicator>& window;
        ~CloseWaitWindow() { window.reset(); }
    } closeAfterwards{waitWindow_};
    if (lock_.Lock(fileName, message, showOwnMessage)) return true;
    // who pressed "Abbrechen" knows why
    if (waitGaveUp_ || !lock_.Cancelled()) Protocol(plError, lock_.Failure());
    return false;
}

QString DatabaseLockMessage(const QString& userName) {
    return FormatText(
        Tr("Bitte warten, die Datenbank ist momentan durch den Benutzer \"%s\" gesperrt."),
        {userName});
}

std::unique_ptr<TDateischutzWF> LockDatabaseFile(const QString& lockFileName,
                                                 const QString& userName) {
    auto lock = std::make_unique<TDateischutzWF>();
    if (!lock->Lock(lockFileName, DatabaseLockMessage(userName), false, true)) return nullptr;
    return lock;
}

}  // namespace kwm
