// The location table and its descriptions: every key, the shape of every text under
// every story flag, the flag-dependent parts, and keys the table doesn't hold.
#include "world/locations.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "game_fixture.h"
#include "core/story.h"
#include "world/location_table.h"
#include "world/movement_table.h"

namespace vantrell::testing {
namespace {

// Every key of the table, as the save files spell them.
std::vector<std::string> tableKeys() {
    // Repeated keys are kept, so that a caller can compare this size with that of a set and notice
    // a key listed twice.
    std::vector<std::string> keys;
    for (const LocationRow& row : locationTable()) keys.emplace_back(row.key);
    return keys;
}

// The places whose text tells something of the story; every other reads the same always.
const std::set<std::string> storyTold{"recroom", "bumra",    "bumrb",    "bathroom", "blockade",
                                      "RACa",    "RACb",     "srubblea", "srubbleb"};

// Keys that show one and the same text.
const std::vector<std::set<std::string>> sharedTexts{
    {"s1a", "s1b", "s4a", "s4b", "s9a", "s9b", "s10a", "s10b", "s14a", "s14b", "s15a", "s15b", "s17a", "s17b",
     "s18a", "s18b"},
    {"guardroada", "guardroadb"},
    {"emptyroada", "emptyroadb"},
    {"srubblea", "srubbleb"},
};

// The story flags a description is tried under. A case names just the flags that differ from these
// defaults. Left alone, the defaults have the guard present and the alarm at 1, which makes the
// rec room fatal.
struct Flags {
    int guard = 1;
    int alarm = 1;
    int civ = 1;
    std::string_view item2 = "none";
};

std::string describeFlags(const Flags& f) {
    std::ostringstream out;
    out << "guard " << f.guard << ", alarm " << f.alarm << ", civ " << f.civ << ", item2 " << f.item2;
    return out.str();
}

// The value 1 alone counts as a sounding alarm. At 0 or 3 the guard is in the room but the player
// lives.
bool fatal(const std::string& key, const Flags& f) {
    return key == "recroom" && f.guard == 1 && f.alarm == 1;
}

// Lines of the descriptions whose length follows the story.
int storyLineCount(const std::string& key, const Flags& f) {
    // The rec room has three lengths: 3 lines without the guard, 6 when he shoots, 4 when he does
    // not notice. The 6 leaves out the game-over screen, which describe() cuts off. A result of -1
    // means that no length is laid down for the key, and the caller then skips the count.
    if (key == "recroom") return f.guard != 1 ? 3 : f.alarm == 1 ? 6 : 4;
    if (key == "bumra" || key == "bumrb") return f.civ == 1 ? 4 : 3;
    if (key == "bathroom") return f.item2 == "PSC-Pass" ? 2 : 3;
    return -1;
}

std::vector<Flags> everyFlagSetting() {
    std::vector<Flags> out;
    // Gives 2 x 3 x 2 x 3 = 36 settings. Alarm 3 and the item "Phone" are there to show that a
    // value other than the one a text looks for changes nothing by merely being different.
    for (int guard : {0, 1})
        for (int alarm : {0, 1, 3})
            for (int civ : {0, 1})
                for (const char* item2 : {"none", "PSC-Pass", "Phone"})
                    out.push_back({guard, alarm, civ, item2});
    return out;
}

// Places the player at a key under chosen flags, runs the real description and returns what it
// wrote. Checks that hold for any description, such as a single clearing of the screen and an
// unchanged location, sit in the helper, so each test makes them with every call.
class Locations : public GameFixture {
protected:
    struct Description {
        Outcome outcome;
        std::vector<ScriptedConsole::Line> lines;  // the description alone, a game-over screen cut off
        std::vector<std::string> texts() const {
            std::vector<std::string> out;
            for (const auto& line : lines) out.push_back(line.text());
            return out;
        }
    };

