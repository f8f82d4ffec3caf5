// Examine: the player, carried items, doors and location objects, each switching with the state.
#include "interaction/examine.h"

#include <ostream>

#include "game_fixture.h"
#include "interaction/examine_rules.h"
#include "shell/command_loop.h"
#include "world/locations.h"
#include "scenes/scenes.h"

#include <algorithm>
#include <cctype>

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
    ExamineCase{"hall", "Me", nullptr, {"Health: 100", "Armor: 0"}}));

INSTANTIATE_TEST_SUITE_P(CarriedItems, Examine, ::testing::Values(
    ExamineCase{"deadend1", "key", nullptr, nothing},
    ExamineCase{"sewerexit", "key", [](GameState& s) { s.item1 = "Key"; }, {"It is a slightly rusted key."}},
    ExamineCase{"sewerexit", "Key", [](GameState& s) { s.item1 = "Key"; }, {"It is a slightly rusted key."}},
    ExamineCase{"hall", "key", [](GameState& s) { s.item2 = "Key"; }, nothing},
    ExamineCase{"turna", "pass", [](GameState& s) { s.item2 = "PSC-Pass"; },
                {"It is an identification card for a PSC citizen."}},
    ExamineCase{"turna", "pass", nullptr, nothing},
    ExamineCase{"wastemil", "lighter", [](GameState& s) { s.item1 = "Lighter"; }, {"It is a sturdy metal lighter."}},
    ExamineCase{"wastemil", "lighter", [](GameState& s) { s.item1 = "Rations"; }, nothing},
    ExamineCase{"telephonea", "phone", [](GameState& s) { s.item2 = "Phone"; },
                {"It is a cell-phone with one number programmed in."}},
    // Without a phone of his own, the booth's.
    ExamineCase{"telephonea", "phone", nullptr,
                {"The phone hangs off its hook. The receiver is dead: there is no dial tone."}}));

INSTANTIATE_TEST_SUITE_P(Doors, Examine, ::testing::Values(
    ExamineCase{"intro", "door", nullptr, {"It is unlocked."}},
    ExamineCase{"security", "door", nullptr, {"It is unlocked."}},
    ExamineCase{"hall", "door", nullptr, {"Every door has a keycard lock, and every one of them is shut tight."}},
    ExamineCase{"openb", "door", nullptr, {"It is boarded shut, and a condemned sign is nailed across the boards."}},
    ExamineCase{"subwaya", "door", nullptr, {anyLine}},
    // Where the text shows no door, there is none to look at.
    ExamineCase{"wasteopen", "door", nullptr, nothing},
    ExamineCase{"s1a", "door", nullptr, nothing},
    ExamineCase{"endofroad", "door", [](GameState& s) { s.item1 = "Key"; }, {"It is locked with a padlock."}},
    ExamineCase{"RACa", "door", nullptr, {"It is locked."}},
    ExamineCase{"RACb", "door", nullptr, {"It is locked."}},
    ExamineCase{"hall", "Door", nullptr, {"Every door has a keycard lock, and every one of them is shut tight."}}));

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
    ExamineCase{"recroom", "Tv", nullptr, {"It is a plasma TV, and the current channel is the Gameshow Network."}},
    ExamineCase{"recroom", "the\ttv", nullptr, {"It is a plasma TV, and the current channel is the Gameshow Network."}},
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
    ExamineCase{"wasteintrob", "CITIZENS", nullptr, {anyLine, anyLine}},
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

// Every noun that a place's text shows is something examine answers: the nouns below are
// read off each text, which must still show them, and none may get the fallback. The
// offices beyond the end of the demo keep their silence and are left out.
struct ShownNouns {
    const char* key;
    void (*setUp)(GameState&);
    const char* shownBy;  // null: the description; "opening": the opening scene; else the word examined
    std::vector<std::string> nouns;
};

void alarmOff(GameState& s) { s.alarm = 0; }
void recRoomGuardDown(GameState& s) { s.guard = 0; }

