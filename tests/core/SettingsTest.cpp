/*
 * Checks how settings are built and read. TSystemEinstellungen starts from defaults, expands the
 * [DATADIR] placeholder and loads SYSDATA.INI through a PlainIniReader, keeping defaults for
 * unreadable values and refusing unknown database types. User barring, tenant folder naming and
 * the display settings from APPLICATION.INI are checked on small in-memory or on-disk examples.
 * IniFile must read UTF-8 and Windows-1252 text alike, match names ignoring case, and write files
 * it can read back.
 */
#include <gtest/gtest.h>

#include "core/DisplaySettings.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

TEST(SystemSettings, ConstructorHoldsTheDefaults) {
    // Slot 0 of the currencies carries the home currency, slot 1 is empty, and slot 2 still has
    // factor 1 and multiplier 1.
    const TSystemEinstellungen s;
    EXPECT_EQ(s.HomeCurrency, QStringLiteral("EURO"));
    EXPECT_EQ(s.HomeCurrencyShort, QStringLiteral("EUR"));
    EXPECT_EQ(s.Currencies[0].Name, QStringLiteral("EURO"));
    EXPECT_TRUE(s.Currencies[1].Name.isEmpty());
    EXPECT_DOUBLE_EQ(s.Currencies[2].FactorOut, 1.0);
    EXPECT_EQ(s.Currencies[2].HomeMultiplierIn, 1);
    EXPECT_EQ(s.Language, QStringLiteral("de_DE"));
    EXPECT_EQ(s.StandardText.WidthMM, 80);
    EXPECT_EQ(s.LabelText.WidthMM, 80);
    EXPECT_EQ(s.VtntText.WidthMM, 175);
    EXPECT_EQ(s.VtntText.Font, QStringLiteral("Arial"));
    EXPECT_EQ(s.VtntText.FontSize, 8);
    EXPECT_EQ(s.VatDefault, 1);
}

struct Expansion {
    const char* dataDir;
    const char* folder;
    const char* expanded;
};

// The placeholder matches in any case and is joined as a folder with exactly one separator,
// whether DataDir ends in '/' or the rest starts with one or two backslashes. Trailing separators
// are dropped, so "/opt/kwm/DATA" plus "[DATADIR]DEMO" gives "/opt/kwm/DATA/DEMO". Absolute paths
// pass through and an empty value stays empty.
const Expansion kExpansions[] = {
    {"/opt/kwm/DATA/", "[DATADIR]\\Mandant1\\Journale", "/opt/kwm/DATA/Mandant1/Journale"},
    {"/opt/kwm/DATA/", "[datadir]\\X\\", "/opt/kwm/DATA/X"},
    {"/opt/kwm/DATA/", "[DATADIR]DEMO", "/opt/kwm/DATA/DEMO"},
    {"/opt/kwm/DATA", "[DATADIR]DEMO", "/opt/kwm/DATA/DEMO"},
    {"/opt/kwm/DATA/", "[DATADIR]\\\\DEMO", "/opt/kwm/DATA/DEMO"},
    {"/opt/kwm/DATA/", "[DATADIR]", "/opt/kwm/DATA"},
    {"/", "[DATADIR]DEMO", "/DEMO"},
    {"", "[DATADIR]\\DEMO", "DEMO"},  // stays relative and is refused as such
    {"/opt/kwm/DATA/", "/srv/daten/", "/srv/daten"},
    {"/opt/kwm/DATA/", "", ""},
};

TEST(SystemSettings, DataDirPlaceholderIsJoinedAsAFolder) {
    for (const Expansion& c : kExpansions) {
        TSystemEinstellungen s;
        s.DataDir = QString::fromLatin1(c.dataDir);
        EXPECT_EQ(s.ExpandDataDirPlaceholder(QString::fromLatin1(c.folder)),
                  QString::fromLatin1(c.expanded))
            << c.dataDir << " + " << c.folder;
    }
}

