/*
 * Keeps the process-wide system and user settings as two singletons: CreateSettings makes them,
 * ReleaseSettings destroys them, and SystemSettings/UserSettings return them or null.
 * LoadSystemSettings fills the system object from the "System" and "Datenbank" sections. It walks
 * the FolderKey table to read, expand and check each module folder, then derives subfolders and
 * reads currencies, VAT, text and database settings. All problems are collected and thrown as one
 * runtime_error at the very end. LoadUserSettings then reads the user. It takes AdminUserName,
 * AllUsersDir, UsrDir and TenantName from the system object, so the system settings must be loaded
 * first.
 */
#include "core/Settings.h"

#include <QDir>
#include <stdexcept>

#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Translate.h"

namespace kwm {

namespace {

const QString kSystem = QStringLiteral("System");

// A function-local static is built on first use. Returning a reference to the unique_ptr lets
// CreateSettings replace the object and ReleaseSettings reset it.
std::unique_ptr<TSystemEinstellungen>& systemInstance() {
    static std::unique_ptr<TSystemEinstellungen> instance;
    return instance;
}

std::unique_ptr<TBenutzerEinstellungen>& userInstance() {
    static std::unique_ptr<TBenutzerEinstellungen> instance;
    return instance;
}

// Each entry pairs an INI key with a pointer to the member it fills, so one loop in
// LoadSystemSettings handles every module folder. Only "Kommission" is optional.
struct FolderKey {
    const char* key;
    QString TSystemEinstellungen::*field;
    bool required;
};

const FolderKey kFolderKeys[] = {
    {"A1", &TSystemEinstellungen::GeneralDataDir, true},
    {"Journale", &TSystemEinstellungen::JournalDir, true},
    {"Kleinrechnungen", &TSystemEinstellungen::SmallInvoicesDir, true},
    {"Angebote", &TSystemEinstellungen::OffersDir, true},
    {"Wartung", &TSystemEinstellungen::MaintenanceDir, true},
    {"Bestellwesen", &TSystemEinstellungen::PurchasingDir, true},
    {"Lager", &TSystemEinstellungen::StockDir, true},
    {"Leistungsdatei", &TSystemEinstellungen::ServicesDir, true},
    {"Kataloge", &TSystemEinstellungen::CataloguesDir, true},
    {"Auftraege", &TSystemEinstellungen::JobsDir, true},
    {"Briefe", &TSystemEinstellungen::LettersDir, true},
    {"Kommission", &TSystemEinstellungen::CommissionDir, false},
};

// The error line of a folder key, empty when it is sound: a required key must
// be there, and every folder given must be absolute, so that nothing lands in
// the file system's root or below whatever folder the program was started in.
QString folderKeyError(const ProtectedIniReader& ini, const FolderKey& folder,
                       const QString& expanded) {
    const QString key = QString::fromLatin1(folder.key);
    // A missing key is an error only when it is required; a missing optional key is accepted as it
    // stands.
    if (!ini.valueExists(kSystem, key))
        return folder.required
                   ? FormatText(Tr("Fehlerhafte Datei \"%s\": der Eintrag \"%s\" fehlt."),
                                {ini.fileName(), key})
                   : QString();
    // An empty folder passes only for an optional key, and a non-empty one passes only if it
    // starts with "/". So a "Kommission" key with no value is fine, but "A1=daten" fails.
    // "[DATADIR]X" passes only if DataDir itself is absolute.
    if (expanded.isEmpty() ? !folder.required : expanded.startsWith(QLatin1Char('/'))) return {};
    // The message shows the raw INI value, not the expanded one, so the user sees what they wrote.
    return FormatText(Tr("Der Ordner in \"%s\" ist leer oder nicht absolut: \"%s\""),
                      {key, ini.readString(kSystem, key, QString())});
}

void readTextSetting(const ProtectedIniReader& ini, const QString& section, TTextSetting& text) {
    // Every read uses the current value as its default. A missing key keeps the struct default (80
    // mm, Arial, 8 pt) or the 175 mm the constructor gives VtntText.
    text.WidthMM = ini.readInteger(section, QStringLiteral("TextWidthMM"), text.WidthMM);
    text.Font = ini.readString(section, QStringLiteral("StdFont"), text.Font);
    text.FontSize = ini.readInteger(section, QStringLiteral("StdFontSize"), text.FontSize);
}

void readCurrency(const ProtectedIniReader& ini, int n, TCurrencySetting& c) {
    // The suffix is 1-based: n = 2 reads "Waehrung2", "W2Kurz", "WaehrFaktor2In",
    // "WaehrFaktor2Out", "HausX2In" and "HausX2Out".
    const QString i = QString::number(n);
    c.Name = ini.readString(kSystem, QStringLiteral("Waehrung") + i, c.Name);
    c.ShortName =
        ini.readString(kSystem, QLatin1Char('W') + i + QStringLiteral("Kurz"), c.ShortName);
    c.FactorIn = ini.readFloat(kSystem, QStringLiteral("WaehrFaktor%1In").arg(i), c.FactorIn);
    c.FactorOut = ini.readFloat(kSystem, QStringLiteral("WaehrFaktor%1Out").arg(i), c.FactorOut);
    c.HomeMultiplierIn =
        ini.readInteger(kSystem, QStringLiteral("HausX%1In").arg(i), c.HomeMultiplierIn);
    c.HomeMultiplierOut =
        ini.readInteger(kSystem, QStringLiteral("HausX%1Out").arg(i), c.HomeMultiplierOut);
}

}  // namespace

TSystemEinstellungen::TSystemEinstellungen() {
    // Only the first currency gets a name by default; the other two stay empty until the INI names
    // them.
    Currencies[0].Name = QStringLiteral("EURO");
    Currencies[0].ShortName = QStringLiteral("EUR");
    VtntText.WidthMM = 175;
}

bool TSystemEinstellungen::IsAdministrator(const QString& userName) const {
    // Only the given name is trimmed; AdminUserName is compared as stored, ignoring case.
    return userName.trimmed().compare(AdminUserName, Qt::CaseInsensitive) == 0;
}

QString TSystemEinstellungen::ExpandDataDirPlaceholder(const QString& folder) const {
    static const QString placeholder = QStringLiteral("[DATADIR]");
    // The placeholder is matched ignoring case, and whatever follows it is joined onto DataDir.
    if (folder.startsWith(placeholder, Qt::CaseInsensitive))
        return JoinPath(DataDir, folder.mid(placeholder.size()));
    // An empty folder is returned unchanged so that folderKeyError can still tell "empty" from
    // "not absolute".
    return folder.isEmpty() ? folder : NormalizePath(folder, false);
}

QString TSystemEinstellungen::InvoiceJournalDir() const {
    return NormalizePath(JournalDir, false) + QStringLiteral("/ERECHNUNGEN/");
}

QString TSystemEinstellungen::readDatabaseServer(const ProtectedIniReader& ini) {
    static const QString section = QStringLiteral("Datenbank");
    const QString type = ini.readString(section, QStringLiteral("Typ"), QString()).trimmed();
    DatabaseServer = ini.readString(section, QStringLiteral("Verbindung"), QString()).trimmed();
    // No type or "SQLite" clears DatabaseServer even when "Verbindung" is filled, so a leftover
    // connection string is never used.
    if (type.isEmpty() || type.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0) {
        DatabaseServer.clear();
        return {};
    }
    // Any type other than the two known ones yields an error line; DatabaseServer then keeps
    // whatever "Verbindung" held.
    if (type.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) != 0)
        return FormatText(Tr("[Datenbank] Typ \"%s\" ist unbekannt (SQLite oder PostgreSQL)."),
                          {type});
    if (DatabaseServer.isEmpty())
        return Tr("[Datenbank] Verbindung fehlt: die Verbindung zum PostgreSQL-Server.");
    return {};
}

