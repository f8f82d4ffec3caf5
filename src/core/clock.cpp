/*
 * Reads the system's calendar time and breaks seconds down into local time.
 */
#include "core/clock.h"

#include <ctime>

namespace vantrell {

std::tm SystemClock::localTime(std::int64_t seconds) const {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The _r form fills this call's own buffer, not the static one localtime shares.
    localtime_r(&time, &local);
    return local;
}

std::int64_t SystemClock::nowSeconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace vantrell