    Description describe(const std::string& key, const Flags& flags = {}) {
        // The order counts here. Earlier screens are dropped first, so that the marker line
        // written next lands on screen 0 and the description, which clears before it writes, lands
        // on screen 1. Without that clearing the marker would share its screen with the
        // description, and the check on screen 0 would fail.
        console.forget();
        // An earlier run may have left another colour set; the shape test expects normal colour on
        // every span, so each run starts from it.
        console.setColor(color::normal);
        console.writeLine("what was on the screen before");
        game.state.location = key;
        game.state.guard = flags.guard;
        game.state.alarm = flags.alarm;
        game.state.civ = flags.civ;
        game.state.item2 = flags.item2;
        press("x");  // for a game over's pause
        Description d;
        d.outcome = play([&] { describeLocation(game); });
        const auto& screens = console.screens();
        EXPECT_EQ(screens.at(0).texts(), std::vector<std::string>{"what was on the screen before"});
        // With at(), a description that never cleared the screen throws here and fails the test
        // instead of reading past the end.
        d.lines = screens.at(1).lines;
        if (d.outcome == gameEnded) {
            // The game-over screen is written under the description; cut it off after checking it.
            const std::vector<std::string> gameOverTail{"", "                                 GAME OVER", "",
                                                        std::string(ScriptedConsole::pausePrompt)};
            // The size is tested twice because an EXPECT carries on after failing, and end() - 4
            // needs four lines to step back over. The fatal rec room writes ten lines in all, and
            // six remain after the cut.
            std::vector<std::string> texts = d.texts();
            EXPECT_GE(texts.size(), gameOverTail.size());
            if (texts.size() >= gameOverTail.size()) {
                EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()), gameOverTail);
                d.lines.resize(d.lines.size() - 4);
            }
        } else {
            EXPECT_EQ(screens.size(), 2u) << "a description clears the screen once and nothing more";
        }
        // Describing a place must not move the player, nor replace a key that the table lacks.
        EXPECT_EQ(game.state.location, key);
        return d;
    }
};

// The world is the map: every place the movement table knows, but the start, which is
// described apart, and the office, which nothing leads to.
TEST_F(Locations, TheTableHoldsExactlyTheKeysOfTheWorld) {
    std::set<std::string> mapKeys{"neogenea", "neogeneb"};
    for (const MoveRow& row : movementTable())
        if (row.key != "intro") mapKeys.emplace(row.key);
    const std::vector<std::string> keys = tableKeys();
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), mapKeys);
    // The set comparison above cannot see a repeated key, since a set swallows it; the length of
    // the plain list can.
    EXPECT_EQ(keys.size(), mapKeys.size()) << "a key twice";
    for (const std::string& key : keys) EXPECT_TRUE(isLocationKey(key)) << key;
    // These are near misses: wrong case, a missing last letter, a number beyond the range, a
    // trailing space, nothing at all. A lookup that matched prefixes or ignored case would accept
    // some of them.
    for (const char* notAKey : {"intro", "Security", "raca", "RACA", "", "s1", "s22a", "neogene", "RACa "})
        EXPECT_FALSE(isLocationKey(notAKey)) << '"' << notAKey << '"';
}

// Widths, indents, line ends, colour and line counts of every description under every
// setting of the flags the conditional parts read.
TEST_F(Locations, EveryDescriptionKeepsItsShapeUnderEveryFlag) {
    for (const std::string& key : tableKeys()) {
        // Taken under the default flags, this is the yardstick for keys outside storyTold, whose
        // text must equal it under all the settings. For the keys in storyTold it is not used.
        const std::vector<std::string> usual = describe(key).texts();
        for (const Flags& flags : everyFlagSetting()) {
            SCOPED_TRACE(key + " with " + describeFlags(flags));
            Description d = describe(key, flags);
            EXPECT_EQ(d.outcome, fatal(key, flags) ? gameEnded : returned);
            if (storyTold.contains(key)) {
                // Story places without a laid-down length, such as the blockade, skip the count
                // but still go through the line checks below.
                if (storyLineCount(key, flags) >= 0)
                    EXPECT_EQ(static_cast<int>(d.lines.size()), storyLineCount(key, flags));
            } else {
                EXPECT_EQ(d.texts(), usual) << "the story shows in a place that tells none of it";
            }
            // An ASSERT, since an empty description would pass the loop below without a single
            // check.
            ASSERT_FALSE(d.lines.empty());
            for (std::size_t i = 0; i < d.lines.size(); ++i) {
                const ScriptedConsole::Line& line = d.lines[i];
                const std::string text = line.text();
                SCOPED_TRACE("line " + std::to_string(i) + ": \"" + text + '"');
                EXPECT_TRUE(line.ended);
                EXPECT_EQ(text.find('\t'), std::string::npos);
                EXPECT_LE(text.size(), 79u);
                // The first line is indented by exactly three spaces, and the size test comes
                // before text[3] is read. Later lines start at the margin, so a stray space left
                // over from joining two sentences shows up here.
                if (i == 0)
                    EXPECT_TRUE(text.starts_with("   ") && text.size() > 3 && text[3] != ' ');
                else
                    EXPECT_FALSE(text.starts_with(" "));
                for (const auto& span : line.spans) EXPECT_EQ(span.color, color::normal);
            }
        }
    }
}

