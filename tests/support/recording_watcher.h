// A play watcher that writes down what it is told, one line an event.
#pragma once

#include <string>
#include <vector>

#include "core/play_watcher.h"

namespace vantrell::testing {

class RecordingWatcher final : public PlayWatcher {
public:
    void gameBegun(const GameState& state) override { events.push_back("begun at " + state.location); }
    void promptReached(const GameState& state) override { events.push_back("prompt at " + state.location); }
    void gameEnded() override { events.push_back("ended"); }

    std::vector<std::string> events;
};

}  // namespace vantrell::testing
