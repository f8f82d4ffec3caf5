// A clock that stands still, so every fight in a test is seeded alike.
#pragma once

#include <cstdint>

#include "core/clock.h"

namespace vantrell {

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t seconds) : seconds_(seconds) {}
    std::int64_t nowSeconds() const override { return seconds_; }
    void set(std::int64_t seconds) { seconds_ = seconds; }

private:
    std::int64_t seconds_;
};

}  // namespace vantrell
