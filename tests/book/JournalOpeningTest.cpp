/*
 * Checks that opening the invoice book for a logged-in user refuses a journal folder that holds
 * setup files but no usable database. Each parameter prepares one such folder: only the
 * configuration, only the number range file, or the configuration with a zero-byte database file.
 * The test then expects that neither the journal nor a view opens and that the database file stays
 * at zero bytes. The first user message must name the database file and say that no new empty
 * journal is created.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "book/InvoiceBook.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "journal/JournalConfig.h"
#include "journal/JournalStore.h"
#include "journal/NumberRangeFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// One folder setup per case. The name becomes the test-name suffix, and prepare writes into the
// logged-in user's journal directories.
struct SetUpJournal {
    const char* name;
    void (*prepare)(const TSystemEinstellungen& system);
};

void writeConfig(const TSystemEinstellungen& system) {
    QDir().mkpath(system.InvoiceJournalDir());
    TERechnungsJConfig().SaveToFile(system.InvoiceJournalDir() + QStringLiteral("CONFIG.XML"));
}

void writeRanges(const TSystemEinstellungen& system) {
    TNummernkreisObjectList ranges;
    AddDefaultRanges(ranges, QStringLiteral("100000"));
    SaveRanges(ranges, RangeFileName(system.JournalDir));
}

QString databaseFile(const TSystemEinstellungen& system) {
    return system.InvoiceJournalDir() + QStringLiteral("TABLES.SQLITE");
}

void writeConfigAndEmptyDatabase(const TSystemEinstellungen& system) {
    writeConfig(system);
    QFile database(databaseFile(system));
    // Opening write-only creates the file with zero bytes. A failed ASSERT here only returns from
    // this helper, which is why the test checks HasFatalFailure after prepare.
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
}

const SetUpJournal kSetUpJournals[] = {
    {"configuration_without_database", writeConfig},
    {"number_ranges_without_database", writeRanges},
    {"configuration_with_empty_database", writeConfigAndEmptyDatabase},
};

class SetUpJournalWithoutTables : public ::testing::TestWithParam<SetUpJournal> {};

TEST_P(SetUpJournalWithoutTables, IsRefusedInsteadOfStartedAnew) {
    TestInstallation installation;
    SettingsScope scope(installation);
    RecordingUserInterface ui;
    ASSERT_TRUE(Login(QStringLiteral("T1"), QStringLiteral("anna")));
    // The journal paths come from the system settings that are available after Login.
    const TSystemEinstellungen& system = *SystemSettings();
    GetParam().prepare(system);
    ASSERT_FALSE(HasFatalFailure());

    const auto book = InvoiceBook::OpenForLoggedInUser();
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->Journal().IsOpen());
    EXPECT_FALSE(book->OpenJournalView()->IsOpen()) << "a view never creates the journal either";

    EXPECT_EQ(QFileInfo(databaseFile(system)).size(), 0) << "no tables were written";
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Die Datenbank des Journals \"%1\" fehlt oder ist leer; ein neues leeres "
                       "Journal wird nicht angelegt.")
            .arg(databaseFile(system))))
        << ui.messages[0].text.toStdString();
}

// The name function turns each case into a readable test name, such as
// Cases/SetUpJournalWithoutTables.IsRefusedInsteadOfStartedAnew/configuration_without_database.
INSTANTIATE_TEST_SUITE_P(Cases, SetUpJournalWithoutTables, ::testing::ValuesIn(kSetUpJournals),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
