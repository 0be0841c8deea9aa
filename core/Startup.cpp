/*
 * Locates the installation root from the executable's folder, derives the folder tree into the
 * system settings, reads language and admin name from APPLICATION.INI and makes sure the folders
 * exist. Login then reads the tenant's SYSDATA.INI into the system settings and the user's section
 * of SYSDATB.INI into the user settings, refusing with an error box at each failed check. Both
 * work on the shared settings objects; Login dereferences them and uses DataDir and EtcDir, so
 * InitSystem must have run first.
 */
#include "core/Startup.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// A folder that cannot be made only shows an error box; startup carries on.
void ensureOrComplain(const QString& folder) {
    if (!EnsureDirectory(folder))
        MessageDlgFmt(Tr("Kann Verzeichnis nicht anlegen: %s"), {folder}, TMsgDlgType::mtError,
                      Buttons({mbOK}));
}

// Returns false so callers can write return refuse(...).
bool refuse(const QString& format, const QStringList& args) {
    MessageDlgFmt(format, args, TMsgDlgType::mtError, Buttons({mbOK}));
    return false;
}

void deriveFolders(TSystemEinstellungen& s) {
    const auto below = [](const QString& parent, const char* name) {
        return NormalizePath(ResolveCaseInsensitive(parent, QString::fromLatin1(name)), true);
    };
    s.EtcDir = below(s.RootDir, "ETC");
    s.TmpDir = below(s.RootDir, "TMP");
    // LOG lies below TMP and ALLUSERS below USR, so those parents are set first.
    s.LogDir = below(s.TmpDir, "LOG");
    s.DataDir = below(s.RootDir, "DATA");
    s.UsrDir = below(s.RootDir, "USR");
    s.AllUsersDir = below(s.UsrDir, "ALLUSERS");
    s.HlpDir = below(s.RootDir, "HLP");
    s.RscDir = below(s.RootDir, "RSC");
}

// Exchange files with the suite's programs and print jobs go to a folder no
// other user can read or replace.
bool takePrivateTempDir(TSystemEinstellungen& s) {
    s.WinTempDir = PrivateTempDir();
    if (IsPrivateFolder(s.WinTempDir)) return true;
    return refuse(Tr("Der private temporaere Ordner \"%s\" ist kein eigener Ordner des "
                     "Benutzers oder ist fuer andere zugaenglich."),
                  {s.WinTempDir});
}

bool loginSteps(const QString& tenantName, const QString& rawUserName) {
    TSystemEinstellungen& system = *SystemSettings();
    // " meier " becomes "MEIER"; an empty name ends the login without a message.
    const QString userName = rawUserName.trimmed().toUpper();
    if (userName.isEmpty()) return false;

    const QString tenantFolder = ResolveCaseInsensitive(system.DataDir, tenantName.trimmed());
    const QString tenantEtc =
        NormalizePath(ResolveCaseInsensitive(tenantFolder, QStringLiteral("ETC")), true);
    if (!IsPlainFileName(tenantName.trimmed()) || !QFileInfo(tenantEtc).isDir())
        return refuse(Tr("Verzeichnis \"%s\" nicht gefunden."), {tenantEtc});
    const QString sysdata = ResolveCaseInsensitive(tenantEtc, QStringLiteral("SYSDATA.INI"));
    if (!QFileInfo::exists(sysdata)) return refuse(Tr("Datei \"%s\" nicht gefunden."), {sysdata});
    const QString sysdatb = ResolveCaseInsensitive(system.EtcDir, QStringLiteral("SYSDATB.INI"));
    if (!QFileInfo::exists(sysdatb)) return refuse(Tr("Datei \"%s\" nicht gefunden."), {sysdatb});

    // Set only after every file check passed; they stay set if loading then fails.
    system.TenantEtcDir = tenantEtc;
    system.TenantName = tenantName;
    try {
        // An exception from loading is logged with the SYSDATA.INI path; later ones reach Login's
        // handler, which names the tenant instead.
        system.LoadSystemSettings(PlainIniReader(sysdata));
    } catch (const std::exception& e) {
        Protocol(plFatal, Tr("Mandant") + QLatin1Char(' ') + sysdata, e);
        return false;
    }

    const PlainIniReader users(sysdatb);
    // An administrator passes without a section and is still loaded by LoadUserSettings.
    if (!users.sectionExists(userName) && !system.IsAdministrator(userName))
        return refuse(
            Tr("Der Benutzer \"%s\" wurde nicht in der Konfigurationsdatei \"%s\" gefunden."),
            {userName, sysdatb});
    TBenutzerEinstellungen& user = *UserSettings();
    user.LoadUserSettings(users, userName, system);
    // Checked after loading, since both come from the user's settings; the tenant name is compared
    // trimmed.
    if (user.AccessLocked || user.IsTenantBarred(tenantName.trimmed()))
        return refuse(Tr("Ihnen wurde der Zugriff zur Anwendung verweigert."), {});
    if (!QFileInfo(user.UserDir).isDir())
        return refuse(Tr("Das Benutzerverzeichnis \"%s\" wurde nicht gefunden."), {user.UserDir});
    return true;
}

}  // namespace

bool InitSystem(TInitMode mode, const QString& executableFolder) {
    // Existing settings mean an earlier call ran; nothing is redone.
    if (SystemSettings()) return true;
    CreateSettings();
    TSystemEinstellungen& s = *SystemSettings();
    s.BinDir = NormalizePath(executableFolder, true);
    const QString expected =
        mode == TInitMode::BinFolder ? QStringLiteral("BIN") : QStringLiteral("RSC/UPDATE");
    if (!PathEndsWithFolder(s.BinDir, expected)) {
        Protocol(plFatal, QStringLiteral("Initst-") + s.BinDir);
        return false;
    }
    // In update mode, /opt/kwm/RSC/UPDATE gives the root /opt/kwm, and BinDir is then set to the
    // root's BIN, so an updater also sees the real program folder.
    s.RootDir = NormalizePath(StripTrailingFolder(s.BinDir, expected), true);
    s.BinDir = NormalizePath(ResolveCaseInsensitive(s.RootDir, QStringLiteral("BIN")), true);
    deriveFolders(s);

    // ETC is made before APPLICATION.INI is read from it.
    if (!QFileInfo(s.EtcDir).isDir()) ensureOrComplain(s.EtcDir);
    const IniFile application(ResolveCaseInsensitive(s.EtcDir, QStringLiteral("APPLICATION.INI")));
    const QString section = QStringLiteral("Language");
    // Without the file or keys: German with umlauts, and AdminUserName keeps its earlier value.
    SwitchLanguage(application.readString(section, QStringLiteral("Name"), QStringLiteral("de_DE")),
                   s.RscDir, application.readBool(section, QStringLiteral("Umlaute"), true));
    s.AdminUserName = application.readString(QStringLiteral("Login"), QStringLiteral("AdminName"),
                                             s.AdminUserName);
    // A refused temp folder stops startup before any other folder is created.
    if (!takePrivateTempDir(s)) return false;
    for (const QString* folder :
         {&s.TmpDir, &s.LogDir, &s.DataDir, &s.UsrDir, &s.AllUsersDir, &s.HlpDir, &s.RscDir})
        ensureOrComplain(*folder);
    return true;
}

bool Login(const QString& tenantName, const QString& userName) {
    try {
        return loginSteps(tenantName, userName);
    } catch (const std::exception& e) {
        Protocol(plFatal, Tr("Mandant") + QLatin1Char(' ') + tenantName, e);
        return false;
    }
}

}  // namespace kwm
