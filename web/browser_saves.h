// The page's saved games: the three slots, each its own record in the browser's storage, and
// the game at its last command prompt, kept so that a reload can go on from there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/play_watcher.h"
#include "core/slot_store.h"

namespace vantrell {

class BrowserSaves final : public SlotStore, public PlayWatcher {
public:
    // Read afresh each time, so a slot saved in another tab is found.
    std::optional<std::string> read(const std::string& fileName) override;
    // True only once the browser has committed the record; another slot's is never touched.
    bool write(const std::string& fileName, std::string_view contents) override;

    std::optional<std::int64_t> savedAt(const std::string& fileName) override;

    void gameBegun(const GameState& state) override;
    void promptReached(const GameState& state) override;
    void gameEnded() override;

    bool inGame() const { return inGame_; }
    // The game kept at its last prompt, in the save file's form, or nothing.
    std::optional<std::string> kept() const;
    void forgetKept();
    // A file the player brought in, checked as a load would read it: what the panel says.
    std::string importInto(int slot, std::string_view contents);

private:
    bool inGame_ = false;
    // What the page holds, to tell it only of a change.
    std::string keptText_;
    bool keptUnsaved_ = false;
    // The game as it began or the last save left it: progress beyond it is unsaved.
    std::string settled_;
};

}  // namespace vantrell
