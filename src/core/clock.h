// Calendar time in whole seconds, behind an interface so tests can fix the fight seed.
#pragma once

#include <cstdint>
#include <ctime>

namespace vantrell {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowSeconds() const = 0;
    // A time in calendar seconds as the player's own clock shows it.
    virtual std::tm localTime(std::int64_t seconds) const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowSeconds() const override;
    std::tm localTime(std::int64_t seconds) const override;
};

}  // namespace vantrell
