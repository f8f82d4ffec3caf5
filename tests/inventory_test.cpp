// The inventory screen: health and armor, what it lists, what it leaves out, and the clip its
// refresh loads.
#include "shell/inventory.h"

#include <string>
#include <vector>

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs the inventory screen on the scripted console and hands each test just the item lines. The
// frame around them is checked inside the helper, so a change to the heading or the pause shows up
// in every test here.
class Inventory : public GameFixture {
protected:
    // The listed lines, between the health and armor with the blank line under them and the
    // closing blank line.
    Lines listing() {
        // The key is queued first, because the screen ends in a pause that waits for one.
        press("x");
        EXPECT_EQ(play([&] { showInventory(game); }), returned);
        EXPECT_EQ(console.clears(), 2);  // cleared before, and by the pause after
        EXPECT_TRUE(screen().empty());
        // The pause has already cleared the current screen, so the listing is on the one before
        // it.
        Lines shown = screenBefore(1);
        EXPECT_GE(shown.size(), 7u);
        // An EXPECT does not stop the function, so this return keeps the iterator arithmetic below
        // in range. Seven is the frame alone: five lines on top and two at the bottom.
        if (shown.size() < 7) return {};
        const std::string health = "Health: " + std::to_string(game.state.health);
        const std::string armor = "Armor: " + std::to_string(game.state.armor);
        EXPECT_EQ(Lines(shown.begin(), shown.begin() + 5), (Lines{"Inventory", "=========", "", health, armor}));
        EXPECT_EQ(Lines(shown.end() - 2, shown.end()),
                  (Lines{"", std::string(ScriptedConsole::pausePrompt)}));
        // With nothing carried there is no second blank line either. One item makes nine lines:
        // the blank is at 5, the item at 6, and the closing two are cut off.
        if (shown.size() == 7) return {};
        EXPECT_EQ(shown[5], "");
        return Lines(shown.begin() + 6, shown.end() - 2);
    }
};

TEST_F(Inventory, AFreshGameShowsOnlyTheHeadingInItsColours) {
    EXPECT_EQ(listing(), Lines{});
    const auto& lines = console.screens().at(1).lines;
    EXPECT_EQ(lines.at(0).spans.at(0).color, color::heading);
    EXPECT_EQ(lines.at(1).spans.at(0).color, color::heading);
    EXPECT_EQ(console.color(), color::normal);
}

TEST_F(Inventory, HealthTurnsRedWhenItRunsLowAsInAFight) {
    for (const auto& [health, shade] : {std::pair{26, color::normal}, std::pair{25, color::danger}}) {
        SCOPED_TRACE(health);
        // Drops the previous round's screens, so the count of two clears and the index 1 below
        // hold for this round alone.
        console.forget();
        game.state.health = health;
        game.state.armor = 40;
        EXPECT_EQ(listing(), (Lines{"Damaged Kevlar Vest"}));
        const auto& line = console.screens().at(1).lines.at(3);
        EXPECT_EQ(line.spans.back().color, shade);
        EXPECT_EQ(console.color(), color::normal);
    }
}

TEST_F(Inventory, ListsEverythingCarriedInItsOrder) {
    GameState& s = game.state;
    s.item1 = "Lighter";
    s.item2 = "PSC-Pass";
    s.armor = 51;
    s.primaryWeapon = "AK";
    s.primaryAmmo = 12;
    s.primaryClips = 2;
    s.secondaryWeapon = "Magnum";
    s.secondaryAmmo = 3;
    s.secondaryClips = 0;
    s.grenades = 1;
    s.medHypos = 3;
    // The magnum has no clip line because its spare clips are 0, though three rounds are loaded.
    EXPECT_EQ(listing(), (Lines{"Lighter", "PSC-Pass", "Kevlar Vest", "AK-74", "AK-74 clips (2)",
                                ".50cal Magnum", "Grenade (1)", "Med-Hypo (3)"}));
}

TEST_F(Inventory, TheVestIsNamedByItsArmourPoints) {
    // Each pair of neighbours straddles a limit: 51 and 50, 26 and 25, 1 and 0. A negative value
    // lists no vest, just like zero.
    const std::pair<int, Lines> cases[] = {
        {51, {"Kevlar Vest"}},
        {50, {"Damaged Kevlar Vest"}},
        {26, {"Damaged Kevlar Vest"}},
        {25, {"Badly Damaged Kevlar Vest"}},
        {1, {"Badly Damaged Kevlar Vest"}},
        {0, {}},
        {-5, {}},
    };
    for (const auto& [armor, lines] : cases) {
        SCOPED_TRACE(armor);
        console.forget();
        game.state.armor = armor;
        EXPECT_EQ(listing(), lines);
    }
}

TEST_F(Inventory, TheRefreshLoadsASpareClipBeforeTheCountIsShown) {
    game.state.secondaryWeapon = "9mm";
    game.state.secondaryAmmo = 0;
    game.state.secondaryClips = 2;
    // The pistol starts empty with two clips. One goes in, giving 17 rounds, and the line shows
    // the one left.
    EXPECT_EQ(listing(), (Lines{"9mm Pistol", "9mm Pistol clips (1)"}));
    EXPECT_EQ(game.state.secondaryAmmo, 17);
    EXPECT_EQ(game.state.secondaryClips, 1);
}

TEST_F(Inventory, AnEmptySlotShowsNeitherItsOldNameNorItsClips) {
    game.state.primaryWeapon = "AK";
    game.state.primaryAmmo = 5;
    game.state.primaryClips = 0;
    EXPECT_EQ(listing(), (Lines{"AK-74"}));  // no spare clips: the name alone

    console.forget();
    game.state.primaryWeapon = "none";  // the name "AK-74" stays behind
    // Clips are left over on purpose: the weapon slot, not the clip count, decides whether the
    // line appears.
    game.state.primaryClips = 3;
    game.state.grenades = 0;
    game.state.medHypos = -1;
    EXPECT_EQ(listing(), Lines{});
}

}  // namespace
}  // namespace vantrell::testing
