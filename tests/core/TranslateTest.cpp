/*
 * Checks how the installation's ETC/APPLICATION.INI chooses the translation catalogue and the
 * umlaut spelling, and how Tr and FormatText render German texts. It also checks that the German
 * catalogue in translations/ matches the English one text for text. The tests that switch the
 * language end with SwitchLanguage("de_DE", QString(), false), after which Tr returns the source
 * texts again. catalogueMessages reads the .ts sources directly with QXmlStreamReader. The .qm
 * files the build compiled are either loaded through QTranslator or copied into a
 * TestInstallation.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTranslator>
#include <QXmlStreamReader>
#include <optional>

#include "core/Formats.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Folder of the compiled .qm catalogues, fixed at build time by KWM_TRANSLATIONS_DIR.
const QString kTranslations = QStringLiteral(KWM_TRANSLATIONS_DIR);

// An installation whose RSC holds the catalogues the build compiled.
void installCatalogues(const TestInstallation& installation) {
    // Both catalogues are copied byte for byte, so a test can pick either language through
    // APPLICATION.INI alone.
    for (const char* name : {"kwm_de.qm", "kwm_en.qm"})
        installation.write(QStringLiteral("RSC/") + QLatin1String(name),
                           ReadAll(kTranslations + QLatin1Char('/') + QLatin1String(name)));
}

// The messages of a catalogue in translations/: each source text with its
// translation, nothing while the translation is unfinished.
QHash<QString, std::optional<QString>> catalogueMessages(const char* name) {
    // The macro is joined to the name without a separator, so it has to end with one.
    QFile file(QStringLiteral(KWM_TRANSLATION_SOURCES_DIR) + QLatin1String(name));
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros only work in functions
    // returning void; a file that fails to open leaves the hash empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QHash<QString, std::optional<QString>> messages;
    QString source;
    while (!xml.atEnd()) {
        // Only start tags matter here; text, end tags and other tokens are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The last <source> seen is kept, because in a .ts file each message's <translation>
        // follows its <source>.
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() != u"translation") continue;
        // Any type attribute, such as type="unfinished", marks the translation as not finished.
        const bool finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
        const QString translation = xml.readElementText();
        // A repeated source text replaces the earlier entry, so each source appears once.
        messages.insert(source, finished ? std::optional(translation) : std::nullopt);
    }
    // A parse error would otherwise leave a silently shortened hash.
    EXPECT_FALSE(xml.hasError()) << name;
    return messages;
}

// A German text written the way the source texts write it.
QString withoutUmlauts(const QString& text) {
    // Each umlaut and ß maps to its two-letter spelling and every other character is kept, so
    // "Schließen" becomes "Schliessen".
    static const QHash<QChar, QString> plain = {
        {u'ä', QStringLiteral("ae")}, {u'ö', QStringLiteral("oe")}, {u'ü', QStringLiteral("ue")},
        {u'Ä', QStringLiteral("Ae")}, {u'Ö', QStringLiteral("Oe")}, {u'Ü', QStringLiteral("Ue")},
        {u'ß', QStringLiteral("ss")}};
    QString result;
    for (QChar c : text) result += plain.value(c, QString(c));
    return result;
}

// With Name=en_US the English catalogue in RSC serves Tr, and a text it lacks comes back
// unchanged.
TEST(Translate, TheLanguageOfApplicationIniSelectsItsCatalogue) {
    TestInstallation installation;
    installation.write(QStringLiteral("ETC/APPLICATION.INI"), "[Language]\nName=en_US\n");
    installation.write(QStringLiteral("RSC/kwm_en.qm"),
                       ReadAll(QStringLiteral(KWM_TRANSLATIONS_DIR "/kwm_en.qm")));
    {
        SettingsScope scope(installation);
        EXPECT_EQ(Tr("Rechnungsdaten"), QStringLiteral("Invoice data"));
        EXPECT_EQ(Tr("ohne Uebersetzung"), QStringLiteral("ohne Uebersetzung"));
    }
    // Switching to de_DE without a folder returns true, and Tr then shows the German source text
    // itself.
    EXPECT_TRUE(SwitchLanguage(QStringLiteral("de_DE"), QString(), false));
    EXPECT_EQ(Tr("Rechnungsdaten"), QStringLiteral("Rechnungsdaten"));
    // A language with no installed catalogue makes SwitchLanguage return false and leaves German
    // in place.
    EXPECT_FALSE(SwitchLanguage(QStringLiteral("fr_FR"), installation.path(QStringLiteral("RSC"))));
    EXPECT_EQ(Tr("Rechnungsdaten"), QStringLiteral("Rechnungsdaten"));
}

// Umlauts are shown for German even with no file, a bare "de" or an empty Name; only Umlaute=0
// turns them off. Section and key names match in any case, and for English the setting changes
// nothing.
TEST(Translate, GermanInstallationsSpellWithUmlautsUnlessApplicationIniSaysNo) {
    struct Case {
        const char* applicationIni;  // none: no file
        const char* shown;
    };
    const Case cases[] = {
        {nullptr, "Löschen"},
        {"[Language]\nName=de_DE\n", "Löschen"},
        {"[Language]\nName=de\n", "Löschen"},
        {"[Language]\nName=\n", "Löschen"},
        {"[Language]\nName=de_DE\nUmlaute=1\n", "Löschen"},
        {"[Language]\nName=de_DE\nUmlaute=0\n", "Loeschen"},
        {"[language]\numlaute=0\n", "Loeschen"},
        {"[Language]\nName=en_US\nUmlaute=0\n", "Delete"},
    };
    for (const Case& c : cases) {
        TestInstallation installation;
        installCatalogues(installation);
        if (c.applicationIni)
            installation.write(QStringLiteral("ETC/APPLICATION.INI"), c.applicationIni);
        SettingsScope scope(installation);
        // The streamed INI text names the failing case.
        EXPECT_EQ(Tr("Loeschen"), QString::fromUtf8(c.shown))
            << (c.applicationIni ? c.applicationIni : "no APPLICATION.INI");
    }
    SwitchLanguage(QStringLiteral("de_DE"), QString(), false);
}

TEST(Translate, TheGermanCatalogueSpellsTheShownTexts) {
    // The catalogue comes from the build folder, not from an installation.
    ASSERT_TRUE(SwitchLanguage(QStringLiteral("de_DE"), kTranslations));
    struct Case {
        const char* source;
        QStringList arguments;
        const char* shown;
    };
    // Each source is translated first and only then filled in: %s and %n take the arguments in
    // order, and %% gives a single %. A text without umlauts comes out unchanged.
    const Case cases[] = {
        {"Loeschen", {}, "Löschen"},
        {"Schliessen", {}, "Schließen"},
        {"Bestaetigung", {}, "Bestätigung"},
        {"Rechnung auswaehlen", {}, "Rechnung auswählen"},
        {"Angelegt am %s von %s.\nGeaendert am %s von %s.",
         {"01.03.2024", "Jürgen", "02.03.2024", "Anna"},
         "Angelegt am 01.03.2024 von Jürgen.\nGeändert am 02.03.2024 von Anna."},
        {"Bis zum %s sind %n %s faellig.",
         {"14.03.2024", "1.234,50", "EUR"},
         "Bis zum 14.03.2024 sind 1.234,50 EUR fällig."},
        {"Der Mehrwertsteuersatz %s%% existiert bereits.",
         {"19"},
         "Der Mehrwertsteuersatz 19% existiert bereits."},
        {"Nummernkreis passt nicht zum naechsten Wert.",
         {},
         "Nummernkreis passt nicht zum nächsten Wert."},
        {"Neue Eingangsrechnung", {}, "Neue Eingangsrechnung"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(Tr(c.source), c.arguments), QString::fromUtf8(c.shown)) << c.source;
    SwitchLanguage(QStringLiteral("de_DE"), QString(), false);
}

// The German catalogue changes nothing but the spelling of umlauts and "ß",
// and the build compiled every one of its texts.
TEST(Translate, TheGermanCatalogueSpellsEveryTextOfTheEnglishOne) {
    // The English catalogue's source texts are the reference list for the German one.
    const auto english = catalogueMessages("kwm_en.ts");
    const auto german = catalogueMessages("kwm_de.ts");
    ASSERT_FALSE(english.isEmpty());
    QTranslator compiled;
    // Loads kwm_de.qm from the build folder, so the compiled file is checked as well as its .ts
    // source.
    ASSERT_TRUE(compiled.load(QStringLiteral("kwm_de"), kTranslations));
    for (auto message = english.cbegin(); message != english.cend(); ++message) {
        const QString& source = message.key();
        // A missing source and an unfinished translation both give std::nullopt here, so both fail
        // below.
        const std::optional<QString> spelt = german.value(source);
        if (!spelt) {
            ADD_FAILURE() << "not finished in kwm_de.ts: " << source.toStdString();
            continue;
        }
        // Undoing the umlauts must give back the source exactly, so the German text may differ
        // only in that spelling.
        EXPECT_EQ(withoutUmlauts(*spelt), source);
        // Looks the text up in the "kwm" context of the compiled catalogue, which must hold the
        // same spelling.
        EXPECT_EQ(compiled.translate("kwm", source.toUtf8().constData()), *spelt);
    }
    // Every English source was found in the German catalogue, so equal sizes also mean the German
    // catalogue has no extra sources.
    EXPECT_EQ(german.size(), english.size());
}

}  // namespace
