#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "core/Formats.h"

namespace kwm {

class ProtectedIniReader;

struct TCurrencySetting {
    QString Name;
    QString ShortName;
    double FactorIn = 1.0;
    double FactorOut = 1.0;
    int HomeMultiplierIn = 1;
    int HomeMultiplierOut = 1;
};

struct TTextSetting {
    int WidthMM = 80;
    QString Font = QStringLiteral("Arial");
    int FontSize = 8;
};

// The process-wide system settings: the folder tree of the installation and
// the tenant's settings from its "SYSDATA.INI". Folders end in "/" unless noted.
class TSystemEinstellungen {
public:
    TSystemEinstellungen();

    QString RootDir, BinDir, EtcDir, TmpDir, LogDir, DataDir, UsrDir, AllUsersDir, HlpDir, RscDir;
    QString WinTempDir;
    QString TenantEtcDir;
    QString TenantName;  // as given on the command line, untrimmed

    QString Language = QStringLiteral("de_DE");
    // The user name of the built-in administrator: "APPLICATION.INI", section
    // "Login", key "AdminName"; "^#" when not set.
    QString AdminUserName = QStringLiteral("^#");
    bool IsAdministrator(const QString& userName) const;
    // Module folders from "SYSDATA.INI", without trailing "/".
    QString GeneralDataDir, JournalDir, SmallInvoicesDir, OffersDir, MaintenanceDir, StockDir,
        PurchasingDir, ServicesDir, CataloguesDir, JobsDir, LettersDir, CommissionDir;
    QString AddressDir, InvoicesDir, InvoicesDataDir, ImagesDir;

    QString HomeCurrency = QStringLiteral("EURO");
    QString HomeCurrencyShort = QStringLiteral("EUR");
    std::array<TCurrencySetting, 3> Currencies;
    double VatReduced = 0.0, VatNormal = 0.0, VatIncreased = 0.0;
    bool VatMultiDisabled = false;
    int VatDefault = 1;
    TTextSetting StandardText, LabelText, VtntText;
    bool FullCurrency = false;
    bool RoundCurrencyEnabled = false;
    bool SalesPriceIsGross = false;
    std::array<QString, 8> TemplateDirs;  // templates 102 to 109
    // The libpq connection string of the tenant's database server ("SYSDATA.INI",
    // section "Datenbank": "Typ" = "PostgreSQL", "Verbindung"); empty when the
    // tables lie in SQLite files of the module folders ("Typ" = "SQLite" or none).
    QString DatabaseServer;

    // Reads the tenant's settings (Algorithm of "SYSDATA.INI"): throws
    // std::runtime_error listing one line per folder key that is missing or
    // empty (when required) or not absolute.
    void LoadSystemSettings(const ProtectedIniReader& ini);
    // A leading "[DATADIR]" stands for the folder DataDir ("[DATADIR]DEMO" and
    // "[DATADIR]\DEMO" both name DEMO below it); "\" turned into "/", no trailing "/".
    QString ExpandDataDirPlaceholder(const QString& folder) const;
    // The journal tables' folder: JournalDir + "/ERECHNUNGEN/".
    QString InvoiceJournalDir() const;

private:
    // Reads DatabaseServer; the error line when the section is wrong.
    QString readDatabaseServer(const ProtectedIniReader& ini);
};

// The process-wide settings of the logged-in user.
class TBenutzerEinstellungen {
public:
    QString UserName;
    QString Password;
    QString FullName;
    int UserId = 0;
    QString Phone, Fax, Email;
    double Commission = 0.0;
    QString ContactText;
    TDateTime LoginTime = 0;
    QString UserDir, UserEtcDir, UserTenantDir, UserTmpDir, UserDocDir, UserMsgDir;
    bool AccessLocked = true;
    QStringList BarredTenants;
    QStringList Permissions;

    // Fills the user from the section `userName` of "SYSDATB.INI", or the
    // built-in administrator; derives (and for the administrator creates) the user folders.
    void LoadUserSettings(const ProtectedIniReader& ini, const QString& userName,
                          const TSystemEinstellungen& system);
    bool IsTenantBarred(const QString& tenantName) const;
};

// A list of tenants: each entry a name or "key=name".
class TMandanten {
public:
    QStringList Entries;
    static QString TenantEtcDirOf(const QString& entry, const TSystemEinstellungen& system);
};

// Units of measure with their German descriptions, for cost-carrier rows.
const QStringList& UnitList();

// The process-wide settings objects; null before InitSystem and after ReleaseSettings.
TSystemEinstellungen* SystemSettings();
TBenutzerEinstellungen* UserSettings();
void CreateSettings();
void ReleaseSettings();

}  // namespace kwm
