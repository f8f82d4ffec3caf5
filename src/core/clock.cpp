#include "core/clock.h"

#include <ctime>

namespace vantrell {

std::int64_t SystemClock::nowSeconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace vantrell
