// A clock that stands still, so every fight in a test is seeded alike; it keeps universal
// time, so a time shown reads the same wherever the tests run.
#pragma once

#include <cstdint>
#include <ctime>

#include "core/clock.h"

namespace vantrell {

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t seconds) : seconds_(seconds) {}
    std::int64_t nowSeconds() const override { return seconds_; }
    std::tm localTime(std::int64_t seconds) const override {
        const auto time = static_cast<std::time_t>(seconds);
        std::tm utc{};
        gmtime_r(&time, &utc);
        return utc;
    }
    void set(std::int64_t seconds) { seconds_ = seconds; }

private:
    std::int64_t seconds_;
};

}  // namespace vantrell
