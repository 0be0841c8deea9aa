/*
 * Joins KWM_ADDRESS_GOLDEN_DIR and a file name, adding no separator between them.
 */
#pragma once

#include <QString>

namespace kwm::test {

inline QString AddressGoldenFile(const char* name) {
    return QStringLiteral(KWM_ADDRESS_GOLDEN_DIR) + QLatin1String(name);
}

}  // namespace kwm::test
