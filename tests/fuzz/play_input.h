// Turns arbitrary bytes into a player's input and plays the whole game on it from the main
// menu: every byte is a key press or a typed line of game words, so play reaches deep into
// the story quickly. Shared by the fuzz target and the test that replays what it found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fixed_clock.h"
#include "memory_slot_store.h"
#include "core/game.h"
#include "core/game_end.h"
#include "shell/main_menu.h"
#include "scripted_console.h"

namespace vantrell::testing {

// clang-format off
inline constexpr std::string_view playWords[] = {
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
inline constexpr std::string_view playKeys = "0123456789abcdefghijklmnopqrstuvwxyz RSY\n";

// High bit set: a typed line; 0x7f: a key with no character; anything else: a key press.
inline void feedPlayInput(ScriptedConsole& console, std::string_view bytes) {
    for (unsigned char byte : bytes) {
        if (byte & 0x80)
            console.typeLine(std::string(playWords[(byte & 0x7f) % std::size(playWords)]));
        else if (byte == 0x7f)
            console.pressSpecialKey();
        else
            console.pressKeys(playKeys.substr(byte % playKeys.size(), 1));
    }
}

// Plays until the input runs dry or the story ends the program; returns the exit status.
inline int playFromBytes(std::string_view bytes) {
    ScriptedConsole console;
    feedPlayInput(console, bytes);
    FixedClock clock{static_cast<std::int64_t>(bytes.size())};
    MemorySlotStore slots;
    Game game{console, clock, slots};
    try {
        mainMenu(game);
    } catch (const ProgramExit& exit) {
        return exit.status;
    }
}

}  // namespace vantrell::testing
