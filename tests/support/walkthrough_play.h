// The demo's walkthrough as a player plays it, from the main menu to "END OF DEMO" and Quit:
// the words and keys, and the autopilot that plays every fight. Shared by the walkthrough
// test and the benchmark.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.h"
#include "core/game_state.h"
#include "scripted_console.h"

namespace vantrell::testing {

// Plays the player's side of every fight, so the script holds only what a fight does not
// decide: it fires whenever the combat menu waits (a med-hypo first when health runs low),
// declines every weapon offered, and hands every other read to the scripted console. Each
// won fight thus takes exactly one scripted key, for the pause after the victory. It also
// keeps the state at every command prompt, unless told not to.
class Autopilot final : public Console {
public:
    explicit Autopilot(ScriptedConsole& screen, bool keepPrompts = true)
        : screen_(screen), keepPrompts_(keepPrompts) {}
    void follow(const GameState& state) { state_ = &state; }

    std::vector<GameState> prompts;
    int promptCount = 0;
    int fightTurns = 0;

    void setColor(Attribute attribute) override { screen_.setColor(attribute); }
    void clearScreen() override { screen_.clearScreen(); }
    void pauseAndClear() override { screen_.pauseAndClear(); }
    void switchToFullScreen() override {}
    void writeText(std::string_view text) override {
        if (text == "Command: ") {
            ++promptCount;
            if (keepPrompts_) prompts.push_back(*state_);
        }
        screen_.writeText(text);
    }
    void writeLine(std::string_view text) override { screen_.writeLine(text); }
    void readWord(std::string& target) override { screen_.readWord(target); }
    void dropTypeAhead() override { screen_.dropTypeAhead(); }

    std::string readKey() override {
        const auto& lines = screen_.screen().lines;
        const std::string last = lines.empty() ? "" : lines.back().text();
        // A fight that goes on this long is stuck; let the script run dry instead.
        if (fightTurns < 1000) {
            if (last == "5. Examine") {
                ++fightTurns;
                if (state_->health <= 40 && state_->medHypos > 0) return "4";
                return state_->primaryWeapon != "none" ? "1" : "2";
            }
            if (last == "3. None") return "1";
            if (last.ends_with("? (y/n)")) return "n";
        }
        return screen_.readKey();
    }

private:
    ScriptedConsole& screen_;
    bool keepPrompts_;
    const GameState* state_ = nullptr;
};

// Queues the whole walkthrough on `console`: New Game, the demo to its end, and "5. Quit".
inline void queueWalkthrough(ScriptedConsole& console) {
    auto commands = [&](std::initializer_list<const char*> lines) {
        for (const char* line : lines) console.typeLine(line);
    };
    auto press = [&](std::string_view keys) { console.pressKeys(keys); };

    // The lab: the door, the alarm, the guard and his pistol, the hall.
    press("1");   // New Game
    press("r ");  // run, and the pause after it
    commands({"action door", "action alarm", "back", "action guard", "forward", "forward"});
    press("  ");  // the door to the security station, the walk down the hall
    // The elevator: shoot the guard at the desk, the two guards outside, the escape and
    // the capture, each scene two pages.
    commands({"action controls"});
    press("s");
    press("  ");    // the desk guard's pages
    press("  ");    // the two fights outside
    press("    ");  // escape and capture
    // The subway and the first sewer: a rat on the way, the code from the markings.
    commands({"right", "action ladder", "right", "forward", "left", "action", "ladder", "869"});
    press(" ");   // the ladder down
    press("  ");  // the rat, and its fight
    press(" ");   // the hatch opening
    // The city: the corpse's rifle and vest; the bum's plea, the blockade guard's rations
    // for the truth, the bum's key; the restroom's pass; past both officers to the door.
    commands({"action rifle", "action vest", "forward", "right", "talk bum", "back", "forward", "forward",
              "forward", "talk guard"});
    press("t");
    commands({"back", "forward", "forward", "forward", "talk bum", "left", "right", "right", "action person",
              "back", "left", "forward", "forward", "forward", "action key", "padlock"});
    press("  ");      // the sage's two pages
    press("12345 ");  // the dream: four names, the question, the last page
    press("  ");      // waking and the walk to Wasteland
    // Wasteland: the storekeeper, the lighter missed, the mayor, Helen's phone, the lighter
    // bought for a med-hypo, a call, and the lighter given back.
    commands({"left", "talk storekeeper", "back", "forward", "talk man", "back", "right", "talk man",
              "forward", "talk girl", "talk man"});
    press("t");
    commands({"action phone", "back", "forward", "left", "talk man"});
    press("     ");  // the town scene's five pages
    // The second sewer: through the maze to the rubble, the grenade, the switch, the grate,
    // up the ladder and into the subway.
    commands({"left", "left", "right", "forward", "forward", "right", "left", "right", "action grenade",
              "forward", "action switch", "back", "action ladder", "forward"});
    press(" ");   // the switch
    press(" ");   // the ladder up
    press("  ");  // the massacre's two pages
    press(" ");   // END OF DEMO
    press("5");   // and quit from the main menu
}

}  // namespace vantrell::testing
