// The main menu: its exact layout and colours, its keys, and games one after another.
#include "shell/main_menu.h"

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using MainMenu = GameFixture;

TEST_F(MainMenu, QuitClearsTheScreenAndExitsWithZero) {
    press("5");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));
    EXPECT_TRUE(screen().empty());
    EXPECT_EQ(console.color(), color::normal);
}

}  // namespace
}  // namespace vantrell::testing
