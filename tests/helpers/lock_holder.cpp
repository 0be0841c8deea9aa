// A second process for the lock and table-store tests. It takes a lock, prints
// "LOCKED", holds it for the given milliseconds (or, for -1, until a line or
// end of input arrives on stdin), releases it and prints "RELEASED <ns>" with
// the steady clock just before the release.
//
//   lock_holder lock <lock file> <message> <ms>
//   lock_holder lockdb <lock file> <user> <ms>
//   lock_holder exclusive <database file> <ms>
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "core/Dateischutz.h"
#include "core/SqliteDatabase.h"

namespace {

void hold(long milliseconds) {
    std::printf("LOCKED\n");
    std::fflush(stdout);
    if (milliseconds >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    } else {
        std::string line;
        std::getline(std::cin, line);
    }
}

void reportRelease(std::chrono::steady_clock::time_point at) {
    std::printf(
        "RELEASED %lld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 64;
    const QString mode = args.at(1);
    const long ms = args.last().toLong();
    if (mode == QLatin1String("exclusive")) {
        kwm::SqliteDatabase db(args.at(2), kwm::SqliteDatabase::OpenMode::ReadWriteCreate);
        db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        hold(ms);
        const auto at = std::chrono::steady_clock::now();
        db.exec(QStringLiteral("COMMIT"));
        reportRelease(at);
        return 0;
    }
    if (args.size() < 5) return 64;
    if (mode == QLatin1String("lockdb")) {
        auto lock = kwm::LockDatabaseFile(args.at(2), args.at(3));
        if (!lock) return 2;
        hold(ms);
        const auto at = std::chrono::steady_clock::now();
        lock.reset();
        reportRelease(at);
        return 0;
    }
    kwm::TDateischutz lock;
    if (!lock.Lock(args.at(2), args.at(3), false)) return 2;
    hold(ms);
    const auto at = std::chrono::steady_clock::now();
    lock.Release();
    reportRelease(at);
    return 0;
}
