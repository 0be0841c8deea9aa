#include <gtest/gtest.h>

#include <QFile>

#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"

using namespace kwm;
using namespace kwm::test;

namespace {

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
    EXPECT_TRUE(SwitchLanguage(QStringLiteral("de_DE"), QString()));
    EXPECT_EQ(Tr("Rechnungsdaten"), QStringLiteral("Rechnungsdaten"));
    EXPECT_FALSE(SwitchLanguage(QStringLiteral("fr_FR"), installation.path(QStringLiteral("RSC"))));
    EXPECT_EQ(Tr("Rechnungsdaten"), QStringLiteral("Rechnungsdaten"));
}

}  // namespace
