// A script played through the game's own terminal console as from a pipe, the fights'
// clock fixed and the save slots in memory.
#pragma once

#include <cstdint>
#include <string>

#include "outcome.h"

namespace vantrell::testing {

// Plays what `input` holds from the main menu, writing the screens to `output`.
Outcome playPiped(int input, int output, std::int64_t second);

struct PipedReplay {
    Outcome outcome;
    std::string output;  // every byte the console wrote
};

// Plays the script file at `path`, the screens kept in memory.
PipedReplay replayPiped(const char* path, std::int64_t second);

}  // namespace vantrell::testing
