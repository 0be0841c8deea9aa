#pragma once

#include <QRect>

class QWidget;

namespace kwm {

// The widget property that holds a control's colour tag (1 to 5 pick a colour
// of the user's scheme).
inline constexpr const char* kColorTagProperty = "tag";

// Colours a window's tagged controls from the user's scheme and sizes and places
// it: the main window by the user's screen mode, every other window centred.
void PrepareForm(QWidget* form, bool isMainForm);
// The rectangle later windows align with, remembered by the last PrepareForm.
QRect ReferenceRect();

}  // namespace kwm
