// Calendar time in whole seconds, behind an interface so tests can fix the fight seed.
#pragma once

#include <cstdint>

namespace vantrell {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowSeconds() const override;
};

}  // namespace vantrell
