/*
 * Runs Login and InitSystem against a throwaway installation tree and checks the message boxes
 * they raise and the settings they fill. Each test builds a TestInstallation first, changes its
 * files where needed, then opens a SettingsScope and a RecordingUserInterface before the call, so
 * the call sees the altered tree and every box it raises is recorded. Table-driven refusals run
 * through TEST_P with caseName turning each case name into a gtest identifier. RuntimeFolderScope
 * points XDG_RUNTIME_DIR at a test folder so the private temporary folder can be inspected or
 * planted beforehand. The InitSystem tests call ReleaseSettings around the start-up so global
 * settings do not leak between tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Settings.h"
#include "core/Startup.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The name of a table case as gtest takes it.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    // gtest accepts only letters, digits and underscores in a case name, so every other character
    // becomes '_', e.g. "missing SYSDATA.INI" becomes "missing_SYSDATA_INI".
    std::string name = param.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// The runtime folder of the process points into a test folder while it lives.
class RuntimeFolderScope {
public:
    // folder is declared before saved_, so it is already constructed when the body reads
    // folder.path(). The previous value is captured in the initializer before the body overwrites
    // it.
    RuntimeFolderScope() : saved_(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    }
    // The destructor body runs before the members are destroyed, so the variable is restored while
    // folder still exists.
    ~RuntimeFolderScope() { qputenv("XDG_RUNTIME_DIR", saved_); }
    // The private folder is "kwm-" plus the real user id inside the runtime folder; for uid 1000
    // it is "<folder>/kwm-1000". The InitSystem tests expect WinTempDir to be this path with a
    // trailing '/'.
    QString privateDir() const {
        return folder.file(QStringLiteral("kwm-") + QString::number(getuid()));
    }

    TestFolder folder;

private:
    QByteArray saved_;
};

struct Refusal {
    const char* name;
    const char* tenant;
    const char* user;
    const char* removeFile;  // made missing before the login, or nullptr
    const char* expected;    // the error box text with %ROOT% for the root folder
};

// The tenant folder is not resolved: ".." appears verbatim as "DATA/../ETC/". The user name
// appears upper-cased ("otto" becomes "OTTO"), and the locked, missing-key and barred cases share
// one text, so here they differ only in which user logs in.
const Refusal kRefusals[] = {
    {"unknown tenant", "T9", "anna", nullptr, "Verzeichnis \"%ROOT%DATA/T9/ETC/\" nicht gefunden."},
    {"tenant leaving its folder", "..", "anna", nullptr,
     "Verzeichnis \"%ROOT%DATA/../ETC/\" nicht gefunden."},
    {"missing SYSDATA.INI", "T1", "anna", "DATA/T1/ETC/SYSDATA.INI",
     "Datei \"%ROOT%DATA/T1/ETC/SYSDATA.INI\" nicht gefunden."},
    {"missing SYSDATB.INI", "T1", "anna", "ETC/SYSDATB.INI",
     "Datei \"%ROOT%ETC/SYSDATB.INI\" nicht gefunden."},
    {"unknown user", "T1", "otto", nullptr,
     "Der Benutzer \"OTTO\" wurde nicht in der Konfigurationsdatei \"%ROOT%ETC/SYSDATB.INI\" "
     "gefunden."},
    {"locked user", "T1", "locked", nullptr, "Ihnen wurde der Zugriff zur Anwendung verweigert."},
    {"section without ZutrittsSperre", "T1", "nokey", nullptr,
     "Ihnen wurde der Zugriff zur Anwendung verweigert."},
    {"tenant barred for the user", "T1", "barred", nullptr,
     "Ihnen wurde der Zugriff zur Anwendung verweigert."},
    {"missing user folder", "T1", "blank", nullptr,
     "Das Benutzerverzeichnis \"%ROOT%USR/BLANK/\" wurde nicht gefunden."},
};

class LoginRefusal : public ::testing::TestWithParam<Refusal> {};

// The file is removed first so Login meets the tree without it. The interface is created before
// Login so the box is recorded, and exactly one box is allowed: a second message fails the test.
TEST_P(LoginRefusal, ShowsItsErrorBoxAndFails) {
    const Refusal& c = GetParam();
    TestInstallation installation;
    if (c.removeFile) installation.remove(QString::fromLatin1(c.removeFile));
    SettingsScope scope(installation);
    RecordingUserInterface ui;

    EXPECT_FALSE(Login(QString::fromLatin1(c.tenant), QString::fromLatin1(c.user)));

    ASSERT_EQ(ui.messages.size(), 1u);
    QString expected = QString::fromLatin1(c.expected);
    // installation.root() ends with a separator, since the expected texts join it directly with
    // "DATA/", "ETC/" or "USR/".
    expected.replace(QStringLiteral("%ROOT%"), installation.root());
    EXPECT_EQ(ui.messages[0].text, expected);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(ui.messages[0].buttons, Buttons({mbOK}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginRefusal, ::testing::ValuesIn(kRefusals), caseName<Refusal>);

// A name of only blanks is refused without any box, unlike the unknown user case.
TEST(Login, BlankUserNameEndsWithoutAnyMessage) {
    TestInstallation installation;
    SettingsScope scope(installation);
    RecordingUserInterface ui;
    EXPECT_FALSE(Login(QStringLiteral("T1"), QStringLiteral("   ")));
    EXPECT_TRUE(ui.messages.empty());
}

// " anna " is trimmed and upper-cased to "ANNA" before lookup. JournalDir carries no trailing
// slash, yet InvoiceJournalDir() adds "/ERECHNUNGEN/" to it, while AddressDir ends in a slash.
TEST(Login, MatchesTheUserUpperCasedAndFillsSettings) {
    TestInstallation installation;
    SettingsScope scope(installation);
    RecordingUserInterface ui;
    ASSERT_TRUE(Login(QStringLiteral("T1"), QStringLiteral(" anna ")));
    EXPECT_TRUE(ui.messages.empty());
    const TBenutzerEinstellungen& user = *UserSettings();
    EXPECT_EQ(user.UserName, QStringLiteral("ANNA"));
    EXPECT_EQ(user.FullName, QStringLiteral("Anna Berg"));
    EXPECT_EQ(user.UserId, 7);
    EXPECT_EQ(user.UserTenantDir, installation.root() + QStringLiteral("USR/ANNA/ETC/T1/"));
    const TSystemEinstellungen& system = *SystemSettings();
    EXPECT_EQ(system.TenantName, QStringLiteral("T1"));
    EXPECT_EQ(system.JournalDir, installation.root() + QStringLiteral("DATA/T1/Journale"));
    EXPECT_EQ(system.InvoiceJournalDir(),
              installation.root() + QStringLiteral("DATA/T1/Journale/ERECHNUNGEN/"));
    EXPECT_EQ(system.AddressDir,
              installation.root() + QStringLiteral("DATA/T1/ALLGEMEIN/ADRESSEN/"));
    EXPECT_DOUBLE_EQ(system.VatNormal, 19.0);
}

// "^#" logs in as the built-in administrator without a user section; the name stored is "admin"
// and the user folder is the shared "USR/ALLUSERS/". The tenant folder below it must exist as a
// directory once Login returns.
TEST(Login, BuiltInAdministratorNeedsNoSectionAndGetsFoldersBelowAllUsers) {
    TestInstallation installation;
    SettingsScope scope(installation);
    RecordingUserInterface ui;
    ASSERT_TRUE(Login(QStringLiteral("T1"), QStringLiteral("^#")));
    const TBenutzerEinstellungen& user = *UserSettings();
    EXPECT_EQ(user.UserName, QStringLiteral("admin"));
    EXPECT_EQ(user.FullName, QStringLiteral("Systemadministrator"));
    EXPECT_FALSE(user.AccessLocked);
    EXPECT_EQ(user.UserDir, installation.root() + QStringLiteral("USR/ALLUSERS/"));
    EXPECT_TRUE(QFileInfo(user.UserTenantDir).isDir());
}

// APPLICATION.INI is written before the scope opens. With AdminName set, "^#" no longer works, and
// "ROOT-7" matches "root-7" because user names are compared upper-cased. Both calls run in one
// scope, so a failed login does not prevent a later one.
TEST(Login, AdministratorNameComesFromTheApplicationSettings) {
    TestInstallation installation;
    installation.write(QStringLiteral("ETC/APPLICATION.INI"), "[Login]\nAdminName=root-7\n");
    SettingsScope scope(installation);
    RecordingUserInterface ui;
    EXPECT_FALSE(Login(QStringLiteral("T1"), QStringLiteral("^#")));
    EXPECT_TRUE(Login(QStringLiteral("T1"), QStringLiteral("ROOT-7")));
}

TEST(Login, MissingFolderKeysFailWithOneLinePerKey) {
    TestInstallation installation;
    QByteArray sysdata = TestInstallation::completeSysdata();
    sysdata.replace("A1=", "X1=").replace("Briefe=", "Brief=");
    installation.write(QStringLiteral("DATA/T1/ETC/SYSDATA.INI"), sysdata);
    SettingsScope scope(installation);
    RecordingUserInterface ui;
    EXPECT_FALSE(Login(QStringLiteral("T1"), QStringLiteral("anna")));
    ASSERT_EQ(ui.messages.size(), 1u);
    const QString file = installation.root() + QStringLiteral("DATA/T1/ETC/SYSDATA.INI");
    const QString line = QStringLiteral("Fehlerhafte Datei \"%1\": der Eintrag \"%2\" fehlt.\n");
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("Mandant ") + file + QLatin1Char('\n')));
    EXPECT_TRUE(ui.messages[0].text.contains(QLatin1Char('\n') + line.arg(file, "A1") +
                                             line.arg(file, "Briefe")))
        << ui.messages[0].text.toStdString();
}

struct BadFolderKey {
    const char* name;
    const char* line;      // in the complete "SYSDATA.INI"
    const char* replaced;  // what takes its place
    const char* expected;  // the line of the error box
};

// The optional Kommission key is absent from the complete file, so its case inserts it before
// MwStNorm; an optional folder, once given, must still be absolute.
const BadFolderKey kBadFolderKeys[] = {
    {"empty journal folder", "Journale=[DATADIR]\\T1\\Journale",
     "Journale=", "Der Ordner in \"Journale\" ist leer oder nicht absolut: \"\""},
    {"relative journal folder", "Journale=[DATADIR]\\T1\\Journale", "Journale=T1\\Journale",
     "Der Ordner in \"Journale\" ist leer oder nicht absolut: \"T1\\Journale\""},
    {"relative general data folder", "A1=[DATADIR]\\T1\\ALLGEMEIN", "A1=..\\ALLGEMEIN",
     "Der Ordner in \"A1\" ist leer oder nicht absolut: \"..\\ALLGEMEIN\""},
    {"relative optional folder", "MwStNorm=", "Kommission=KOMMISSION\nMwStNorm=",
     "Der Ordner in \"Kommission\" ist leer oder nicht absolut: \"KOMMISSION\""},
};

class FolderKeyRefusal : public ::testing::TestWithParam<BadFolderKey> {};

TEST_P(FolderKeyRefusal, EndsTheLoginNamingTheKey) {
    const BadFolderKey& c = GetParam();
    TestInstallation installation;
    QByteArray sysdata = TestInstallation::completeSysdata();
    // Guards the table: if the line were absent, replace would change nothing and the test would
    // check an unchanged file.
    ASSERT_TRUE(sysdata.contains(c.line));
    installation.write(QStringLiteral("DATA/T1/ETC/SYSDATA.INI"),
                       sysdata.replace(c.line, c.replaced));
    SettingsScope scope(installation);
    RecordingUserInterface ui;

    EXPECT_FALSE(Login(QStringLiteral("T1"), QStringLiteral("anna")));

    ASSERT_EQ(ui.messages.size(), 1u);
    // The expected line may sit anywhere in the box but must end in a newline. The full text is
    // streamed on failure.
    EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String(c.expected) + QLatin1Char('\n')))
        << ui.messages[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderKeyRefusal, ::testing::ValuesIn(kBadFolderKeys),
                         caseName<BadFolderKey>);

// A binary folder named TOOLS is refused, since the start-up requires the executable to lie in
// BIN. The message names the folder with a trailing slash after "Initst-". The inner block drops
// ui and clears settings before the SettingsScope below builds its own.
TEST(InitSystem, RefusesAnExecutableOutsideBinAndCreatesTheTreeOtherwise) {
    RuntimeFolderScope runtime;
    TestInstallation installation;
    {
        ReleaseSettings();
        RecordingUserInterface ui;
        EXPECT_FALSE(
            InitSystem(TInitMode::BinFolder, installation.root() + QStringLiteral("TOOLS")));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Initst-") + installation.root() +
                                                   QStringLiteral("TOOLS/\n")));
        ReleaseSettings();
    }
    SettingsScope scope(installation);
    // These checks come right after the scope is built; the test relies on that to have created
    // the tree and set RootDir and WinTempDir.
    for (const char* folder : {"ETC", "TMP/LOG", "DATA", "USR/ALLUSERS", "HLP", "RSC"})
        EXPECT_TRUE(QFileInfo(installation.path(QString::fromLatin1(folder))).isDir()) << folder;
    EXPECT_EQ(SystemSettings()->RootDir, installation.root());
    EXPECT_EQ(SystemSettings()->WinTempDir, runtime.privateDir() + QLatin1Char('/'));
    struct stat info {};
    // lstat rather than stat, so a symbolic link shows as a link instead of the folder it points
    // to.
    ASSERT_EQ(lstat(QFile::encodeName(runtime.privateDir()).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Only the owner may read, write or enter the private folder: mode 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

struct PlantedTempDir {
    const char* name;
    // Prepares the private folder inside the runtime folder before the start-up, each in a way the
    // start-up must refuse.
    void (*plant)(const RuntimeFolderScope& runtime);
};

const PlantedTempDir kPlantedTempDirs[] = {
    {"link to a folder of the user",
     [](const RuntimeFolderScope& runtime) {
         const QString target = runtime.folder.file(QStringLiteral("elsewhere"));
         ASSERT_EQ(mkdir(QFile::encodeName(target).constData(), 0700), 0);
         ASSERT_TRUE(QFile::link(target, runtime.privateDir()));
     }},
    {"folder open to the group and others",
     [](const RuntimeFolderScope& runtime) {
         ASSERT_EQ(mkdir(QFile::encodeName(runtime.privateDir()).constData(), 0700), 0);
         ASSERT_EQ(chmod(QFile::encodeName(runtime.privateDir()).constData(), 0755), 0);
     }},
    {"folder of another user",
     [](const RuntimeFolderScope& runtime) {
         // Giving a folder away with chown needs root, so ordinary users skip this case; 4242 is
         // any id other than root's.
         if (getuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
         ASSERT_EQ(mkdir(QFile::encodeName(runtime.privateDir()).constData(), 0700), 0);
         ASSERT_EQ(chown(QFile::encodeName(runtime.privateDir()).constData(), 4242, 4242), 0);
     }},
};

class PrivateTempDirRefusal : public ::testing::TestWithParam<PlantedTempDir> {};

TEST_P(PrivateTempDirRefusal, EndsTheStartNamingTheFolder) {
    RuntimeFolderScope runtime;
    GetParam().plant(runtime);
    // GTEST_SKIP and ASSERT inside plant only return from the lambda, so the test checks for a
    // skip or fatal failure itself before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    TestInstallation installation;
    ReleaseSettings();
    RecordingUserInterface ui;

    // Even with a valid BIN folder the start-up fails when the planted folder is a link, group- or
    // world-accessible, or owned by someone else. Settings are released on both sides of the call.
    EXPECT_FALSE(InitSystem(TInitMode::BinFolder, installation.binDir()));
    ReleaseSettings();

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Der private temporaere Ordner \"%1/\" ist kein eigener "
                             "Ordner des Benutzers oder ist fuer andere zugaenglich.")
                  .arg(runtime.privateDir()));
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivateTempDirRefusal, ::testing::ValuesIn(kPlantedTempDirs),
                         caseName<PlantedTempDir>);

// ETC and TMP are replaced by plain files. InitSystem still returns true and raises one box per
// folder it cannot create, in order: ETC/, TMP/ and TMP/LOG/, the last failing because its parent
// is a file.
TEST(InitSystem, FoldersThatCannotBeCreatedAreReportedAndStartUpContinues) {
    TestInstallation installation;
    QDir(installation.path(QStringLiteral("ETC"))).removeRecursively();
    installation.write(QStringLiteral("ETC"), "a file where the folder belongs");
    installation.write(QStringLiteral("TMP"), "a file where the folder belongs");
    ReleaseSettings();
    RecordingUserInterface ui;
    EXPECT_TRUE(InitSystem(TInitMode::BinFolder, installation.binDir()));
    ReleaseSettings();
    QStringList texts;
    for (const auto& message : ui.messages) texts << message.text;
    const QString prefix = QStringLiteral("Kann Verzeichnis nicht anlegen: ") + installation.root();
    EXPECT_EQ(texts, QStringList({prefix + QStringLiteral("ETC/"), prefix + QStringLiteral("TMP/"),
                                  prefix + QStringLiteral("TMP/LOG/")}));
}

// Creating USR/BLANK lets the user refused as "missing user folder" above log in. The blank full
// name is replaced by the upper-cased user name "BLANK".
TEST(Login, BlankFullNameBecomesTheUserName) {
    TestInstallation installation;
    QDir().mkpath(installation.path(QStringLiteral("USR/BLANK")));
    SettingsScope scope(installation);
    RecordingUserInterface ui;
    ASSERT_TRUE(Login(QStringLiteral("T1"), QStringLiteral("blank")));
    EXPECT_EQ(UserSettings()->FullName, QStringLiteral("BLANK"));
}

}  // namespace
