// A fresh game on a scripted console with a fixed clock and in-memory save slots.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory_slot_store.h"
#include "outcome.h"
#include "fixed_clock.h"
#include "core/game.h"
#include "core/game_end.h"
#include "scripted_console.h"
#include "shell/command_loop.h"

namespace vantrell::testing {

class GameFixture : public ::testing::Test {
protected:
    // Runs play until it returns, ends the game or ends the program.
    template <typename F>
    Outcome play(F&& f) {
        try {
            f();
            return returned;
        } catch (const GameEnded&) {
            return gameEnded;
        } catch (const ProgramExit& exit) {
            return programExit(exit.status);
        }
    }

    void type(std::string line) { console.typeLine(std::move(line)); }
    void press(std::string_view keys) { console.pressKeys(keys); }

    // A command handler at `where`, on a fresh record of the screens and in the normal colour
    // as at every command prompt; the words it reads are typed beforehand.
    Outcome handleAt(std::string where, void (*handler)(Game&)) {
        console.forget();
        console.setColor(color::normal);
        game.state.location = std::move(where);
        return play([&] { handler(game); });
    }

    std::vector<std::string> screen() const { return console.screenTexts(); }
    // The n-th screen after the handler's prompt was cleared.
    std::vector<std::string> shown(std::size_t n) const { return console.screens().at(n + 1).texts(); }
    // Whether the line was written on any screen recorded.
    bool wrote(std::string_view line) const {
        for (const auto& s : console.screens())
            for (const auto& text : s.texts())
                if (text == line) return true;
        return false;
    }
    // Every line recorded fits the 80-column console without wrapping.
    void expectFitsConsole() const {
        for (const auto& s : console.screens())
            for (const auto& line : s.texts()) EXPECT_LE(line.size(), 79u) << line;
    }
    // The screen that was shown just before the last n clears (0: the current one).
    std::vector<std::string> screenBefore(int clearsBack) const {
        const auto& screens = console.screens();
        return screens.at(screens.size() - 1 - static_cast<std::size_t>(clearsBack)).texts();
    }

    ScriptedConsole console;
    FixedClock clock{1};
    MemorySlotStore slots;
    Game game{console, clock, slots};
    // The command loop's, kept out here as the main menu keeps it.
    Session session;
};

}  // namespace vantrell::testing
