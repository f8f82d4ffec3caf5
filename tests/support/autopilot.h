// Consoles in front of the scripted console for whole games: one that keeps the state at
// every command prompt, and the autopilot that also plays the player's side of every fight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/fight_menu.h"
#include "core/console.h"
#include "core/game_state.h"
#include "scripted_console.h"

namespace vantrell::testing {

// Passes everything to the scripted console and keeps the state at every command prompt,
// unless told only to count them.
class PromptLog : public Console {
public:
    explicit PromptLog(ScriptedConsole& screen, bool keepPrompts = true)
        : screen_(screen), keepPrompts_(keepPrompts) {}
    void follow(const GameState& state) { state_ = &state; }

    std::vector<GameState> prompts;
    int promptCount = 0;

    void setColor(Attribute attribute) override { screen_.setColor(attribute); }
    void restoreColors() override { screen_.restoreColors(); }
    void clearScreen() override { screen_.clearScreen(); }
    void writeText(std::string_view text) override {
        if (text == "Command: ") {
            ++promptCount;
            if (keepPrompts_) prompts.push_back(*state_);
        }
        screen_.writeText(text);
    }
    void writeLine(std::string_view text) override { screen_.writeLine(text); }
    void readWord(std::string& target) override { screen_.readWord(target); }
    std::string readAnswer() override { return screen_.readAnswer(); }
    void unreadWords(std::string_view words) override { screen_.unreadWords(words); }
    void dropTypeAhead() override { screen_.dropTypeAhead(); }
    std::string readKey(KeyOffer offer = anyKey) override { return screen_.readKey(offer); }

protected:
    ScriptedConsole& screen_;
    const GameState* state_ = nullptr;

private:
    bool keepPrompts_;
};

// Plays the player's side of every fight, so a script holds only what a fight does not
// decide: it fires whenever the combat menu waits (a med-hypo first when health runs low),
// declines every weapon offered, and hands every other read to the scripted console. Each
// won fight thus takes exactly one scripted key, for the pause after the victory.
class Autopilot final : public PromptLog {
public:
    using PromptLog::PromptLog;

    std::string readKey(KeyOffer offer = anyKey) override {
        const auto& lines = screen_.screen().lines;
        const std::string last = lines.empty() ? "" : lines.back().text();
        // A fight that goes on this long is stuck; let the script run dry instead.
        if (fightTurns < 1000) {
            if (last == fightMenu[fightMenu.size() - 1]) {
                ++fightTurns;
                if (state_->health <= 40 && state_->medHypos > 0) return "4";
                return state_->primaryWeapon != "none" ? "1" : "2";
            }
            if (last == "3. None") return "1";
            if (last.ends_with("? (y/n)")) return "n";
        }
        return screen_.readKey(offer);
    }

private:
    int fightTurns = 0;
};

}  // namespace vantrell::testing
