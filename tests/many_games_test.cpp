// A thousand games in a row: memory in use and call depth must not grow from game to game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships the function but not its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "game_fixture.h"
#include "shell/main_menu.h"

namespace vantrell::testing {
namespace {

std::size_t bytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A player who starts a game, runs, and quits at the first prompt, forever; it keeps no
// output, so only the game itself can make memory grow.
class QuittingPlayer final : public Console {
public:
    explicit QuittingPlayer(int games) : games_(games) {}

    void setColor(Attribute) override {}
    void restoreColors() override {}
    void clearScreen() override {}
    void dropTypeAhead() override {}
    void writeText(std::string_view) override {}
    void writeLine(std::string_view) override {}
    void readWord(std::string& target) override { target = "quit"; }
    std::string readAnswer() override { return "quit"; }
    void unreadWords(std::string_view) override {}
    std::string readKey(KeyOffer = anyKey) override {
        static constexpr const char* script[] = {"1", "r", " "};
        if (step_ == 0) atMenu();
        std::string key = script[step_];
        step_ = (step_ + 1) % 3;
        return key;
    }

    std::size_t bytesAtGame10 = 0, bytesAtLastGame = 0;
    std::uintptr_t depthAtGame10 = 0, depthAtLastGame = 0;

private:
    void atMenu() {
        ++game_;
        const char marker = 0;
        const auto depth = reinterpret_cast<std::uintptr_t>(&marker);
        if (game_ == 10) {
            bytesAtGame10 = bytesInUse();
            depthAtGame10 = depth;
        } else if (game_ == games_) {
            bytesAtLastGame = bytesInUse();
            depthAtLastGame = depth;
        } else if (game_ > games_) {
            exitProgram(0);
        }
    }

    int games_;
    int game_ = 0;
    int step_ = 0;
};

TEST(ManyGames, MemoryAndCallDepthStayFlatOverAThousandGames) {
    QuittingPlayer player(1000);
    FixedClock clock{1};
    MemorySlotStore slots;
    Game game{player, clock, slots};
    try {
        mainMenu(game);
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status, 0);
    }
    ASSERT_NE(player.depthAtLastGame, 0u);
    EXPECT_EQ(player.depthAtLastGame, player.depthAtGame10);
    EXPECT_LE(player.bytesAtLastGame, player.bytesAtGame10);
}

}  // namespace
}  // namespace vantrell::testing
