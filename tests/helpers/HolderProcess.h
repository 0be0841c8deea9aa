#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>

namespace kwm::test {

// Runs the lock_holder helper as a second real process.
class HolderProcess {
public:
    explicit HolderProcess(const QStringList& arguments) {
        process_.start(QStringLiteral(KWM_LOCK_HOLDER), arguments);
    }
    ~HolderProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    // Waits until the helper holds its lock; false when it failed or ended.
    bool waitLocked() { return readLine().startsWith(QLatin1String("LOCKED")); }
    // Asks a helper holding until input to release.
    void release() {
        process_.write("release\n");
        process_.waitForBytesWritten(10000);
    }
    // Waits for the release and returns its steady-clock time.
    std::chrono::steady_clock::time_point waitReleased() {
        const QString line = readLine();
        const qint64 ns = line.section(QLatin1Char(' '), 1, 1).toLongLong();
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
    }
    // Kills the helper with SIGKILL and waits until it is gone.
    void killHard() {
        process_.kill();
        process_.waitForFinished(10000);
    }
    int exitCode() {
        process_.waitForFinished(30000);
        return process_.exitCode();
    }

private:
    QString readLine() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(30000)) return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
};

}  // namespace kwm::test