TEST_F(Locations, SharedTextsAreSharedAndEveryOtherTextIsItsOwn) {
    // All keys are read under one setting, so a difference between two texts comes from the place
    // and not from the flags. Without guard and alarm, the rec room is not fatal.
    const Flags calm{.guard = 0, .alarm = 0, .civ = 1, .item2 = "none"};
    // Keyed by the complete text, so places that read alike gather in one set: guardroada and
    // guardroadb end up together.
    std::map<std::vector<std::string>, std::set<std::string>> keysByText;
    for (const std::string& key : tableKeys()) keysByText[describe(key, calm).texts()].insert(key);
    // This loop catches sharing that is not listed, and the next one catches a listed group that
    // has come apart. If s18b alone were reworded, the other fifteen keys of its group would form
    // a set that is not in the list, and both loops would fail.
    for (const auto& [text, keys] : keysByText) {
        if (keys.size() == 1) continue;
        EXPECT_NE(std::ranges::find(sharedTexts, keys), sharedTexts.end())
            << "one text for " << ::testing::PrintToString(keys);
    }
    for (const auto& group : sharedTexts)
        EXPECT_NE(std::ranges::find_if(keysByText, [&](const auto& entry) { return entry.second == group; }),
                  keysByText.end())
            << ::testing::PrintToString(group) << " don't share one text";
}