TEST(SystemSettings, GarbageNumbersAndBooleansKeepTheirDefaults) {
    TestFolder folder;
    // All the folder keys are present so that only the bad values differ.
    const QString file =
        folder.write(QStringLiteral("SYSDATA.INI"),
                     "[System]\nA1=/a\nJournale=/b\nKleinrechnungen=/c\nAngebote=/d\n"
                     "Wartung=/e\nBestellwesen=/f\nLager=/g\nLeistungsdatei=/h\n"
                     "Kataloge=/i\nAuftraege=/j\nBriefe=/k\n"
                     "MwStNorm=neunzehn\nMwStRed=7,5\nFullCurrency=vielleicht\n"
                     "MwStDefault=x\nRoundCurrencyEnabled=1\n[StdTxt]\nTextWidthMM=??\n");
    TSystemEinstellungen s;
    s.LoadSystemSettings(PlainIniReader(file));
    // "neunzehn" yields 0.0, while "7,5" is read with a decimal comma as 7.5.
    EXPECT_DOUBLE_EQ(s.VatNormal, 0.0);
    EXPECT_DOUBLE_EQ(s.VatReduced, 7.5);
    // "vielleicht" leaves the flag false, and "1" sets the other one true.
    EXPECT_FALSE(s.FullCurrency);
    EXPECT_TRUE(s.RoundCurrencyEnabled);
    EXPECT_EQ(s.VatDefault, 1);
    EXPECT_EQ(s.StandardText.WidthMM, 80);
    EXPECT_EQ(s.JournalDir, QStringLiteral("/b"));
}

TEST(SystemSettings, TheDatabaseSectionNamesTheServerOrIsRefused) {
    const struct {
        const char* section;
        const char* server;  // nullptr: refused
    } cases[] = {
        {"", ""},
        {"[Datenbank]\nTyp=SQLite\nVerbindung=host=db1\n", ""},
        {"[Datenbank]\nTyp=postgresql\nVerbindung= host=db1 dbname=kwm \n", "host=db1 dbname=kwm"},
        {"[Datenbank]\nTyp=PostgreSQL\n", nullptr},
        {"[Datenbank]\nTyp=Oracle\nVerbindung=x\n", nullptr},
    };
    // No database section gives an empty server, and so does SQLite even with a connection.
    // "postgresql" matches in any case and its connection is trimmed. PostgreSQL without a
    // connection, or an unknown type, throws runtime_error.
    for (const auto& c : cases) {
        TestFolder folder;
        const QString file = folder.write(
            QStringLiteral("SYSDATA.INI"),
            QByteArray("[System]\nA1=/a\nJournale=/b\nKleinrechnungen=/c\nAngebote=/d\n"
                       "Wartung=/e\nBestellwesen=/f\nLager=/g\nLeistungsdatei=/h\n"
                       "Kataloge=/i\nAuftraege=/j\nBriefe=/k\n") +
                c.section);
        TSystemEinstellungen s;
        if (!c.server) {
            EXPECT_THROW(s.LoadSystemSettings(PlainIniReader(file)), std::runtime_error)
                << c.section;
            continue;
        }
        s.LoadSystemSettings(PlainIniReader(file));
        EXPECT_EQ(s.DatabaseServer, QString::fromLatin1(c.server)) << c.section;
    }
}

TEST(UserSettings, TenantBarringIgnoresCaseAndNeverBarsAnEmptyName) {
    TBenutzerEinstellungen user;
    user.BarredTenants = {QStringLiteral("Nord"), QStringLiteral(" sued")};
    // Entries are compared ignoring case and after trimming, so " sued" bars "Sued". An empty name
    // is never barred.
    EXPECT_TRUE(user.IsTenantBarred(QStringLiteral("NORD")));
    EXPECT_TRUE(user.IsTenantBarred(QStringLiteral("Sued")));
    EXPECT_FALSE(user.IsTenantBarred(QStringLiteral("West")));
    EXPECT_FALSE(user.IsTenantBarred(QString()));
}