void TSystemEinstellungen::LoadSystemSettings(const ProtectedIniReader& ini) {
    QStringList errors;
    for (const FolderKey& folder : kFolderKeys) {
        // The field is written even when the value is invalid. Errors are only collected, so one
        // run reports every bad key at once.
        QString& field = this->*folder.field;
        field = ExpandDataDirPlaceholder(
            ini.readString(kSystem, QString::fromLatin1(folder.key), QString()));
        const QString error = folderKeyError(ini, folder, field);
        if (!error.isEmpty()) errors << error;
    }
    // The derived folders are built even when a key failed. With JournalDir "/data/j", InvoicesDir
    // becomes "/data/j/RECHNUNGEN/".
    const QString general = NormalizePath(GeneralDataDir, false);
    const QString journal = NormalizePath(JournalDir, false);
    AddressDir = general + QStringLiteral("/ADRESSEN/");
    InvoicesDir = journal + QStringLiteral("/RECHNUNGEN/");
    InvoicesDataDir = journal + QStringLiteral("/RECHNUNGEN/DATA/");
    ImagesDir = NormalizePath(StockDir, false) + QStringLiteral("/IMAGES/");

    // From here on each read defaults to the field's current value, so a missing key keeps what
    // the object already had.
    HomeCurrency = ini.readString(kSystem, QStringLiteral("Hauswaehrung"), HomeCurrency);
    HomeCurrencyShort = ini.readString(kSystem, QStringLiteral("HKurz"), HomeCurrencyShort);
    // Array slots 0 to 2 are read from keys numbered 1 to 3.
    for (int n = 0; n < 3; ++n) readCurrency(ini, n + 1, Currencies[n]);
    Language = ini.readString(kSystem, QStringLiteral("StdSprache"), Language);
    VatReduced = ini.readFloat(kSystem, QStringLiteral("MwStRed"), VatReduced);
    VatNormal = ini.readFloat(kSystem, QStringLiteral("MwStNorm"), VatNormal);
    VatIncreased = ini.readFloat(kSystem, QStringLiteral("MwStErh"), VatIncreased);
    VatMultiDisabled = ini.readBool(kSystem, QStringLiteral("MwStMultiDisabled"), VatMultiDisabled);
    VatDefault = ini.readInteger(kSystem, QStringLiteral("MwStDefault"), VatDefault);
    readTextSetting(ini, QStringLiteral("StdTxt"), StandardText);
    readTextSetting(ini, QStringLiteral("EtTxt"), LabelText);
    readTextSetting(ini, QStringLiteral("VTNTTxt"), VtntText);
    FullCurrency = ini.readBool(kSystem, QStringLiteral("FullCurrency"), FullCurrency);
    RoundCurrencyEnabled =
        ini.readBool(kSystem, QStringLiteral("RoundCurrencyEnabled"), RoundCurrencyEnabled);
    SalesPriceIsGross =
        ini.readBool(kSystem, QStringLiteral("ArtikelVKPreisIsBrutto"), SalesPriceIsGross);
    const QString databaseError = readDatabaseServer(ini);
    if (!databaseError.isEmpty()) errors << databaseError;
    for (int n = 0; n < 8; ++n)
        TemplateDirs[n] = NormalizePath(TenantEtcDir, true) + QStringLiteral("TEMPLATES/VTNT/") +
                          QString::number(102 + n) + QLatin1Char('/');
    // The throw comes last, so every other setting is already filled even when folders failed;
    // each error is one line of the message.
    if (!errors.isEmpty()) throw std::runtime_error(errors.join(QLatin1Char('\n')).toStdString());
}

