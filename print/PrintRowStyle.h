#pragma once

#include <QString>

namespace kwm {

class TXMLAttributes;

// How one row of a row area is printed. The layout files name these values
// "background", "font", "align" ...; the job file carries those that differ
// from their defaults as short attributes ("bkcol", "f", "al" ...).
struct TPrintRowStyle {
    static constexpr int White = 16777215;

    int background = White;  // 0xBBGGRR
    bool originalRtf = false;
    bool asBarcode = false;
    int barcodeHeight = 100;
    int barcodeType = 3;
    int barcodeShowText = 0;
    bool forceFreeLine = false;
    int forceFreeLineHeight = 0;
    bool replaceFont = false;
    QString font;
    int fontColor = 0;  // 0xBBGGRR, black by default
    QString fontStyle;  // letters B, I, U, S
    int fontSize = 0;   // points; 0 = the program's default
    bool wordWrap = false;
    int underline = 0;
    int align = 0;  // 0 left, 1 right, 2 centred
    bool replaceTextParam = false;

    // Takes over the layout attributes present; absent ones keep their values.
    void ReadLayoutAttributes(const TXMLAttributes& attributes);
    // The job attributes of the row, each followed by a blank, in the job's order.
    QString JobAttributes() const;
    // Reads the job attributes back; absent ones take their defaults.
    static TPrintRowStyle FromJobAttributes(const TXMLAttributes& attributes);
};

}  // namespace kwm
