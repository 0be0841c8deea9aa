/*
 * Runs the stand-alone address book program inside a demo installation that is built fresh for
 * each test. SetUp gives the process a private, owner-only runtime folder and runs the demo setup
 * into the test folder. It then copies the address book binary into the installation's BIN folder
 * as KWM00207. KWM_ADDRESS_PICK names the entry the chooser picks. The first test compares the
 * returned supplier with the stored record and checks that the journal's configuration accepts it.
 * The other tests cover a pick with no match and an exchange file named outside the private
 * folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "address/DBAdress.h"
#include "address/KWM00207Helper.h"
#include "core/Paths.h"
#include "journal/JournalConfig.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The demo installation with the real address book in its BIN folder, which
// shows no dialog.
class AddressBookProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the setup process starts, so that both the setup and the chooser inherit it;
        // TearDown removes it again so that later tests start without it.
        qputenv("KWM_UNATTENDED", "1");
        // exchange files of this test only: other tests write theirs at the same time
        savedRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        // The runtime folder sits inside the test's own folder, so exchange files from parallel
        // tests cannot meet here.
        const QString runtime = folder.file(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        // The XDG base directory rules expect a runtime folder that only its owner can enter.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        QProcess setup;
        setup.start(QStringLiteral(KWM_DEMO_SETUP), {root()});
        // A fatal failure in SetUp skips the test body, so no test runs against a half-built
        // installation.
        ASSERT_TRUE(setup.waitForFinished(120000));
        ASSERT_EQ(setup.exitCode(), 0);
        // QFile::copy does not overwrite, so this depends on the setup leaving no KWM00207 in BIN.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(KWM_ADDRESS_BOOK), bin() + QStringLiteral("KWM00207")));
    }
    void TearDown() override {
        qunsetenv("KWM_ADDRESS_PICK");
        qunsetenv("KWM_UNATTENDED");
        // qgetenv returns a null array when the variable was unset, which is told apart here from
        // a set but empty value.
        if (savedRuntimeDir.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", savedRuntimeDir);
    }
    QString root() const { return folder.file(QStringLiteral("kwm")); }
    QString bin() const { return root() + QStringLiteral("/BIN/"); }
    QString addressDir() const { return root() + QStringLiteral("/DATA/DEMO/ALLGEMEIN/ADRESSEN/"); }

    // Collects the messages shown while the test runs; the first one is printed when the chooser
    // returns nothing.
    RecordingUserInterface ui;
    TestFolder folder;
    QByteArray savedRuntimeDir;
};

TEST_F(AddressBookProgram, TheChooserHandsTheFoundSupplierToTheInvoiceBook) {
    qputenv("KWM_ADDRESS_PICK", "L10005");
    // The helper reads the pick from KWM_ADDRESS_PICK through the chooser process and returns null
    // when nothing was chosen.
    const auto chosen = TKWM00207Helper::SelectAddress(
        bin(), PrivateTempDir(), {QStringLiteral("DEMO"), QStringLiteral("DEMO")});
    ASSERT_NE(chosen, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
    EXPECT_EQ(chosen->id, QStringLiteral("L10005"));

    TERechnungsJConfig config;
    config.LoadFromFile(root() + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/CONFIG.XML"));
    QString rejection;
    // The chosen supplier must pass the same acceptance check that the invoice journal applies,
    // using its id and address group.
    EXPECT_TRUE(config.SupplierAccepted(chosen->id, chosen->addrgrp, rejection))
        << rejection.toStdString();
    TDBAdress table;
    // The chooser's result is checked against the address table itself, read straight from the
    // installation's data folder.
    table.OpenTables(addressDir(), false, true);
    TCustomerAddress stored;
    ASSERT_TRUE(table.LoadAddress(QStringLiteral("L10005"), stored));
    EXPECT_EQ(chosen->displaytxt, stored.displaytxt);
    EXPECT_GT(chosen->zahlungsbedingungen.Count(), 0);
    // Payment terms are compared through their XML form, so every term and its fields must match,
    // not only their count.
    EXPECT_EQ(chosen->zahlungsbedingungen.ToXML({}), stored.zahlungsbedingungen.ToXML({}));
    ASSERT_EQ(chosen->zahlungswege.Count(), stored.zahlungswege.Count());
    EXPECT_EQ(chosen->zahlungswege[0].iban, stored.zahlungswege[0].iban);
}

TEST_F(AddressBookProgram, CancellingTheChooserHandsNothingOver) {
    qputenv("KWM_ADDRESS_PICK", "kein Treffer fuer diesen Text");
    // Snapshot of the exchange files already present, so that later files left by other runs are
    // not blamed on this one.
    const QStringList before = QDir(PrivateTempDir()).entryList({QStringLiteral("*.$$$")});
    EXPECT_EQ(TKWM00207Helper::SelectAddress(bin(), PrivateTempDir(),
                                             {QStringLiteral("DEMO"), QStringLiteral("DEMO")}),
              nullptr);
    // Every exchange file present after the cancelled pick must have existed before, so a failed
    // choice leaves no file behind.
    for (const QString& file : QDir(PrivateTempDir()).entryList({QStringLiteral("*.$$$")}))
        EXPECT_TRUE(before.contains(file)) << file.toStdString();
}

TEST_F(AddressBookProgram, AnExchangeFileOutsideThePrivateFolderGetsNothing) {
    // A path in the test folder rather than in PrivateTempDir, which the program must refuse.
    const QString outside = folder.file(QStringLiteral("$1X2.$$$"));
    QProcess chooser;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KWM_ADDRESS_PICK"), QStringLiteral("L10005"));
    chooser.setProcessEnvironment(environment);
    // The program is started directly so that the exchange file can be named freely with -TEMP.
    chooser.start(bin() + QStringLiteral("KWM00207"),
                  {QStringLiteral("DEMO"), QStringLiteral("DEMO"), QStringLiteral("-ONE"),
                   QStringLiteral("-GA"), QStringLiteral("-TEMP"), outside});
    ASSERT_TRUE(chooser.waitForFinished(60000));
    // The refusal must show as a nonzero exit code, a German message on standard error, and no
    // file written at the given path.
    EXPECT_NE(chooser.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(chooser.readAllStandardError())
                    .contains(QStringLiteral("Die Austauschdatei \"")));
    EXPECT_FALSE(QFile::exists(outside));
}

}  // namespace