void TBenutzerEinstellungen::LoadUserSettings(const ProtectedIniReader& ini,
                                              const QString& userName,
                                              const TSystemEinstellungen& system) {
    const bool admin = system.IsAdministrator(userName);
    LoginTime = Now();
    // The administrator reads no INI section: Password, UserId, contact data and lists keep their
    // previous values, and the user folder is AllUsersDir.
    if (admin) {
        UserName = QStringLiteral("admin");
        FullName = QStringLiteral("Systemadministrator");
        AccessLocked = false;
        UserDir = NormalizePath(system.AllUsersDir, true);
    } else {
        const QString& s = userName;
        UserName = userName;
        Password = ini.readString(s, QStringLiteral("Passwort"), QString());
        FullName = ini.readString(s, QStringLiteral("Vollname"), QString());
        UserId = ini.readInteger(s, QStringLiteral("ID"), 0);
        Phone = ini.readString(s, QStringLiteral("KontaktTel"), QString());
        Fax = ini.readString(s, QStringLiteral("KontaktFax"), QString());
        Email = ini.readString(s, QStringLiteral("KontaktEmail"), QString());
        Commission = ini.readFloat(s, QStringLiteral("Provision"), 0.0);
        ContactText = ini.readString(s, QStringLiteral("KontaktTxt"), QString());
        // A user whose section lacks "ZutrittsSperre" counts as locked out.
        AccessLocked = ini.readBool(s, QStringLiteral("ZutrittsSperre"), true);
        // Empty parts are dropped ("A,,B" gives two entries), but entries are not trimmed here;
        // IsTenantBarred trims them when comparing.
        BarredTenants = ini.readString(s, QStringLiteral("Auswahl"), QString())
                            .split(QLatin1Char(','), Qt::SkipEmptyParts);
        Permissions = ini.readString(s, QStringLiteral("Berechtigungen"), QString())
                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
        UserDir = ResolveCaseInsensitive(system.UsrDir, userName) + QLatin1Char('/');
    }
    // A blank full name falls back to the login name, so displays never show an empty name.
    if (FullName.trimmed().isEmpty()) FullName = UserName;
    UserEtcDir = ResolveCaseInsensitive(UserDir, QStringLiteral("ETC")) + QLatin1Char('/');
    // The tenant's folder under ETC is named after the trimmed, upper-cased TenantName.
    UserTenantDir = ResolveCaseInsensitive(UserEtcDir, system.TenantName.trimmed().toUpper()) +
                    QLatin1Char('/');
    UserTmpDir = ResolveCaseInsensitive(UserDir, QStringLiteral("TMP")) + QLatin1Char('/');
    UserDocDir = ResolveCaseInsensitive(UserDir, QStringLiteral("DOC")) + QLatin1Char('/');
    UserMsgDir = ResolveCaseInsensitive(UserDir, QStringLiteral("MSG")) + QLatin1Char('/');
    // Only the administrator's folders are created; for other users the resolved folders are used
    // as found.
    if (admin)
        for (const QString* folder : {&UserTenantDir, &UserTmpDir, &UserDocDir, &UserMsgDir})
            EnsureDirectory(*folder);
}

