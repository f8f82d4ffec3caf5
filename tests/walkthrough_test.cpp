// The whole demo from the main menu to "END OF DEMO", played as a player would under a fixed
// fight seed, with the state checked at each chapter's turning point; and the choices that
// end a game or the program on the way.
#include <algorithm>
#include <functional>

#include "game_fixture.h"
#include "shell/main_menu.h"
#include "walkthrough_play.h"

namespace vantrell::testing {
namespace {

class Walkthrough : public GameFixture {
protected:
    Walkthrough() { pilot.follow(played.state); }

    void commands(std::initializer_list<const char*> lines) {
        for (const char* line : lines) type(line);
    }

    // The state at the first command prompt where `holds` is true.
    GameState firstPrompt(const std::function<bool(const GameState&)>& holds) const {
        auto it = std::find_if(pilot.prompts.begin(), pilot.prompts.end(), holds);
        if (it == pilot.prompts.end()) {
            ADD_FAILURE() << "no such prompt";
            return {};
        }
        return *it;
    }
    GameState firstPromptAt(const std::string& where) const {
        return firstPrompt([&](const GameState& s) { return s.location == where; });
    }

    Autopilot pilot{console};
    Game played{pilot, clock, slots};
};

TEST_F(Walkthrough, FromTheMainMenuToTheEndOfTheDemo) {
    queueWalkthrough(console);

    EXPECT_EQ(play([&] { mainMenu(played); }), programExit(0));
    EXPECT_FALSE(console.inputLeft());
    EXPECT_TRUE(wrote("END OF DEMO"));
    EXPECT_TRUE(wrote("                                 5. Quit"));

    // After the elevator: in the subway with the pistol, the alarm off, the flag raised
    // again for the blockade's guard, and the hypos of the desk and of the Forgiven.
    const GameState subway = firstPromptAt("subwaya");
    EXPECT_EQ(subway.secondaryWeapon, "9mm");
    EXPECT_EQ(subway.primaryWeapon, "none");
    EXPECT_EQ(subway.alarm, 0);
    EXPECT_EQ(subway.guard, 1);
    EXPECT_EQ(subway.civ, 1);
    EXPECT_GE(subway.medHypos, 2);

    // Through the hatch.
    const GameState hatch = firstPromptAt("surfacea");
    EXPECT_EQ(hatch.civ, 1);
    EXPECT_EQ(hatch.item1, "none");

    // With the pass: rifle, vest, the bum's key, the blockade's guard still there.
    const GameState pass = firstPrompt([](const GameState& s) { return s.item2 == "PSC-Pass"; });
    EXPECT_EQ(pass.location, "bathroom");
    EXPECT_EQ(pass.primaryWeapon, "AK");
    EXPECT_EQ(pass.armor, 25);
    EXPECT_EQ(pass.item1, "Key");
    EXPECT_EQ(pass.civ, 0);
    EXPECT_EQ(pass.alarm, 0);
    EXPECT_EQ(pass.guard, 1);

    // In Wasteland the gate keeps the weapons, the ammunition and both items.
    const GameState town = firstPromptAt("wasteintroa");
    EXPECT_EQ(town.primaryWeapon, "none");
    EXPECT_EQ(town.secondaryWeapon, "none");
    EXPECT_EQ(town.primaryAmmo + town.primaryClips + town.secondaryAmmo + town.secondaryClips, 0);
    EXPECT_EQ(town.item1, "none");
    EXPECT_EQ(town.item2, "none");
    EXPECT_EQ(town.civ, 0);
    EXPECT_EQ(town.alarm, 0);
    EXPECT_EQ(town.armor, pass.armor);
    EXPECT_EQ(town.medHypos, pass.medHypos);
    EXPECT_EQ(town.health, pass.health);

    // Down the manhole with Porter's gifts; one hypo went for the lighter.
    const GameState sewer = firstPromptAt("sewer2a");
    EXPECT_EQ(sewer.primaryWeapon, "AK");
    EXPECT_EQ(sewer.secondaryWeapon, "Magnum");
    EXPECT_EQ(sewer.primaryClips, 3);
    EXPECT_EQ(sewer.secondaryClips, 3);
    EXPECT_EQ(sewer.primaryAmmo, 0);
    EXPECT_EQ(sewer.secondaryAmmo, 0);
    EXPECT_EQ(sewer.grenades, 2);
    EXPECT_EQ(sewer.medHypos, town.medHypos - 1 + 2);
    EXPECT_EQ(sewer.armor, 50);
    EXPECT_EQ(sewer.alarm, 3);
    EXPECT_EQ(sewer.item1, "none");
    EXPECT_EQ(sewer.item2, "Phone");
    EXPECT_EQ(sewer.civ, 0);

    // Through the rubble.
    const GameState rubble = firstPromptAt("sconnect");
    EXPECT_EQ(rubble.grenades, 1);
    EXPECT_EQ(rubble.civ, 0);
    EXPECT_EQ(rubble.alarm, 3);

    // Every line of the game itself fits the console (the main menu's banner has its own
    // layout).
    for (const auto& s : console.screens()) {
        const auto texts = s.texts();
        if (std::find(texts.begin(), texts.end(), "                                 5. Quit") != texts.end())
            continue;
        for (const auto& line : texts) EXPECT_LE(line.size(), 79u) << line;
    }
}

// The other way through: fight the blockade's guard for his rations, shoot the bum, rob the
// restroom, get hurt on the fence and the fire, rob the man at the square, and end it all
// with the guy's computer. Nothing is saved on the way out.
TEST_F(Walkthrough, TheHardWayEndsTheProgramAtTheOpenSquare) {
    press("1");
    press("r ");
    commands({"action door", "action alarm", "back", "action guard", "forward", "forward"});
    press("  ");
    commands({"action controls"});
    press("s  ");   // shoot the desk guard, his page, the page outside
    press("  ");    // the two fights outside
    press("    ");  // escape and capture
    commands({"right", "action ladder", "right", "forward", "left", "action ladder 869"});
    press(" ");
    press("  ");
    press(" ");
    commands({"action rifle", "action vest", "forward", "left", "forward", "forward", "action guard"});
    press("  ");  // the raised weapon, the fight
    commands({"back", "forward", "forward", "forward", "action bum"});
    press("s");
    commands({"left", "right", "right", "action person", "back", "left", "forward", "forward", "forward",
              "action fence", "action key door"});
    press("  ");
    press("12345 ");
    press("  ");
    commands({"right", "action fire", "back", "right", "forward", "action man", "action guy"});
    press(" ");

    EXPECT_EQ(play([&] { mainMenu(played); }), programExit(1));
    EXPECT_FALSE(console.inputLeft());
    EXPECT_TRUE(slots.files.empty());

    const GameState subway = firstPromptAt("subwaya");
    EXPECT_EQ(subway.guard, 1);
    const GameState rations = firstPrompt([](const GameState& s) { return s.item1 == "Rations"; });
    EXPECT_EQ(rations.location, "blockade");
    EXPECT_EQ(rations.guard, 0);
    const GameState key = firstPrompt([](const GameState& s) { return s.item1 == "Key"; });
    EXPECT_EQ(key.location, "bumra");
    EXPECT_EQ(key.civ, 0);
    const GameState pass = firstPrompt([](const GameState& s) { return s.item2 == "PSC-Pass"; });
    EXPECT_EQ(pass.location, "bathroom");
    const GameState road = firstPromptAt("emptyroada");
    const GameState hurt = firstPromptAt("wasteintroa");
    EXPECT_EQ(hurt.health, road.health - 5);
    const GameState square = firstPromptAt("wasteopen");
    EXPECT_EQ(square.health, hurt.health - 5);
    EXPECT_EQ(square.guard, 0);
    EXPECT_EQ(pilot.prompts.back().item1, "Lighter");
    EXPECT_EQ(pilot.prompts.back().civ, 0);
}

TEST_F(Walkthrough, StayingInTheLabIsTheEnd) {
    press("1");
    press("s ");
    press("5");
    EXPECT_EQ(play([&] { mainMenu(played); }), programExit(0));
    EXPECT_TRUE(wrote("                                 GAME OVER"));
    EXPECT_TRUE(pilot.prompts.empty());
}

TEST_F(Walkthrough, TalkingToTheRecreationRoomGuardIsTheEnd) {
    press("1");
    press("r ");
    commands({"action door", "action alarm", "back", "talk guard"});
    press(" ");
    press(" ");  // game over
    press("5");
    EXPECT_EQ(play([&] { mainMenu(played); }), programExit(0));
    EXPECT_TRUE(wrote("                                 GAME OVER"));
    EXPECT_EQ(pilot.prompts.back().location, "recroom");
}

}  // namespace
}  // namespace vantrell::testing
