#include "core/Currency.h"

#include <cmath>
#include <limits>

namespace kwm {

Currency Currency::fromDouble(double value) {
    if (!std::isfinite(value)) return {};
    const double scaled = value * Scale;
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (scaled >= limit || scaled <= -limit) return {};
    // nearbyint rounds ties to even under the default rounding mode.
    return fromRaw(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

}  // namespace kwm
