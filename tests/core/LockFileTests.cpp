/*
 * Tests TDateischutz lock files and the unattended database lock. A held lock is a 1000-byte
 * UTF-16LE file holding a message and a time stamp, and its file name is upper-cased. A waiter
 * learns of the holder through a handler that receives the holder's text and a cancel routine and
 * returns an idle routine. An unusable path is refused with a reason. A HolderProcess holds locks
 * from outside and is released or killed to test hand-over and leftover files. Lock returns false
 * when the wait is cancelled or has no handler.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>

#include "core/Dateischutz.h"
#include "core/Formats.h"
#include "helpers/HolderProcess.h"
#include "helpers/SmallDisk.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::HolderProcess;
using kwm::test::ReadAll;
using kwm::test::TestFolder;

namespace {

// Reads byte pairs low byte first into UTF-16 code units; a trailing odd byte is ignored.
QString decodeUtf16Le(const QByteArray& bytes) {
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

// Matches a time stamp " (dd.mm.yyyy hh:mm:ss)" at the very end of a lock text, allowing trailing
// blanks, and captures the date and time.
const QRegularExpression stampAtEnd(
    QStringLiteral(R"( \((\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)\) *$)"));

// Drops to the rights of an ordinary user while it lives: root becomes the
// user "nobody", anyone else stays who they are.
class OrdinaryUser {
public:
    // Switches only when running as root and seteuid succeeds; the flag tells the destructor
    // whether to switch back.
    OrdinaryUser() : switched_(geteuid() == 0 && seteuid(65534) == 0) {}
    ~OrdinaryUser() {
        if (!switched_) return;
        EXPECT_EQ(seteuid(0), 0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool switched_;
};

// Builds the expected Failure() text for a refused lock file.
QString refusal(const QString& file, const QString& reason) {
    return QStringLiteral("Die Sperrdatei \"") + file +
           QStringLiteral("\" kann nicht benutzt werden: ") + reason;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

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
        // 1000 bytes are 500 UTF-16 units, whatever the length of the message.
        ASSERT_EQ(bytes.size(), 1000);
        const QString text = decodeUtf16Le(bytes);
        // A message of 500 units or more fills the file alone, cut at 500, with no stamp.
        if (c.message.size() >= 500) {
            EXPECT_EQ(text, c.message.left(500));
            continue;
        }
        EXPECT_EQ(text.left(c.message.size()), c.message);
        const auto stamp = stampAtEnd.match(text);  // then blanks up to 500 characters
        ASSERT_TRUE(stamp.hasMatch()) << text.toStdString();
        EXPECT_EQ(stamp.capturedStart(), c.message.size());
        // The stamp's date is no earlier than the day the test started.
        EXPECT_GE(ParseDate(stamp.captured(1)), DateOnly(before));
    }
    // Checked after the loop, once each lock object has gone out of scope.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("TEST.SRW"))))
        << "released locks leave no file";
}

TEST(LockFile, OwnNameIsUpperCasedWhileTheFolderKeepsItsCase) {
    TestFolder folder;
    // Only the lock's own file name is upper-cased; "Mixed/sub/" keeps its case.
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
        // Exactly one file appears, under the upper-case name.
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
    // Another process holds the database lock for ANNA until it is told to release it.
    HolderProcess holder(
        {QStringLiteral("lockdb"), file, QStringLiteral("ANNA"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());

    QStringList shown;
    int idleCalls = 0;
    // Called when the waiter has to wait. It records the text and returns an idle routine whose
    // first call releases the holder.
    TDateischutz waiter([&](const QString& text, TDateischutz::CancelRoutine) {
        shown << text;
        return TDateischutz::IdleRoutine([&] {
            if (++idleCalls == 1) holder.release();
        });
    });
    // Lock returns true once the holder has released and the waiter has taken the lock.
    ASSERT_TRUE(waiter.Lock(file, QStringLiteral("BERND"), false));
    const auto returned = std::chrono::steady_clock::now();
    const auto released = holder.waitReleased();

    // The handler ran once, with the database wait text that names the holder and ends in the
    // holder's stamp.
    ASSERT_EQ(shown.size(), 1);
    ASSERT_TRUE(shown[0].startsWith(wait)) << shown[0].toStdString();
    const auto stamp = stampAtEnd.match(shown[0]);
    ASSERT_TRUE(stamp.hasMatch()) << shown[0].toStdString();
    EXPECT_GE(ParseDate(stamp.captured(1)), started);
    // At least one second passes between the holder's release and Lock returning.
    EXPECT_GE(returned - released, std::chrono::milliseconds(1000)) << "one second to settle";
    // The file now holds the waiter's text followed by its stamp.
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
        // Returning the cancel routine as the idle routine cancels the wait at its first idle
        // call.
        return TDateischutz::IdleRoutine(cancel);
    });
    // With the third argument true, the waiter's own text is shown instead of the holder's.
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
    // The recording interface is set to cancel the wait, so the windowed lock gives up.
    ui.cancelWaitAfter(3);
    TDateischutzWF withWindow;
    EXPECT_FALSE(withWindow.Lock(file, QStringLiteral("Ich"), false, true));
    ASSERT_EQ(ui.waitTexts.size(), 1);
    // The wait window shows the holder's own message, "Halter", followed by its stamp.
    EXPECT_TRUE(ui.waitTexts[0].startsWith(QStringLiteral("Halter (")));

    // Neither failed attempt touched the holder's file.
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_TRUE(ui.messages.empty()) << "who gave up waiting is told nothing more";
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
    // The lock ends with the process even though its file stays, so the next Lock below succeeds.
    holder.killHard();
    ASSERT_TRUE(QFile::exists(file)) << "a killed process leaves its file";

    TDateischutz next;  // no wait handler: it would return false if it had to wait
    ASSERT_TRUE(next.Lock(file, QStringLiteral("Neu"), false));
    // The leftover file is overwritten with the new holder's text.
    EXPECT_TRUE(decodeUtf16Le(ReadAll(file)).startsWith(QStringLiteral("Neu (")));
}

TEST(LockFile, AnUnusableLockFileIsRefusedWithTheReasonAndNothingElseIsTouched) {
    const QString notRegular = QStringLiteral("keine gewoehnliche Datei");
    const struct {
        const char* name;
        const char* lockFile;
        std::function<void(const TestFolder&)> plant;
        QString reason;
        bool asOrdinaryUser = false;
    } cases[] = {
        {"a folder in its place", "LOCKDB.SRW",
         [](const TestFolder& f) { QDir().mkpath(f.file(QStringLiteral("LOCKDB.SRW"))); },
         systemReason(EISDIR)},
        {"its folder missing", "fehlt/LOCKDB.SRW", [](const TestFolder&) {}, systemReason(ENOENT)},
        {"a FIFO in its place", "LOCKDB.SRW",
         [](const TestFolder& f) {
             ASSERT_EQ(mkfifo(QFile::encodeName(f.file(QStringLiteral("LOCKDB.SRW"))), 0666), 0);
         },
         notRegular},
        {"a link to another file", "LOCKDB.SRW",
         [](const TestFolder& f) {
             QFile::link(f.write(QStringLiteral("OPFER.TXT"), "Inhalt des Opfers"),
                         f.file(QStringLiteral("LOCKDB.SRW")));
         },
         notRegular},
        {"a link to nowhere", "LOCKDB.SRW",
         [](const TestFolder& f) {
             // The link points to a file that does not exist; refusing the lock must not create
             // that file.
             QFile::link(f.file(QStringLiteral("NEU.TXT")), f.file(QStringLiteral("LOCKDB.SRW")));
         },
         notRegular},
        {"a file nobody else may read", "LOCKDB.SRW",
         [](const TestFolder& f) {
             // No permissions at all, so an ordinary user cannot open the file.
             QFile::setPermissions(f.write(QStringLiteral("LOCKDB.SRW"), "fremd"), {});
         },
         systemReason(EACCES), true},
        {"a folder nobody else may write", "zu/LOCKDB.SRW",
         [](const TestFolder& f) {
             QDir().mkpath(f.file(QStringLiteral("zu")));
             // Nobody may write into "zu", so no lock file can be created there.
             QFile::setPermissions(
                 f.file(QStringLiteral("zu")),
                 QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
         },
         systemReason(EACCES), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        // The folder is opened to everyone so the ordinary user of the last two cases can reach
        // it. Those cases drop root because root is not held back by permission bits.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::WriteOther | QFile::ExeOther);
        c.plant(folder);
        // Snapshot of every entry, including links and FIFOs, so the refusal must not create,
        // remove or replace anything.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System);
        // OPFER.TXT exists only in the link case; the later read must match, so the lock must not
        // write through the link.
        const QByteArray victim = ReadAll(folder.file(QStringLiteral("OPFER.TXT")));
        const QString file = folder.file(QString::fromLatin1(c.lockFile));
        TDateischutz lock;
        {
            // Rights are dropped only around Lock, so the folder is cleaned up with the original
            // user's rights.
            std::optional<OrdinaryUser> user;
            if (c.asOrdinaryUser) user.emplace();
            EXPECT_FALSE(lock.Lock(file, QStringLiteral("x"), false));
        }
        EXPECT_FALSE(lock.Held());
        EXPECT_EQ(lock.Failure(), refusal(file, c.reason));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System), before);
        EXPECT_EQ(ReadAll(folder.file(QStringLiteral("OPFER.TXT"))), victim);
    }
}

using LockFileOnASmallDisk = kwm::test::SmallDisk;

TEST_F(LockFileOnASmallDisk, AFullDiskRefusesTheLockWithTheReasonAndLeavesNoFile) {
    // The disk is filled so that creating the lock file fails with ENOSPC.
    fill();
    const QString file = this->file(QStringLiteral("LOCKDB.SRW"));
    TDateischutz lock;
    EXPECT_FALSE(lock.Lock(file, QStringLiteral("x"), false));
    EXPECT_EQ(lock.Failure(), refusal(file, systemReason(ENOSPC)));
    // Only the filler remains; no lock file is left behind.
    EXPECT_EQ(names(), QStringList{QStringLiteral("FILLER")});
}

namespace {

// The unattended form the program runs with, recording what it reports.
class RecordingUnattended : public UnattendedUserInterface {
public:
    // Installs itself as the program's user interface for its lifetime, and the destructor
    // uninstalls it.
    explicit RecordingUnattended(std::chrono::milliseconds patience)
        : UnattendedUserInterface(patience) {
        InstallUserInterface(this);
    }
    ~RecordingUnattended() override { InstallUserInterface(nullptr); }
    int messageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y,
                      int helpContext) override {
        reported << text;
        // Records the text, then lets the unattended base class answer as usual.
        return UnattendedUserInterface::messageDlgPos(text, type, buttons, x, y, helpContext);
    }
    QStringList reported;
};

}  // namespace

TEST(LockFile, UnattendedWaitGivesUpAndReportsTheLockAndItsHolder) {
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("LOCKDB.SRW"));
    HolderProcess holder(
        {QStringLiteral("lockdb"), file, QStringLiteral("ANNA"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    const QByteArray held = ReadAll(file);

    // 100 ms of patience makes the unattended wait give up while ANNA still holds the lock.
    RecordingUnattended ui(std::chrono::milliseconds(100));
    // Giving up returns null and reports one message that names the lock file and quotes the
    // holder's wait text with its stamp.
    EXPECT_EQ(LockDatabaseFile(file, QStringLiteral("BERND")), nullptr);
    ASSERT_EQ(ui.reported.size(), 1);
    EXPECT_TRUE(ui.reported[0].startsWith(
        QStringLiteral("Die Sperre \"") + file +
        QStringLiteral("\" wird gehalten: Bitte warten, die Datenbank ist momentan durch den "
                       "Benutzer \"ANNA\" gesperrt. (")))
        << ui.reported[0].toStdString();
    // The failed attempt left the holder's file unchanged.
    EXPECT_EQ(ReadAll(file), held);
    holder.release();
    // The holder process ended normally after being released.
    EXPECT_EQ(holder.exitCode(), 0);
}
