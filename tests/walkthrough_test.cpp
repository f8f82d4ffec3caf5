// The whole demo from the main menu to "END OF DEMO", the walkthrough script under a fixed
// fight seed, with the state checked at each chapter's turning point; and other ways through
// that end a game or the program.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "autopilot.h"
#include "game_fixture.h"
#include "shell/main_menu.h"
#include "walkthrough_script.h"

namespace vantrell::testing {
namespace {

// The state at the first command prompt where `holds` is true.
GameState firstPrompt(const PromptLog& log, const std::function<bool(const GameState&)>& holds) {
    auto it = std::find_if(log.prompts.begin(), log.prompts.end(), holds);
    if (it == log.prompts.end()) {
        ADD_FAILURE() << "no such prompt";
        return {};
    }
    return *it;
}
GameState firstPromptAt(const PromptLog& log, const std::string& where) {
    return firstPrompt(log, [&](const GameState& s) { return s.location == where; });
}

// The walkthrough script, every fight played from it too.
class Walkthrough : public GameFixture {
protected:
    Walkthrough() { log.follow(played.state); }

    PromptLog log{console};
    Game played{log, clock, slots};
};

// Other ways through, typed and pressed, with the fights left to the autopilot.
class OtherWay : public GameFixture {
protected:
    OtherWay() { pilot.follow(played.state); }

    void commands(std::initializer_list<const char*> lines) {
        for (const char* line : lines) type(line);
    }

    Autopilot pilot{console};
    Game played{pilot, clock, slots};
};

TEST_F(Walkthrough, FromTheMainMenuToTheEndOfTheDemo) {
    console.pipe(walkthroughScript());

    EXPECT_EQ(play([&] { mainMenu(played); }), programExit(0));
    EXPECT_FALSE(console.inputLeft());
    EXPECT_TRUE(wrote("END OF DEMO"));
    EXPECT_TRUE(wrote("                                 5. Quit"));
    // Read as the terminal console reads a pipe: the transcript kept for second 1, byte for byte.
    std::ifstream golden(std::filesystem::path(__FILE__).parent_path() / "transcripts/walkthrough.1.out");
    const std::string terminalTranscript{std::istreambuf_iterator<char>(golden), std::istreambuf_iterator<char>()};
    EXPECT_EQ(console.transcript() + "[exit 0]\n", terminalTranscript);

    // After the elevator: in the subway with the pistol, the alarm off, the flag raised
    // again for the blockade's guard, and the hypos of the desk and of the Forgiven.
    const GameState subway = firstPromptAt(log, "subwaya");
    EXPECT_EQ(subway.secondaryWeapon, "9mm");
    EXPECT_EQ(subway.primaryWeapon, "none");
    EXPECT_EQ(subway.alarm, 0);
    EXPECT_EQ(subway.guard, 1);
    EXPECT_EQ(subway.civ, 1);
    EXPECT_GE(subway.medHypos, 2);

    // Through the hatch.
    const GameState hatch = firstPromptAt(log, "surfacea");
    EXPECT_EQ(hatch.civ, 1);
    EXPECT_EQ(hatch.item1, "none");

    // With the pass: rifle, vest, the bum's key, the blockade's guard still there.
    const GameState pass = firstPrompt(log, [](const GameState& s) { return s.item2 == "PSC-Pass"; });
    EXPECT_EQ(pass.location, "bathroom");
    EXPECT_EQ(pass.primaryWeapon, "AK");
    EXPECT_EQ(pass.armor, 25);
    EXPECT_EQ(pass.item1, "Key");
    EXPECT_EQ(pass.civ, 0);
    EXPECT_EQ(pass.alarm, 0);
    EXPECT_EQ(pass.guard, 1);

    // In Wasteland the gate keeps the weapons, the ammunition and both items.
    const GameState town = firstPromptAt(log, "wasteintroa");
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
    const GameState sewer = firstPromptAt(log, "sewer2a");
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
    EXPECT_EQ(sewer.civ, 1);  // the rubble stands until the grenade

    // Through the rubble.
    const GameState rubble = firstPromptAt(log, "sconnect");
    EXPECT_EQ(rubble.grenades, 1);
    EXPECT_EQ(rubble.civ, 0);
    EXPECT_EQ(rubble.alarm, 3);

    // Every line of the game itself fits the console (the main menu's banner has its own
    // layout); a command line shows what the script typed, the fire keys a fight left over.
    for (const auto& s : console.screens()) {
        const auto texts = s.texts();
        if (std::find(texts.begin(), texts.end(), "                                 5. Quit") != texts.end())
            continue;
        for (const auto& line : texts) {
            if (line.starts_with("Command: ")) continue;
            EXPECT_LE(line.size(), 79u) << line;
        }
    }
}

// The other way through: fight the blockade's guard for his rations, shoot the bum, rob the
// restroom, get hurt on the fence and the fire, rob the man at the square, and end it all
// with the guy's computer. Nothing is saved on the way out.
TEST_F(OtherWay, TheHardWayEndsTheProgramAtTheOpenSquare) {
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

    const GameState subway = firstPromptAt(pilot, "subwaya");
    EXPECT_EQ(subway.guard, 1);
    const GameState rations = firstPrompt(pilot, [](const GameState& s) { return s.item1 == "Rations"; });
    EXPECT_EQ(rations.location, "blockade");
    EXPECT_EQ(rations.guard, 0);
    const GameState key = firstPrompt(pilot, [](const GameState& s) { return s.item1 == "Key"; });
    EXPECT_EQ(key.location, "bumra");
    EXPECT_EQ(key.civ, 0);
    const GameState pass = firstPrompt(pilot, [](const GameState& s) { return s.item2 == "PSC-Pass"; });
    EXPECT_EQ(pass.location, "bathroom");
    const GameState road = firstPromptAt(pilot, "emptyroada");
    const GameState hurt = firstPromptAt(pilot, "wasteintroa");
    EXPECT_EQ(hurt.health, road.health - 5);
    const GameState square = firstPromptAt(pilot, "wasteopen");
    EXPECT_EQ(square.health, hurt.health - 5);
    EXPECT_EQ(square.guard, 0);
    EXPECT_EQ(pilot.prompts.back().item1, "Lighter");
    EXPECT_EQ(pilot.prompts.back().civ, 0);
}

TEST_F(OtherWay, StayingInTheLabIsTheEnd) {
    press("1");
    press("s ");
    press("5");
    EXPECT_EQ(play([&] { mainMenu(played); }), programExit(0));
    EXPECT_TRUE(wrote("                                 GAME OVER"));
    EXPECT_TRUE(pilot.prompts.empty());
}

TEST_F(OtherWay, TalkingToTheRecreationRoomGuardIsTheEnd) {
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