TEST(Tenants, EtcFolderOfAnEntryUsesTheNameAfterTheEqualsSign) {
    TSystemEinstellungen s;
    s.DataDir = QStringLiteral("/r/DATA/");
    // The tenant name after '=' is used, or the whole entry if there is none, upper-cased between
    // DataDir and "/ETC/".
    EXPECT_EQ(TMandanten::TenantEtcDirOf(QStringLiteral("k1=nord"), s),
              QStringLiteral("/r/DATA/NORD/ETC/"));
    EXPECT_EQ(TMandanten::TenantEtcDirOf(QStringLiteral("sued"), s),
              QStringLiteral("/r/DATA/SUED/ETC/"));
}

TEST(DisplaySettings, DefaultsWithoutFileAndValuesFromTheTenantsColourSection) {
    TestFolder folder;
    // With no APPLICATION.INI the defaults apply.
    const TDisplaySettings defaults = TDisplaySettings::Load(folder.path(), QStringLiteral("T1"));
    EXPECT_EQ(defaults.Colors[3], 16244694);
    EXPECT_EQ(defaults.Colors[4], 8684164);
    EXPECT_EQ(defaults.Colors[0], TDisplaySettings::ButtonFace);
    EXPECT_EQ(defaults.ScreenMode, 1);
    EXPECT_EQ(defaults.SchemeName, QStringLiteral("Standard"));

    // Settings come from the "Colors-" section named after the tenant; key Color1 fills Colors[0],
    // and Forms in Screenresolution sets ScreenMode.
    folder.write(QStringLiteral("APPLICATION.INI"),
                 "[Colors-T1]\nName=Hell\nColor1=255\n[Screenresolution]\nForms=0\n");
    const TDisplaySettings read = TDisplaySettings::Load(folder.path(), QStringLiteral("T1"));
    EXPECT_EQ(read.SchemeName, QStringLiteral("Hell"));
    EXPECT_EQ(read.Colors[0], 255);
    EXPECT_EQ(read.ScreenMode, 0);
}

TEST(IniFile, ReadsUtf8AndWindows1252AndMatchesNamesIgnoringCase) {
    IniFile utf8;
    // The same text is given as UTF-8 with a byte order mark and as Windows-1252, and both must
    // read as "Müller €". The second "name" line after the comment is ignored in favour of the
    // first.
    utf8.parse(
        "\xEF\xBB\xBF[Kunde]\nName = M\xC3\xBCller \xE2\x82\xAC\n; Kommentar\nname=zweiter\n");
    EXPECT_EQ(utf8.readString(QStringLiteral("KUNDE"), QStringLiteral("NAME")),
              QStringLiteral(u"Müller €"));
    IniFile cp1252;
    cp1252.parse("[Kunde]\nName=M\xFCller \x80\n");
    EXPECT_EQ(cp1252.readString(QStringLiteral("kunde"), QStringLiteral("name")),
              QStringLiteral(u"Müller €"));
    EXPECT_TRUE(cp1252.sectionExists(QStringLiteral("KUNDE")));
    EXPECT_FALSE(cp1252.valueExists(QStringLiteral("Kunde"), QStringLiteral("Ort")));
}

TEST(IniFile, WritesAndReadsBack) {
    TestFolder folder;
    // Values stay in memory until save, which must report success before the file is reopened.
    IniFile ini(folder.file(QStringLiteral("KWM00607.INI")));
    ini.writeString(QStringLiteral("templates"), QStringLiteral("descr"),
                    QStringLiteral(u"Büro,Lager"));
    ini.writeInteger(QStringLiteral("A"), QStringLiteral("n"), 12);
    ini.writeBool(QStringLiteral("A"), QStringLiteral("b"), true);
    ASSERT_TRUE(ini.save());
    const IniFile back(folder.file(QStringLiteral("KWM00607.INI")));
    EXPECT_EQ(back.readString(QStringLiteral("templates"), QStringLiteral("descr")),
              QStringLiteral(u"Büro,Lager"));
    // Lookups ignore case in both section and key, and a missing key returns the default given,
    // here -3.
    EXPECT_EQ(back.readInteger(QStringLiteral("a"), QStringLiteral("N"), 0), 12);
    EXPECT_TRUE(back.readBool(QStringLiteral("a"), QStringLiteral("b"), false));
    EXPECT_EQ(back.readInteger(QStringLiteral("a"), QStringLiteral("missing"), -3), -3);
}

}  // namespace