// clang-format off
const ShownNouns shownNouns[] = {
    {"intro",       nullptr,  "opening",   {"tubes", "terminal", "water", "hallway"}},
    {"intro",       nullptr,  nullptr,     {"door"}},
    {"security",    nullptr,  nullptr,     {"chairs", "computers", "monitors", "alarm", "shut-off", "door"}},
    {"recroom",     alarmOff, nullptr,     {"rack", "weights", "tv", "door", "guard"}},
    {"recroom",     recRoomGuardDown, nullptr, {"weights", "tv", "door", "chair"}},
    {"hall",        nullptr,  nullptr,     {"doors", "locks", "elevator"}},
    {"elevator",    nullptr,  nullptr,     {"elevator", "doors", "controls"}},
    {"elevator",    nullptr,  "controls",  {"buttons"}},
    {"subwaya",     nullptr,  nullptr,     {"hall", "fires", "barrels", "platform", "people", "men", "door", "tunnel"}},
    {"subwayb",     nullptr,  nullptr,     {"hall", "fires", "barrels", "people", "door", "tunnel"}},
    {"shalla",      nullptr,  nullptr,     {"hallway", "bulb", "light", "ladder", "door"}},
    {"shallb",      nullptr,  nullptr,     {"hallway", "bulb", "ladder", "door"}},
    {"sewerea",     nullptr,  nullptr,     {"sewer", "ladder", "passage"}},
    {"sewereb",     nullptr,  nullptr,     {"ladder", "sewer", "passage"}},
    {"sewerec",     nullptr,  nullptr,     {"ladder", "passage", "water"}},
    {"deadend1",    nullptr,  nullptr,     {"passage", "grate", "wall", "markings"}},
    {"sewerpatha",  nullptr,  nullptr,     {"passage", "water", "light"}},
    {"sewerpathb",  nullptr,  nullptr,     {"passage", "water", "light"}},
    {"sintersecta", nullptr,  nullptr,     {"light", "sewer", "path"}},
    {"sintersectb", nullptr,  nullptr,     {"light"}},
    {"deadend2",    nullptr,  nullptr,     {"path", "wall", "bones", "remains", "filth"}},
    {"sewerexit",   nullptr,  nullptr,     {"passage", "ladder", "wall", "markings"}},
    {"surfacea",    nullptr,  nullptr,     {"alley", "corpse", "hatch", "sewer"}},
    {"surfaceb",    nullptr,  nullptr,     {"alley", "walls", "corpse", "hatch"}},
    {"surfacea",    nullptr,  "corpse",    {"vest", "rifle"}},
    {"opena",       nullptr,  nullptr,     {"sky", "rain", "papers", "street", "house", "windows", "sign", "door",
                                            "road", "alley"}},
    {"openb",       nullptr,  nullptr,     {"rain", "sky", "papers", "road", "house", "sign", "door", "alley"}},
    {"openc",       nullptr,  nullptr,     {"rain", "sky", "papers", "road", "house", "sign", "door", "alley"}},
    {"bumra",       nullptr,  nullptr,     {"road", "wall", "buildings", "bum"}},
    {"bumrb",       nullptr,  nullptr,     {"road", "wall", "buildings", "bum"}},
    {"longroada",   nullptr,  nullptr,     {"road", "rain", "field", "building", "lightning", "sky"}},
    {"longroadb",   nullptr,  nullptr,     {"road", "rain", "field", "building", "lightning"}},
    {"telephonea",  nullptr,  nullptr,     {"fields", "road", "booth"}},
    {"telephoneb",  nullptr,  nullptr,     {"road", "fields", "booth"}},
    {"telephonea",  nullptr,  "booth",     {"phone", "receiver"}},
    {"blockade",    nullptr,  nullptr,     {"road", "barricade", "concrete", "wire", "wall", "graffiti", "guard"}},
    {"turna",       nullptr,  nullptr,     {"building", "sign", "center", "officer", "guard", "road"}},
    {"turnb",       nullptr,  nullptr,     {"rain", "road", "building", "center", "officer"}},
    {"turnc",       nullptr,  nullptr,     {"road", "building", "center", "sign", "rain", "officer"}},
    {"RACa",        nullptr,  nullptr,     {"clerk", "desk", "line", "people", "restroom", "door"}},
    {"RACb",        nullptr,  nullptr,     {"restroom", "door", "line", "clerk", "desk"}},
    {"bathroom",    nullptr,  nullptr,     {"sink", "urinals", "stalls", "door", "person"}},
    {"guardroada",  nullptr,  nullptr,     {"road", "trash", "rubble", "buildings", "smoke", "officer"}},
    {"emptyroadb",  nullptr,  nullptr,     {"road", "shells", "buildings", "rain"}},
    {"endofroad",   nullptr,  nullptr,     {"road", "buildings", "fence", "wall", "door", "rain"}},
    {"endofroad",   nullptr,  "door",      {"padlock"}},
    {"endofroad",   nullptr,  "fence",     {"wire"}},
    {"wasteintroa", nullptr,  nullptr,     {"gate", "walls", "junk", "cars", "citizens", "shop", "tent", "hall"}},
    {"wasteintrob", nullptr,  nullptr,     {"courtyard", "scrap", "entrance", "hall", "tent", "shop"}},
    {"wasteintrod", nullptr,  nullptr,     {"courtyard", "scrap", "entrance", "tent", "shop", "hall"}},
    {"wasteshop",   nullptr,  nullptr,     {"shop", "crates", "storekeeper"}},
    {"wastemil",    nullptr,  nullptr,     {"tent", "fire", "man", "flames", "cigarette", "twig"}},
    {"wastecapa",   nullptr,  nullptr,     {"hall", "scrap", "brick", "man", "shacks", "opening"}},
    {"wastecapb",   nullptr,  nullptr,     {"hall", "shacks", "man", "opening"}},
    {"wasteopen",   nullptr,  nullptr,     {"opening", "junk", "girl", "laptop", "man", "pole", "guy"}},
    {"sewer2a",     nullptr,  nullptr,     {"sewer", "ladder"}},
    {"sewer2b",     nullptr,  nullptr,     {"ladder"}},
    {"s1a",         nullptr,  nullptr,     {"sewer", "corridor"}},
    {"s2b",         nullptr,  nullptr,     {"water", "sewer", "corridor", "path"}},
    {"s5",          nullptr,  nullptr,     {"grate"}},
    {"s6a",         nullptr,  nullptr,     {"wall", "path"}},
    {"s13",         nullptr,  nullptr,     {"tunnel", "wall", "filth", "claw", "marks"}},
    {"srubblea",    nullptr,  nullptr,     {"rubble", "path"}},
    {"srubbleb",    [](GameState& s) { s.civ = 0; }, nullptr, {"rubble", "passage"}},
    {"sconnect",    nullptr,  nullptr,     {"sewer", "switch", "wall", "grate", "passage"}},
};
// clang-format on

