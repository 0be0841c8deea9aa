/*
 * Turns a row style into the font, colour and text flags that layout measures with and painting
 * uses, so both work with the same sizes.
 */
#include "apps/kwm00002/PrintFonts.h"

#include <cmath>

namespace kwm {

namespace {

constexpr double kTenthMillimetresPerPoint = 254.0 / 72.0;
constexpr int kDefaultPointSize = 9;

}  // namespace

QFont PrintFont(const TPrintRowStyle& style) {
    QFont font(style.font.isEmpty() ? QStringLiteral("DejaVu Sans") : style.font);
    const int points = style.fontSize > 0 ? style.fontSize : kDefaultPointSize;
    // Points become pixels at one pixel per tenth of a millimetre: a missing size falls back to 9
    // points, giving lround(9 × 254/72 = 31.75) = 32.
    font.setPixelSize(static_cast<int>(std::lround(points * kTenthMillimetresPerPoint)));
    // Style letters ignore case and combine: "bi" gives bold italic.
    const QString letters = style.fontStyle.toUpper();
    font.setBold(letters.contains(QLatin1Char('B')));
    font.setItalic(letters.contains(QLatin1Char('I')));
    font.setUnderline(letters.contains(QLatin1Char('U')) || style.underline > 0);
    font.setStrikeOut(letters.contains(QLatin1Char('S')));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Red is the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor PrintColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

int PrintTextFlags(const TPrintRowStyle& style) {
    // Align 1 is right, 2 is centred and any other value is left; text always starts at the top.
    int flags = Qt::AlignTop;
    flags |= style.align == 1   ? Qt::AlignRight
             : style.align == 2 ? Qt::AlignHCenter
                                : Qt::AlignLeft;
    if (style.wordWrap) flags |= Qt::TextWordWrap;
    return flags;
}

}  // namespace kwm
