// What a game tells of its course to whoever keeps it beyond the screen: the page keeps the
// state at each command prompt so that a reload can go on from there.
#pragma once

#include "core/game_state.h"

namespace vantrell {

class PlayWatcher {
public:
    virtual ~PlayWatcher() = default;
    // A new game is under way from this state, new or loaded; nothing of an earlier one goes on.
    virtual void gameBegun(const GameState& state) = 0;
    // The command prompt is reached with this state, before the player types.
    virtual void promptReached(const GameState& state) = 0;
    // The game in play is over, or was never more than a menu; it cannot go on.
    virtual void gameEnded() = 0;
};

// The terminal's: a game there lasts as long as its process, and a save is the only way on.
class UnwatchedPlay final : public PlayWatcher {
public:
    void gameBegun(const GameState&) override {}
    void promptReached(const GameState&) override {}
    void gameEnded() override {}
};

}  // namespace vantrell