using ShownNounsAnswer = GameFixture;

TEST_F(ShownNounsAnswer, EveryNounATextShowsGetsAReplyOfItsOwn) {
    for (const ShownNouns& c : shownNouns) {
        SCOPED_TRACE(std::string(c.key) + (c.shownBy ? std::string(" by ") + c.shownBy : ""));
        newGame(game.state);
        game.state.location = c.key;
        if (c.setUp) c.setUp(game.state);
        console.forget();
        if (c.shownBy == nullptr) {
            ASSERT_EQ(play([&] { describeLocation(game); }), returned);
        } else if (std::string_view(c.shownBy) == "opening") {
            press("r ");
            ASSERT_EQ(play([&] { openingScene(game); }), returned);
        } else {
            type(c.shownBy);
            ASSERT_EQ(play([&] { examine(game); }), returned);
        }
        std::string text = console.transcript();
        std::ranges::transform(text, text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        for (const std::string& noun : c.nouns) {
            SCOPED_TRACE(noun);
            EXPECT_NE(text.find(noun), std::string::npos) << "the text no longer shows it";
            console.forget();
            type(noun);
            ASSERT_EQ(play([&] { examine(game); }), returned);
            EXPECT_NE(screen(), nothing);
            EXPECT_FALSE(screen().empty());
        }
    }
}

// A door says what it is: none of those the player can't pass reads as unlocked.
TEST_F(ShownNounsAnswer, DoorsThatStayShutDoNotSayUnlocked) {
    for (const char* key : {"hall", "elevator", "subwaya", "subwayb", "opena", "openb", "openc", "RACa", "endofroad"}) {
        SCOPED_TRACE(key);
        console.forget();
        game.state.location = key;
        type("door");
        ASSERT_EQ(play([&] { examine(game); }), returned);
        ASSERT_EQ(screen().size(), 1u);
        EXPECT_EQ(screen()[0].find("unlocked"), std::string::npos) << screen()[0];
    }
}

using ExamineFromTheCommandLine = GameFixture;

TEST_F(ExamineFromTheCommandLine, BothWordsOnOneLineAnswerWithoutASecondWait) {
    game.state.health = 80;
    type("examine me");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(screenBefore(1).back(), "Object: ");
    EXPECT_EQ(screen(), (std::vector<std::string>{"Health: 80", "Armor: 0", "Command: "}));
}

}  // namespace
}  // namespace vantrell::testing