// Lines whose words are fixed, quirks included, under the flags that show them.
TEST_F(Locations, FixedWordsStandExactly) {
    // A case pins a complete line, or just its end or its beginning where the remaining words are
    // left free to change.
    enum Match { whole, ending, opening };
    struct Case {
        std::string key;
        Flags flags;
        int line;  // -1: the last
        Match match;
        std::string text;
    };
    // Unnamed flags keep their defaults, so here the guard is still present and the alarm still at
    // 1.
    const Flags passHeld{.item2 = "PSC-Pass"};
    const Flags guardGone{.guard = 0};
    const Flags alarmOff{.alarm = 0};
    const Flags noAlarm{.alarm = 3};
    const Flags bothGone{.guard = 0, .alarm = 0};
    // It starts with a space because it follows a sentence on the same line. The cases append it
    // to "door." or "left.", and those words alone are expected once the pass is held.
    const std::string visitor = " Someone comes out of the unmarked door and enters the bathroom.";
    // clang-format off
    const std::vector<Case> cases{
        {"sintersectb", {}, 0, whole, "   You step into the light. You can move forward or to your left."},
        {"sintersectc", {}, 0, whole, "   You step into the light. You can move forward or to your right."},
        {"sewer2b", {}, 0, whole, "   In front of you is a ladder. You can move right or back."},
        {"sewer2c", {}, 0, whole, "   In front of you is a ladder. You can move left or back."},
        {"s3", {}, 0, whole, "   The sewer dead-ends; there are no openings or anything. You can move back."},
        {"s5", {}, 0, whole, "   A large grate is in front of you. You can move back."},
        {"s8c", {}, 0, whole, "   A path intersects on your right. You can move forwards, right, or back."},
        {"s11b", {}, 0, whole, "   A path intersects on your left. You can move forward, left, or back."},
        {"s11c", {}, 0, whole, "   A new path starts on your right. You can move forward, right, or back."},
        {"s12a", {}, 0, whole, "   The path turns on your right. You can move right or back."},
        {"s12b", {}, 0, whole, "   The path turns on your left. You can move left or back."},
        {"s19a", {}, 0, whole, "   You come to an intersection in the sewer. You can move left, right, or back."},
        {"s19b", {}, 0, whole, "   A path intersects on your right. You can move forward, right, or back."},
        {"s19c", {}, 0, whole, "   A path converges on your left. You can move forward, left, or back."},
        {"s20a", {}, 0, whole, "   The path turns to your left. You can move left or backwards."},
        {"s20b", {}, 0, whole, "   The path turns to your right. You can move right or backwards."},
        {"s21a", {}, 0, whole, "   The path bends again, this time on your right. You can move right or back."},
        {"s21b", {}, 0, whole, "   The path bends on your left. You can move left or backwards."},
        {"surfacea", {}, -1, ending, "You can move forward."},
        {"surfaceb", {}, -1, ending, "You can move back."},
        {"deadend2", {}, -1, ending, "in the filth all around."},
        {"neogeneb", {}, -1, whole, "You can move back."},

        {"recroom", alarmOff, 0, opening, "   You enter"},
        {"recroom", alarmOff, 2, whole,
         "heart lurches, because there is also a security guard in the room! The guard"},
        {"recroom", alarmOff, 3, whole, "does not notice you. He is engrossed in the lame game show."},
        {"recroom", noAlarm, 3, whole, "does not notice you. He is engrossed in the lame game show."},
        {"recroom", {}, 2, ending, "guard in the room! He turns"},
        {"recroom", {}, 3, opening, "from the TV "},
        {"recroom", guardGone, 0, opening, "   You are in"},
        {"recroom", bothGone, 0, opening, "   You are in"},

        {"bumra", {}, 2, ending, " A bum staggers out"},
        {"bumrb", {}, 2, ending, " A bum staggers out"},
        {"blockade", {}, 2, ending, "graffiti. There is a well-equipped guard patrolling the area."},
        {"blockade", guardGone, 2, ending, "graffiti."},
        {"RACa", {}, 3, whole, "door." + visitor},
        {"RACa", passHeld, 3, whole, "door."},
        {"RACb", {}, 3, ending, "left." + visitor},
        {"RACb", passHeld, 3, ending, "left."},
        {"bathroom", {}, 1, ending, "The exit door is behind you. There is a person"},
        {"bathroom", {}, 2, whole, "vomiting in the last stall."},
        {"bathroom", passHeld, 1, ending, "The exit door is behind you."},
        {"srubblea", {}, 1, whole, "back."},
        {"srubbleb", {}, 1, whole, "back."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " with " + describeFlags(c.flags));
        const std::vector<std::string> texts = describe(c.key, c.flags).texts();
        ASSERT_FALSE(texts.empty());
        // The -1 must be turned into an index before the bounds check; with four lines it becomes
        // 3. The ASSERT above it matters, because size() - 1 would wrap around on an empty list.
        const std::size_t index = c.line < 0 ? texts.size() - 1 : static_cast<std::size_t>(c.line);
        ASSERT_LT(index, texts.size());
        const std::string& line = texts[index];
        switch (c.match) {
            case whole:
                EXPECT_EQ(line, c.text);
                break;
            case ending:
                EXPECT_TRUE(line.ends_with(c.text)) << '"' << line << '"';
                break;
            case opening:
                EXPECT_TRUE(line.starts_with(c.text)) << '"' << line << '"';
                break;
        }
    }
}

