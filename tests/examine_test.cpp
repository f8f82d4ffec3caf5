// Examine: the player, carried items, doors and location objects, each switching with the state.
#include "interaction/examine.h"

#include <ostream>

#include "game_fixture.h"
#include "interaction/examine_rules.h"
#include "shell/command_loop.h"
#include "world/locations.h"

namespace vantrell::testing {
namespace {

constexpr const char* anyLine = "*";  // a line of our own prose: only its presence is checked

struct ExamineCase {
    const char* location;
    const char* word;
    void (*setUp)(GameState&);
    std::vector<std::string> reply;
};

void PrintTo(const ExamineCase& c, std::ostream* os) { *os << c.location << " / " << c.word; }

const std::vector<std::string> nothing{"Nothing important."};

class Examine : public GameFixture, public ::testing::WithParamInterface<ExamineCase> {};

TEST_P(Examine, AnswersOnACleanedScreen) {
    const ExamineCase& c = GetParam();
    game.state.location = c.location;
    if (c.setUp) c.setUp(game.state);
    type(c.word);
    ASSERT_EQ(play([&] { examine(game); }), returned);
    EXPECT_EQ(screenBefore(1), std::vector<std::string>{std::string("Object: ") + c.word});
    const auto shown = screen();
    ASSERT_EQ(shown.size(), c.reply.size()) << ::testing::PrintToString(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (c.reply[i] == anyLine) {
            EXPECT_FALSE(shown[i].empty());
            EXPECT_LE(shown[i].size(), 79u);
        } else {
            EXPECT_EQ(shown[i], c.reply[i]);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Self, Examine, ::testing::Values(
    ExamineCase{"hall", "me", [](GameState& s) { s.health = 57; s.armor = 25; }, {"Health: 57", "Armor: 25"}},
    ExamineCase{"recroom", "myself", [](GameState& s) { s.health = -3; }, {"Health: -3", "Armor: 0"}},
    ExamineCase{"wasteopen", "player", nullptr, {"Health: 100", "Armor: 0"}},
    ExamineCase{"hall", "Me", nullptr, nothing}));

INSTANTIATE_TEST_SUITE_P(CarriedItems, Examine, ::testing::Values(
    ExamineCase{"deadend1", "key", nullptr, nothing},
    ExamineCase{"sewerexit", "key", [](GameState& s) { s.item1 = "Key"; }, {"It is a slightly rusted key."}},
    ExamineCase{"sewerexit", "Key", [](GameState& s) { s.item1 = "Key"; }, nothing},
    ExamineCase{"hall", "key", [](GameState& s) { s.item2 = "Key"; }, nothing},
    ExamineCase{"turna", "pass", [](GameState& s) { s.item2 = "PSC-Pass"; },
                {"It is an identification card for a PSC citizen."}},
    ExamineCase{"turna", "pass", nullptr, nothing},
    ExamineCase{"wastemil", "lighter", [](GameState& s) { s.item1 = "Lighter"; }, {"It is a sturdy metal lighter."}},
    ExamineCase{"wastemil", "lighter", [](GameState& s) { s.item1 = "Rations"; }, nothing},
    ExamineCase{"telephonea", "phone", [](GameState& s) { s.item2 = "Phone"; },
                {"It is a cell-phone with one number programmed in."}},
    ExamineCase{"telephonea", "phone", nullptr, nothing}));

INSTANTIATE_TEST_SUITE_P(Doors, Examine, ::testing::Values(
    ExamineCase{"intro", "door", nullptr, {"It is unlocked."}},
    ExamineCase{"hall", "door", nullptr, {"It is unlocked."}},
    ExamineCase{"wasteopen", "door", nullptr, {"It is unlocked."}},
    ExamineCase{"endofroad", "door", [](GameState& s) { s.item1 = "Key"; }, {"It is locked with a padlock."}},
    ExamineCase{"RACa", "door", nullptr, {"It is locked."}},
    ExamineCase{"RACb", "door", nullptr, {"It is locked."}},
    ExamineCase{"hall", "Door", nullptr, nothing}));

INSTANTIATE_TEST_SUITE_P(SwitchingObjects, Examine, ::testing::Values(
    ExamineCase{"security", "alarm", nullptr, {"The alarm is active."}},
    ExamineCase{"security", "alarm", [](GameState& s) { s.alarm = 0; }, {"The alarm is disabled."}},
    ExamineCase{"security", "alarm", [](GameState& s) { s.alarm = 3; }, {"The alarm is disabled."}},
    ExamineCase{"hall", "alarm", nullptr, nothing},
    ExamineCase{"recroom", "guard", nullptr, {"The guard is fully focused on the TV. You notice he has a gun."}},
    ExamineCase{"recroom", "guard", [](GameState& s) { s.guard = 0; }, nothing},
    ExamineCase{"blockade", "guard", nullptr, {anyLine, anyLine}},
    ExamineCase{"blockade", "guard", [](GameState& s) { s.guard = 0; }, nothing},
    ExamineCase{"bumra", "bum", nullptr, {"He looks pathetic. He is wearing rags and is sick."}},
    ExamineCase{"bumrb", "bum", [](GameState& s) { s.civ = 0; }, nothing},
    ExamineCase{"surfacea", "corpse", nullptr,
                {"It is wearing a badly damaged Kevlar vest and gripping an assault rifle."}},
    ExamineCase{"surfaceb", "corpse", [](GameState& s) { s.primaryWeapon = "AK"; },
                {"It appears to have been here for a while."}},
    ExamineCase{"surfacea", "corpse", [](GameState& s) { s.armor = 25; }, {"It appears to have been here for a while."}},
    ExamineCase{"surfacea", "corpse", [](GameState& s) { s.primaryWeapon = "Minigun"; },
                {"It is wearing a badly damaged Kevlar vest and gripping an assault rifle."}},
    ExamineCase{"surfaceb", "rifle", nullptr, {"It is a semi-auto AK-74 assault rifle."}},
    ExamineCase{"surfaceb", "rifle", [](GameState& s) { s.primaryWeapon = "AK"; }, nothing}));

INSTANTIATE_TEST_SUITE_P(PlacesAndSpellings, Examine, ::testing::Values(
    ExamineCase{"recroom", "tv", nullptr, {"It is a plasma TV, and the current channel is the Gameshow Network."}},
    ExamineCase{"recroom", "TV", nullptr, {"It is a plasma TV, and the current channel is the Gameshow Network."}},
    ExamineCase{"recroom", "Tv", nullptr, nothing},
    ExamineCase{"sewerec", "ladder", nullptr, {"It is a rusty, but sturdy ladder."}},
    ExamineCase{"sewerexit", "ladder", nullptr, {"It is a strong ladder made of steel attached to the wall."}},
    ExamineCase{"sewer2b", "ladder", nullptr, {"It is a steel ladder."}},
    ExamineCase{"deadend1", "markings", nullptr, {"The markings read: 869"}},
    ExamineCase{"sewerexit", "markings", nullptr, {"The markings read: 9f80 nJ"}},
    ExamineCase{"s5", "grate", nullptr, {"It is a large rusted sewer grate that won't allow you to pass."}},
    ExamineCase{"sconnect", "grate", nullptr, {anyLine, anyLine}},
    ExamineCase{"openb", "papers", nullptr,
                {"You grab one of the papers and read it:", "Zevavododer Erededid Times", anyLine, anyLine, anyLine}},
    ExamineCase{"RACb", "people", nullptr, {"The line of people is long and full of sick and weak people."}},
    ExamineCase{"wastecapb", "shacks", nullptr,
                {"They look sturdy and rather nice considering they are in a junk yard."}},
    ExamineCase{"wastemil", "man", nullptr, {"He looks military and is in fatigues."}},
    ExamineCase{"wasteopen", "man", nullptr, {"He looks lazy. He doesn't seem to have a care in the world."}},
    ExamineCase{"wasteintrod", "citizen", nullptr, {anyLine, anyLine}},
    ExamineCase{"wasteintroa", "citizens", nullptr, {anyLine, anyLine}},
    // Gone from the description, gone from examine: the sick man once the pass is taken.
    ExamineCase{"bathroom", "person", nullptr, {"He is wearing a Zevavododer Erededid jumpsuit and has a PSC pass."}},
    ExamineCase{"bathroom", "person", [](GameState& s) { s.item2 = "PSC-Pass"; }, nothing},
    ExamineCase{"neogenea", "computer", nullptr, {}},
    ExamineCase{"neogeneb", "desk", nullptr, {}},
    ExamineCase{"neogenea", "chair", nullptr, nothing},
    ExamineCase{"", "ladder", nullptr, nothing}));
// clang-format on

// Examine has no catch-all row: every row names its words (the keys are checked with the
// action and talk rules).
TEST(ExamineRules, EveryRowNamesItsWords) {
    for (const RuleRow& row : examineRules()) EXPECT_FALSE(row.words.empty());
}

using ExamineFromTheCommandLine = GameFixture;

TEST_F(ExamineFromTheCommandLine, BothWordsOnOneLineAnswerWithoutASecondWait) {
    game.state.health = 80;
    type("examine me");
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    EXPECT_EQ(screenBefore(1).back(), "Object: ");
    EXPECT_EQ(screen(), (std::vector<std::string>{"Health: 80", "Armor: 0", "Command: "}));
}

}  // namespace
}  // namespace vantrell::testing
