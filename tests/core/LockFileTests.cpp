#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <chrono>

#include "core/Dateischutz.h"
#include "core/Formats.h"
#include "helpers/HolderProcess.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::HolderProcess;
using kwm::test::ReadAll;
using kwm::test::TestFolder;

namespace {

QString decodeUtf16Le(const QByteArray& bytes) {
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

const QRegularExpression stampAtEnd(
    QStringLiteral(R"( \((\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)\) *$)"));

}  // namespace

TEST(LockFile, TextIsExactly1000BytesOfUtf16LeWithoutByteOrderMark) {
    struct Case {
        const char* name;
        QString message;
    };
    const Case cases[] = {
        {"empty", QString()},
        {"umlauts", QStringLiteral("Gesperrt von Jürgen Müßig – 5 €")},
        {"longer than the file", QString(600, QLatin1Char('x'))},
    };
    TestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDateTime before = Now();
        TDateischutz lock;
        ASSERT_TRUE(lock.Lock(folder.file(QStringLiteral("TEST.SRW")), c.message, false));
        const QByteArray bytes = ReadAll(lock.FileName());
        ASSERT_EQ(bytes.size(), 1000);
        const QString text = decodeUtf16Le(bytes);
        if (c.message.size() >= 500) {
            EXPECT_EQ(text, c.message.left(500));
            continue;
        }
        EXPECT_EQ(text.left(c.message.size()), c.message);
        const auto stamp = stampAtEnd.match(text);  // then blanks up to 500 characters
        ASSERT_TRUE(stamp.hasMatch()) << text.toStdString();
        EXPECT_EQ(stamp.capturedStart(), c.message.size());
        EXPECT_GE(ParseDate(stamp.captured(1)), DateOnly(before));
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("TEST.SRW"))))
        << "released locks leave no file";
}

TEST(LockFile, OwnNameIsUpperCasedWhileTheFolderKeepsItsCase) {
    TestFolder folder;
    const QString dir = folder.file(QStringLiteral("Mixed/sub/"));
    QDir().mkpath(dir);
    const struct {
        QString asked;
        QString created;
    } cases[] = {
        {QStringLiteral("lockdb.srw"), QStringLiteral("LOCKDB.SRW")},
        {QStringLiteral("LockDB.Ergjournal.srw"), QStringLiteral("LOCKDB.ERGJOURNAL.SRW")}};
    for (const auto& c : cases) {
        TDateischutz lock;
        ASSERT_TRUE(lock.Lock(dir + c.asked, QStringLiteral("x"), false));
        EXPECT_EQ(lock.FileName(), dir + c.created);
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{c.created});
        lock.Release();
        EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty()) << "release removes the file";
    }
}

TEST(LockFile, WaiterSeesHoldersMessageAndGetsTheLockAfterReleasePlusOneSecond) {
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("LOCKDB.SRW"));
    const QString wait = QStringLiteral(
        "Bitte warten, die Datenbank ist momentan durch den Benutzer \"ANNA\" gesperrt.");
    const TDateTime started = DateOnly(Now());
    HolderProcess holder(
        {QStringLiteral("lockdb"), file, QStringLiteral("ANNA"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());

    QStringList shown;
    int idleCalls = 0;
    TDateischutz waiter([&](const QString& text, TDateischutz::CancelRoutine) {
        shown << text;
        return TDateischutz::IdleRoutine([&] {
            if (++idleCalls == 1) holder.release();
        });
    });
    ASSERT_TRUE(waiter.Lock(file, QStringLiteral("BERND"), false));
    const auto returned = std::chrono::steady_clock::now();
    const auto released = holder.waitReleased();

    ASSERT_EQ(shown.size(), 1);
    ASSERT_TRUE(shown[0].startsWith(wait)) << shown[0].toStdString();
    const auto stamp = stampAtEnd.match(shown[0]);
    ASSERT_TRUE(stamp.hasMatch()) << shown[0].toStdString();
    EXPECT_GE(ParseDate(stamp.captured(1)), started);
    EXPECT_GE(returned - released, std::chrono::milliseconds(1000)) << "one second to settle";
    EXPECT_TRUE(decodeUtf16Le(ReadAll(file)).startsWith(QStringLiteral("BERND (")));
    std::printf(
        "lock handed over and settled after %lld ms\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(returned - released).count()));
    EXPECT_EQ(holder.exitCode(), 0);
}

TEST(LockFile, OwnMessageIsShownWhenAsked) {
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("X.SRW"));
    HolderProcess holder(
        {QStringLiteral("lock"), file, QStringLiteral("Halter"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    QStringList shown;
    TDateischutz waiter([&](const QString& text, TDateischutz::CancelRoutine cancel) {
        shown << text;
        return TDateischutz::IdleRoutine(cancel);
    });
    EXPECT_FALSE(waiter.Lock(file, QStringLiteral("Eigener Text"), true));
    EXPECT_EQ(shown, QStringList{QStringLiteral("Eigener Text")});
    EXPECT_TRUE(waiter.Cancelled());
    holder.release();
}

TEST(LockFile, CancelledOrUnattendedWaitReturnsFalseAndLeavesTheHoldersFile) {
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("LOCKDB.SRW"));
    HolderProcess holder(
        {QStringLiteral("lock"), file, QStringLiteral("Halter"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    const QByteArray before = ReadAll(file);

    TDateischutz withoutHandler;
    EXPECT_FALSE(withoutHandler.Lock(file, QStringLiteral("Ich"), false));

    test::RecordingUserInterface ui;
    ui.cancelWaitAfter(3);
    TDateischutzWF withWindow;
    EXPECT_FALSE(withWindow.Lock(file, QStringLiteral("Ich"), false, true));
    ASSERT_EQ(ui.waitTexts.size(), 1);
    EXPECT_TRUE(ui.waitTexts[0].startsWith(QStringLiteral("Halter (")));

    EXPECT_EQ(ReadAll(file), before);
    TDateischutz probe;
    EXPECT_FALSE(probe.Lock(file, QStringLiteral("Ich"), false)) << "the holder still holds it";
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
}

TEST(LockFile, FileLeftByAKilledProcessBlocksNobody) {
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("LOCKDB.SRW"));
    HolderProcess holder(
        {QStringLiteral("lock"), file, QStringLiteral("Abgestuerzt"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    holder.killHard();
    ASSERT_TRUE(QFile::exists(file)) << "a killed process leaves its file";

    TDateischutz next;  // no wait handler: it would return false if it had to wait
    ASSERT_TRUE(next.Lock(file, QStringLiteral("Neu"), false));
    EXPECT_TRUE(decodeUtf16Le(ReadAll(file)).startsWith(QStringLiteral("Neu (")));
}

TEST(LockFile, LockFileThatCannotBeCreatedOrReadRaisesTheSystemError) {
    TestFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("LOCKDB.SRW")));
    const struct {
        const char* name;
        QString file;
        const char* prefix;
    } cases[] = {
        {"a folder in the way", folder.file(QStringLiteral("lockdb.srw")), "(Error 21) "},
        {"missing folder", folder.file(QStringLiteral("fehlt/LOCKDB.SRW")), "(Error 2) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDateischutz lock;
        try {
            lock.Lock(c.file, QStringLiteral("x"), false);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.prefix, 0), 0u) << error.what();
        }
        EXPECT_FALSE(lock.Held());
    }
}