TEST_F(Locations, TheFlagsChangeOnlyTheirOwnParts) {
    // What a flag removes, the rest of the text keeps.
    const auto withBum = describe("bumra", {.civ = 1}).texts();
    const auto withoutBum = describe("bumra", {.civ = 0}).texts();
    EXPECT_EQ(withoutBum.back() + " A bum staggers out", withBum[2]);
    EXPECT_EQ(withoutBum[0], withBum[0]);
    EXPECT_EQ(withoutBum.back().find("bum"), std::string::npos);

    const auto blocked = describe("srubblea", {.civ = 1}).texts();
    const auto cleared = describe("srubblea", {.civ = 0}).texts();
    EXPECT_NE(blocked, cleared);
    EXPECT_NE(cleared[1].find("forward"), std::string::npos);

    const auto watchful = describe("recroom", {.guard = 1, .alarm = 0}).texts();
    const auto fatalRoom = describe("recroom", {.guard = 1, .alarm = 1}).texts();
    // The two versions run alike through the first two lines and into the third, up to "in the
    // room! ". They part there: "The guard" when he has not noticed, "He turns" when he has.
    EXPECT_EQ(std::vector<std::string>(watchful.begin(), watchful.begin() + 2),
              std::vector<std::string>(fatalRoom.begin(), fatalRoom.begin() + 2));
    const std::string seen = "heart lurches, because there is also a security guard in the room! ";
    EXPECT_TRUE(watchful[2].starts_with(seen) && fatalRoom[2].starts_with(seen));
}

// Lines that tell of something happening show only while it is so: the bum staggers out
// once and lies at the player's feet after, the elevator is called only on the way in, a
// corpse once pushed over lies where it fell.
TEST_F(Locations, WhatHappenedOnceIsNotToldAsHappeningAgain) {
    const auto firstSight = describe("bumrb", {.civ = 1}).texts();
    EXPECT_TRUE(firstSight.back().ends_with("mumbling."));
    EXPECT_TRUE(bumFallenAtYourFeet(game.state));
    console.forget();
    // Called directly, because describe() would set the flags afresh, and what the first sight
    // left in the state is the thing under test.
    describeLocation(game);
    const auto after = console.screenTexts();
    ASSERT_EQ(after.size(), firstSight.size());
    // The new sentence takes the place of the old one on the same line, so the expected line is
    // the first text cut at " A bum" with the new opening added. Should " A bum" be missing, the
    // cut keeps the complete line and the comparison fails.
    EXPECT_EQ(after[2], firstSight[2].substr(0, firstSight[2].find(" A bum")) + " The bum still lies");
    EXPECT_EQ(after[3], "at your feet, mumbling to himself.");
    EXPECT_TRUE(bumThere(game.state)) << "still there to be talked to";

    for (const std::string& line : describe("elevator").texts())
        EXPECT_EQ(line.find("call button"), std::string::npos) << line;

    // Read before the push, to have the earlier wording to compare with. The location stays
    // surfacea, so the second description is of the same place, and its first line must not
    // change.
    const auto slumped = describe("surfacea").texts();
    pushCorpseOver(game.state);
    console.forget();
    describeLocation(game);
    const auto fallen = console.screenTexts();
    EXPECT_NE(slumped[1].find("slumped"), std::string::npos);
    EXPECT_EQ(fallen[0], slumped[0]);
    EXPECT_NE(fallen[1].find("sprawled where it fell"), std::string::npos);
}

TEST_F(Locations, TheGuardInTheRecRoomShootsWhileTheAlarmSounds) {
    Description d = describe("recroom", {.guard = 1, .alarm = 1});
    EXPECT_EQ(d.outcome, gameEnded);
    // Screen 0 is the marker, screen 1 the description with the game-over text under it, and
    // screen 2 the empty one left by the pause.
    EXPECT_EQ(console.screens().size(), 3u) << "the game-over pause clears once more";
    EXPECT_TRUE(console.screens().at(1).pausedAtEnd);
}

TEST_F(Locations, IntroAndKeysTheTableDoesNotHold) {
    // The start is not in the table, yet it has a text of its own, written without the usual
    // indent.
    EXPECT_EQ(describe("intro").texts(), std::vector<std::string>{"In front of you is a door."});
    // An unknown key gives one line of explanation and returns normally; it does not end the game.
    // "intro " with its trailing space shows that the exception for the start needs an exact match
    // too.
    for (const char* key : {"Security", "xyzzy", "", "raca", "intro "}) {
        SCOPED_TRACE(std::string("key \"") + key + '"');
        Description d = describe(key);
        EXPECT_EQ(d.outcome, returned);
        EXPECT_EQ(d.texts(), std::vector<std::string>{"Invalid Location/Save game, quit to menu."});
    }
}

}  // namespace
}  // namespace vantrell::testing
