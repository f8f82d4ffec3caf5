// The game's one random generator: the classic 32-bit linear congruential one.
#pragma once

#include <cstdint>

namespace vantrell {

class Random {
public:
    void seed(std::uint32_t value) { state_ = value; }
    // 0 to 32767.
    std::int32_t next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<std::int32_t>((state_ >> 16) & 0x7fffu);
    }
    // 0 to n-1, as the fight draws them: next() modulo n.
    std::int32_t below(std::int32_t n) { return next() % n; }
    // a to b, both included.
    std::int32_t between(std::int32_t a, std::int32_t b) { return below(b - a + 1) + a; }

private:
    std::uint32_t state_ = 1;
};

}  // namespace vantrell
