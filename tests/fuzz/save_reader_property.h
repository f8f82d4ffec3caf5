// What must hold for any bytes read as a save file, shared by the fuzz target and the test
// that replays its corpus.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "save/save_file.h"

namespace vantrell::testing {

// Empty when the reader held up; otherwise what went wrong.
inline std::string saveReaderFault(std::string_view contents) {
    GameState state;
    readSave(contents, state);
    const std::string* words[] = {&state.primaryWeapon, &state.secondaryWeapon, &state.location, &state.item1,
                                  &state.item2};
    bool allWords = true;
    for (const std::string* word : words) {
        if (word->find_first_of(" \t\n\r\v\f") != std::string::npos) return "a string field holds whitespace";
        if (word->size() > contents.size()) return "a string field is longer than the file";
        allWords = allWords && !word->empty();
    }
    // An empty string has no word to be saved as, so only a game of five words must come
    // back exactly; any other must still save and load without harm.
    GameState again;
    readSave(writeSave(state), again);
    if (!allWords) return {};
    const auto play = [](const GameState& s) {
        return std::tie(s.location, s.health, s.armor, s.primaryWeapon, s.secondaryWeapon, s.primaryAmmo,
                        s.primaryClips, s.secondaryAmmo, s.secondaryClips, s.grenades, s.medHypos, s.item1,
                        s.item2, s.alarm, s.guard, s.civ);
    };
    if (play(again) != play(state)) return "what was loaded does not save and load back unchanged";
    return {};
}

}  // namespace vantrell::testing
