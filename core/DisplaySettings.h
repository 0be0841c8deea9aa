#pragma once

#include <QString>
#include <array>

namespace kwm {

class TSystemEinstellungen;
class TBenutzerEinstellungen;

// The user's colour scheme and screen mode, read from the user's "APPLICATION.INI"
// each time a window is prepared. Colours are in the suite's encoding
// (blue in the high byte of the low three bytes); -1 stands for the system's
// button-face colour.
struct TDisplaySettings {
    static constexpr int ButtonFace = -1;
    QString SchemeName;
    std::array<int, 6> Colors{ButtonFace, ButtonFace, ButtonFace, 16244694, 8684164, ButtonFace};
    int ScreenMode = 1;

    static TDisplaySettings Load(const QString& userEtcDir, const QString& tenantName);
};

}  // namespace kwm
