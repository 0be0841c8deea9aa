#pragma once

#include <QColor>
#include <QFont>

#include "print/PrintRowStyle.h"

namespace kwm {

// The printed font of a row style, sized in tenths of a millimetre (the unit
// every page is laid out and painted in).
QFont PrintFont(const TPrintRowStyle& style);
// A 0xBBGGRR colour number as a colour.
QColor PrintColor(int bgr);
// Qt's alignment and wrap flags of a row style.
int PrintTextFlags(const TPrintRowStyle& style);

}  // namespace kwm
