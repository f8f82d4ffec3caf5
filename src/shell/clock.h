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

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t seconds) : seconds_(seconds) {}
    std::int64_t nowSeconds() const override { return seconds_; }
    void set(std::int64_t seconds) { seconds_ = seconds; }

private:
    std::int64_t seconds_;
};

}  // namespace vantrell
