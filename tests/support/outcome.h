// How a piece of play ended: it returned, it ended the game, or it ended the program.
#pragma once

#include <ostream>

namespace vantrell::testing {

struct Outcome {
    enum Kind { returned, gameEnded, programExit } kind = returned;
    int status = 0;
    bool operator==(const Outcome&) const = default;
};
inline constexpr Outcome returned{Outcome::returned, 0};
inline constexpr Outcome gameEnded{Outcome::gameEnded, 0};
inline constexpr Outcome programExit(int status) { return Outcome{Outcome::programExit, status}; }

inline void PrintTo(const Outcome& o, std::ostream* os) {
    static const char* names[] = {"returned", "gameEnded", "programExit"};
    *os << names[o.kind] << '(' << o.status << ')';
}

}  // namespace vantrell::testing
