// Plays the whole game from the main menu on arbitrary input: every byte is either a key
// press or a typed line of game words, so the fuzzer reaches deep into the story quickly.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "shell/clock.h"
#include "shell/game.h"
#include "shell/game_end.h"
#include "shell/main_menu.h"
#include "shell/scripted_console.h"

namespace {

using namespace vantrell;

// clang-format off
constexpr const char* words[] = {
    "help", "save", "credits", "quit", "location", "inventory", "action", "talk", "examine",
    "forward", "back", "left", "right", "forward", "back", "left", "right",
    "red_ravens_sing_odd_1", "red_ravens_sing_odd_0", "vedjdtjvqfey", "wce", "fzieomgviibij",
    "bkegtfdpqfgfphnofc", "mel", "dpteyy", "guard", "Mutant", "mutant",
    "869", "door", "me", "myself", "tv", "TV", "alarm", "controls", "ladder", "hatch", "corpse",
    "rifle", "vest", "bum", "officer", "pass", "key", "padlock", "lighter", "phone", "switch",
    "grenade", "rubble", "hypo", "markings", "computer", "computers", "desk", "elevator",
    "booth", "clerk", "citizen", "line", "people", "person", "fence", "fire", "girl", "guy",
    "man", "shop", "storekeeper", "tent", "shack", "sink", "stall", "toliet", "urinal",
    "weights", "grate", "graffiti", "house", "papers", "Key", "xyzzy", "", "go forward",
};
// clang-format on
constexpr std::size_t wordCount = sizeof(words) / sizeof(words[0]);
constexpr char keys[] = "0123456789abcdefghijklmnopqrstuvwxyz RSY\n";

class MemorySlots final : public SlotStore {
public:
    std::optional<std::string> read(const std::string& name) override {
        auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, std::string_view contents) override {
        if (name.empty()) return false;
        files_[name] = std::string(contents);
        return true;
    }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptedConsole console;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte & 0x80) {
            console.typeLine(words[(byte & 0x7f) % wordCount]);
        } else if (byte == 0x7f) {
            console.pressSpecialKey();
        } else {
            console.pressKeys(std::string(1, keys[byte % (sizeof(keys) - 1)]));
        }
    }
    FixedClock clock{static_cast<std::int64_t>(size)};
    MemorySlots slots;
    Game game{console, clock, slots};
    try {
        mainMenu(game);
    } catch (const ProgramExit&) {
        // Input ran dry or the story ended the program: both are normal ends.
    }
    return 0;
}
