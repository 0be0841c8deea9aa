#pragma once

#include <QStringView>
#include <optional>

namespace kwm {

// The value of a formula typed into a number field: decimal numbers with a
// comma or a point, the four operations with the usual precedence, unary signs
// and parentheses, blanks anywhere. Nothing for anything else, a division by
// zero or a result that is not finite.
std::optional<double> EvaluateFormula(QStringView text);

}  // namespace kwm
