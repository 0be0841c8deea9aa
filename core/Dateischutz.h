#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/HeldLock.h"
#include "core/UserInterface.h"

namespace kwm {

// A cross-process lock held through a lock file ("*.SRW"): the holder keeps the
// file open under flock(LOCK_EX) and writes its message into it, so that waiters
// can show who holds the lock. A process that dies releases the lock through the
// kernel; the file it leaves behind blocks nobody. Only a regular file serves:
// a link in its place is never followed, nor is anything else opened for long.
class TDateischutz {
public:
    using CancelRoutine = std::function<void()>;
    using IdleRoutine = std::function<void()>;
    // Called once when the lock is held by another process, with the text to
    // show and the routine that gives up; returns what to call while waiting.
    using WaitHandler = std::function<IdleRoutine(const QString& text, CancelRoutine cancel)>;

    static constexpr int TextChars = 500;  // 1000 bytes of UTF-16LE

    explicit TDateischutz(WaitHandler onWait = {});
    ~TDateischutz();
    TDateischutz(const TDateischutz&) = delete;
    TDateischutz& operator=(const TDateischutz&) = delete;

    // Takes the lock, waiting while another process holds it. False, with
    // Failure() telling why, when another holds it and there is nobody to wait
    // (no wait handler) or the wait was given up, or when the lock file cannot
    // be used: it cannot be created, read or written, or it is no regular file.
    bool Lock(const QString& fileName, const QString& message, bool showOwnMessage);
    void Cancel() { cancelled_ = true; }
    // Unlinks the lock file, then closes it; nothing when no lock is held.
    void Release() noexcept;

    bool Held() const { return handle_ >= 0; }
    bool Cancelled() const { return cancelled_; }
    const QString& FileName() const { return fileName_; }
    // Why the last Lock gave false: a German text naming the lock file.
    const QString& Failure() const { return failure_; }

private:
    enum class Attempt { Acquired, Busy, Failed, Removed };
    Attempt tryAcquire();
    Attempt removeIfStale(const QByteArray& path);
    Attempt waitForHolder(const QString& message, bool showOwnMessage);
    bool writeText(const QString& message);
    Attempt fail(int error);
    bool failHeld();

    int handle_ = -1;
    QString fileName_;
    QString holder_;  // the holder's message as last read
    QString failure_;
    bool cancelled_ = false;
    WaitHandler onWait_;
    IdleRoutine onIdle_;
};

// The lock file name: the folder as given, the file's own name upper-cased.
QString LockFileNameOf(const QString& fileName);

// The lock with the wait window that shows the holder's message and, when
// asked for, "Abbrechen". When the lock is not taken, its failure is reported,
// unless the user gave up waiting. Freeing the object releases the lock.
class TDateischutzWF : public HeldLock {
public:
    TDateischutzWF();
    QString Name() const override { return lock_.FileName(); }
    bool Lock(const QString& fileName, const QString& message, bool showOwnMessage,
              bool showCancel);
    const TDateischutz& Dateischutz() const { return lock_; }

private:
    std::unique_ptr<WaitIndicator> waitWindow_;
    bool showCancel_ = false;
    bool waitGaveUp_ = false;
    TDateischutz lock_;
};

// What a database's lock tells those waiting for it: who holds it.
QString DatabaseLockMessage(const QString& userName);

// The advisory lock of a database with the wait window and "Abbrechen";
// nothing when the user gave up waiting or the lock failed (then reported).
std::unique_ptr<TDateischutzWF> LockDatabaseFile(const QString& lockFileName,
                                                 const QString& userName);

}  // namespace kwm
