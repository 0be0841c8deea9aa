#pragma once

#include <QString>
#include <cstring>

namespace kwm {

// The system's words for an error number (errno), in the language of its locale.
inline QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace kwm