bool TBenutzerEinstellungen::IsTenantBarred(const QString& tenantName) const {
    // An empty tenant name is never barred, even if the list held an empty entry.
    if (tenantName.isEmpty()) return false;
    for (const QString& barred : BarredTenants)
        if (barred.trimmed().compare(tenantName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TMandanten::TenantEtcDirOf(const QString& entry, const TSystemEinstellungen& system) {
    const qsizetype eq = entry.indexOf(QLatin1Char('='));
    // Everything after the first "=" is the name, upper-cased: "1=Demo" gives "DEMO". An entry
    // without "=" is taken whole.
    const QString name = (eq >= 0 ? entry.mid(eq + 1) : entry).toUpper();
    // DataDir is joined without a separator, so this relies on DataDir ending in "/".
    return NormalizePath(system.DataDir + name + QStringLiteral("/ETC"), true);
}

const QStringList& UnitList() {
    // Built once on first call; every caller gets a reference to this same list in this order.
    static const QStringList units = {QStringLiteral("Stck (Stueck)"),
                                      QStringLiteral("Stg (Stange)"),
                                      QStringLiteral("mm (Millimeter)"),
                                      QStringLiteral("qmm (Quadratmillimeter)"),
                                      QStringLiteral("cm (Zentimeter)"),
                                      QStringLiteral("cm2 (Quadratzentimeter)"),
                                      QStringLiteral("cm3 (Kubikzentimeter)"),
                                      QStringLiteral("lfm (laufender Meter)"),
                                      QStringLiteral("m (Meter)"),
                                      QStringLiteral("m2 (Quadratmeter)"),
                                      QStringLiteral("m3 (Kubikmeter)"),
                                      QStringLiteral("psch (Pauschal)"),
                                      QStringLiteral("ohne"),
                                      QStringLiteral("Min (Minuten)"),
                                      QStringLiteral("Std (Stunden)"),
                                      QStringLiteral("g (Gramm)"),
                                      QStringLiteral("kg (Kilogramm)"),
                                      QStringLiteral("t (Tonne)"),
                                      QStringLiteral("l (Liter)")};
    return units;
}

TSystemEinstellungen* SystemSettings() { return systemInstance().get(); }
TBenutzerEinstellungen* UserSettings() { return userInstance().get(); }

void CreateSettings() {
    // Any earlier instances are destroyed here, and pointers obtained before become dangling.
    systemInstance() = std::make_unique<TSystemEinstellungen>();
    userInstance() = std::make_unique<TBenutzerEinstellungen>();
}

void ReleaseSettings() {
    // The objects are released in reverse order of creation: the user settings before the system
    // settings.
    userInstance().reset();
    systemInstance().reset();
}

}  // namespace kwm
