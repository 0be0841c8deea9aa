/*
 * Reads the user's colour scheme and screen mode from APPLICATION.INI in the user's folder.
 * Colours come from the section "Colors-" plus the tenant name. Any missing key keeps its built-in
 * default, and every default stays when no folder is given.
 */
#include "core/DisplaySettings.h"

#include "core/IniFile.h"
#include "core/Paths.h"

namespace kwm {

TDisplaySettings TDisplaySettings::Load(const QString& userEtcDir, const QString& tenantName) {
    TDisplaySettings settings;
    settings.SchemeName = QStringLiteral("Standard");
    if (userEtcDir.isEmpty()) return settings;
    const IniFile ini(ResolveCaseInsensitive(userEtcDir, QStringLiteral("APPLICATION.INI")));
    const QString section = QStringLiteral("Colors-") + tenantName;
    settings.SchemeName = ini.readString(section, QStringLiteral("Name"), settings.SchemeName);
    // Keys Color1 to Color6 fill indexes 0 to 5.
    for (int i = 0; i < 6; ++i)
        settings.Colors[i] = ini.readInteger(
            section, QStringLiteral("Color") + QString::number(i + 1), settings.Colors[i]);
    settings.ScreenMode = ini.readInteger(QStringLiteral("Screenresolution"),
                                          QStringLiteral("Forms"), settings.ScreenMode);
    return settings;
}

}  // namespace kwm
