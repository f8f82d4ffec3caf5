// The action rules: which row answers where, the branches that change the story's state,
// and the choices that end the game or the program.
#include "interaction/action.h"

#include "game_fixture.h"
#include "interaction/action_rules.h"
#include "interaction/examine.h"
#include "interaction/talk.h"
#include "core/story.h"
#include "interaction/examine_rules.h"
#include "interaction/talk_rules.h"
#include "world/locations.h"
#include "world/movement.h"

namespace vantrell::testing {
namespace {

using Lines = std::vector<std::string>;

// Adds one helper to GameFixture. The state in game lives for one whole test, so a test that calls
// act twice sees what the first action left behind, while the screens are recorded afresh for each
// call.
class Action : public GameFixture {
protected:
    // One action at `where` on a fresh record of the screens: the word typed at "Object: ",
    // and the second word where a rule asks for one.
    Outcome act(std::string where, std::string word, std::string second = {}) {
        type(std::move(word));
        // An empty second word queues nothing. The test of the key at the end of the road relies
        // on this: "key" needs "padlock" after it, while "padlock" typed at once must leave no
        // stray word in the input.
        if (!second.empty()) type(std::move(second));
        return handleAt(std::move(where), action);
    }
};

// Rows whose whole answer is a fixed reply, or the silence of a row that says nothing.
struct ReplyCase {
    // Serves twice: the place where the action is tried and the location expected afterwards,
    // since no reply in this table moves the player.
    const char* where;
    const char* word;
    // The whole screen after the prompt's page is cleared, line by line; an empty list demands an
    // empty screen.
    Lines reply;
};

// GoogleTest finds this by argument-dependent lookup and names the failing case with it; without
// it the parameter would be printed as raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.where << ' ' << c.word; }

// TEST_P needs a class that is both the fixture and the holder of the parameter. The leading
// colons matter: inside vantrell::testing a plain testing would name this namespace, not
// GoogleTest's.
class ActionReplies : public Action, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ActionReplies, AnswerOnTheClearedScreen) {
    const ReplyCase& c = GetParam();
    // Taken before act, which changes game.state in place. The comparisons below then hold
    // whatever values the fixture starts with.
    const GameState before = game.state;
    EXPECT_EQ(act(c.where, c.word), returned);
    EXPECT_EQ(screen(), c.reply);
    EXPECT_EQ(game.state.location, c.where);
    EXPECT_EQ(game.state.health, before.health);
    EXPECT_EQ(game.state.item1, before.item1);
    EXPECT_EQ(game.state.item2, before.item2);
    EXPECT_EQ(game.state.guard, before.guard);
    EXPECT_EQ(game.state.civ, before.civ);
}

// What the last rule says when no earlier row has taken the word. Tests below also use it to show
// that a person or thing is gone.
const Lines cannot{"You can not interact with that."};
const Lines silence{};

// Each case gets a fixture of its own, so the order of rows here has no effect. "WEIGHTS" and
// "weights" share a reply because case is ignored. At sconnect "pipe" is told "Nothing important."
// but "guard" gets silence, so the officers' row has to be matched before that place's answer to
// every word.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionReplies,
    ::testing::Values(
        ReplyCase{"hall", "xyzzy", cannot}, ReplyCase{"recroom", "WEIGHTS", {"You have no time to work out."}},
        ReplyCase{"security", "door", cannot}, ReplyCase{"security", "hypo", cannot},
        ReplyCase{"recroom", "weights", {"You have no time to work out."}},
        ReplyCase{"recroom", "tv", cannot}, ReplyCase{"elevator", "lift", cannot},
        ReplyCase{"subwaya", "ladder", cannot},
        ReplyCase{"deadend1", "grate", {"It won't budge, and you can't get by."}},
        ReplyCase{"s5", "grate", {"It won't budge, and you can't get by."}},
        ReplyCase{"surfaceb", "hatch", {"It won't open."}},
        ReplyCase{"surfacea", "corpse", {"The corpse falls over."}},
        ReplyCase{"surfacea", "markings", cannot},
        ReplyCase{"telephonea", "booth", {"You step into the booth, but the phone doesn't function."}},
        ReplyCase{"telephoneb", "phone", {"You step into the booth, but the phone doesn't function."}},
        ReplyCase{"bathroom", "sink", {"   You wash your hands in the sink."}},
        ReplyCase{"bathroom", "urinal", {"   You relieve yourself."}},
        ReplyCase{"bathroom", "stall", {"   You relieve yourself."}},
        ReplyCase{"bathroom", "toliet", {"   You relieve yourself."}},
        ReplyCase{"bathroom", "toilet", {"   You relieve yourself."}}, ReplyCase{"RACa", "clerk", cannot},
        // The officers' word at a place without an officer ends in silence, and so does
        // the blockade once its guard is gone; before any place that answers every word.
        ReplyCase{"hall", "guard", silence}, ReplyCase{"wasteopen", "officer", silence},
        ReplyCase{"endofroad", "guard", silence}, ReplyCase{"wastemil", "guard", silence},
        ReplyCase{"sconnect", "guard", silence}, ReplyCase{"recroom", "officer", cannot},
        ReplyCase{"bathroom", "guard", cannot}, ReplyCase{"surfaceb", "officer", cannot},
        ReplyCase{"endofroad", "door", {"It is locked with a padlock."}},
        ReplyCase{"endofroad", "padlock", {"You need a key to unlock it."}},
        ReplyCase{"endofroad", "key", cannot},
        ReplyCase{"wastemil",
                  "man",
                  {"   You take a swing at him, but he grabs your fist.", "   'Nice try,' he says."}},
        ReplyCase{"wastemil", "tent", cannot},
        ReplyCase{"wastecapb",
                  "man",
                  {"   You swing a punch and hit him in the chest.",
                   "   'What do you want? Don't hit me, please!' he pleads."}},
        ReplyCase{"wasteshop",
                  "storekeeper",
                  {"   He notices you are about to strike.",
                   "   'Don't try anything,' the clerk says as he raises a shotgun."}},
        ReplyCase{"wasteshop", "shop", cannot}, ReplyCase{"wasteopen", "laptop", cannot},
        ReplyCase{"sewer2c", "ladder", {"   You climb the ladder, but the hatch at the top won't open."}},
        ReplyCase{"srubbleb", "grenade", cannot}, ReplyCase{"srubblea", "grenade", cannot},
        ReplyCase{"sconnect", "grate", {"  The grate won't budge. And you can't get around it."}},
        ReplyCase{"sconnect", "pipe", {"Nothing important."}}, ReplyCase{"neogenea", "desk", silence},
        ReplyCase{"neogeneb", "hypo", silence}));

// A med-hypo is used anywhere, ahead of a place's own rows, only while it can help; the
// health test is "not 100", so a cheat's health above 100 is brought down to 100.
struct HypoCase {
    const char* where;
    int health;
    // May be zero or below; the case with -1 expects the same refusal as the one with 0.
    int medHypos;
    Lines reply;
    // Equal to health where the hypo must be refused; the test reads from that difference whether
    // one was used up.
    int healthAfter;
};

void PrintTo(const HypoCase& c, std::ostream* os) {
    *os << c.where << " health " << c.health << " hypos " << c.medHypos;
}

class ActionHypo : public Action, public ::testing::WithParamInterface<HypoCase> {};

TEST_P(ActionHypo, UsedOnlyWhenHurtAndCarried) {
    const HypoCase& c = GetParam();
    game.state.health = c.health;
    game.state.medHypos = c.medHypos;
    EXPECT_EQ(act(c.where, "hypo"), returned);
    EXPECT_EQ(screen(), c.reply);
    EXPECT_EQ(game.state.health, c.healthAfter);
    // Works because each case that uses a hypo also changes health. Health 70 with 2 hypos ends at
    // 100, so one must be gone and 1 is left; health 100 with 2 hypos stays at 100, so both must
    // remain.
    const bool used = c.healthAfter != c.health;
    EXPECT_EQ(game.state.medHypos, c.medHypos - (used ? 1 : 0));
    EXPECT_EQ(game.state.location, c.where);
}

// A hypo gives at most 50 and stops at 100: 20 becomes 70, 70 gains 30 and 99 gains 1. From 999999
// the gain is 100 - 999999 = -999899, and the reply prints it as it is. At sconnect with full
// health the hypo's rule lets the word pass, so the place's own answer appears.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionHypo,
    ::testing::Values(HypoCase{"hall", 70, 2, {"You regain 30 health from the hypo."}, 100},
                      HypoCase{"security", 20, 1, {"You regain 50 health from the hypo."}, 70},
                      HypoCase{"neogenea", 99, 3, {"You regain 1 health from the hypo."}, 100},
                      HypoCase{"hall", 999999, 1, {"You regain -999899 health from the hypo."}, 100},
                      HypoCase{"security", 100, 2, cannot, 100}, HypoCase{"hall", 40, 0, cannot, 40},
                      HypoCase{"hall", 40, -1, cannot, 40},
                      HypoCase{"sconnect", 100, 1, {"Nothing important."}, 100}));

// A mistyped key in a row would never match, and only a player at that place would notice.
TEST(RuleTables, EveryRowNamesKnownPlacesAndDoesSomething) {
    // The braced list compiles only while the three functions return the same type, so a table
    // added here has to be handed out in the same way.
    for (auto rules : {examineRules(), actionRules(), talkRules()}) {
        for (const RuleRow& row : rules) {
            // A row without words answers every word. Calling front() on an empty list is
            // undefined, so the label for failure messages needs this test first.
            const std::string_view firstWord = row.words.empty() ? "every word" : row.words.front();
            EXPECT_NE(row.run, nullptr) << firstWord;
            // A row that lists no places passes through here without a check; only keys that are
            // written out can be mistyped.
            for (std::string_view key : row.at) {
                // The start of a new game is a key without a row of its own.
                EXPECT_TRUE(key == GameState{}.location || isLocationKey(key)) << '"' << key << "\" / " << firstWord;
            }
            for (std::string_view word : row.words) EXPECT_FALSE(word.empty()) << '"' << firstWord << '"';
        }
    }
}

// A guard the description no longer shows answers as an unknown word does.
TEST_F(Action, AGuardWhoIsGoneIsAnUnknownWord) {
    // Both places have a guard whose presence hangs on the same state field, so clearing it must
    // silence the word in each.
    for (const char* where : {"blockade", "recroom"}) {
        game.state.guard = 0;
        EXPECT_EQ(act(where, "guard"), returned);
        EXPECT_EQ(screen(), cannot) << where;
        // Knocking out the recroom guard would have put "9mm" here, so "none" shows that his rule
        // did not run.
        EXPECT_EQ(game.state.secondaryWeapon, "none");
    }
}

TEST_F(Action, ObjectPromptTakesOneWordAndClears) {
    EXPECT_EQ(act("recroom", "weights and more"), returned);
    // The typed line stays on page 0 with its prompt and the answer stands on a page of its own.
    // Only the first word is matched; "and more" is read with the line and has no effect.
    EXPECT_EQ(console.screens().at(0).texts(), Lines{"Object: weights and more"});
    EXPECT_EQ(screen(), Lines{"You have no time to work out."});
}

// The phone: one call, four answers, chosen by where the player is and by the alarm.
struct PhoneCase {
    const char* where;
    // 0 means no alarm. Only the case with 1, called from a place where the alarm answer is
    // reached, expects the call to change it.
    int alarm;
    std::size_t answerLines;  // after the two lines of the call
    int alarmAfter;
};

void PrintTo(const PhoneCase& c, std::ostream* os) { *os << c.where << " alarm " << c.alarm; }

class ActionPhone : public Action, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(ActionPhone, AnswersByPlaceThenAlarm) {
    const PhoneCase& c = GetParam();
    game.state.item2 = "Phone";
    game.state.alarm = c.alarm;
    EXPECT_EQ(act(c.where, "phone"), returned);
    // The call itself takes two lines. From telephonea with alarm 1 the answer adds five, so seven
    // are expected.
    EXPECT_EQ(screen().size(), 2 + c.answerLines);
    EXPECT_EQ(game.state.alarm, c.alarmAfter);
    // Comparing the last line with this flag checks both directions: the closing line must be
    // there when the alarm goes from 1 to 0 and must be missing otherwise. In the hall the alarm
    // is 0 before and after, which is not silencing.
    const bool silenced = c.alarm == 1 && c.alarmAfter == 0;
    EXPECT_EQ(screen().back() == "   The alarm is silenced.", silenced);
    expectFitsConsole();
}

// The length of the answer tells the four apart: 2, 3, 4 or 5 lines. The wasteopen case has alarm
// 1 and still gets the short answer with the alarm left on, so the place is asked before the
// alarm.
INSTANTIATE_TEST_SUITE_P(Table, ActionPhone,
                         ::testing::Values(PhoneCase{"wasteopen", 1, 2, 1}, PhoneCase{"wastemil", 3, 2, 3},
                                           PhoneCase{"wasteintrod", 0, 2, 0}, PhoneCase{"s14a", 3, 4, 3},
                                           PhoneCase{"telephonea", 1, 5, 0}, PhoneCase{"hall", 0, 3, 0},
                                           PhoneCase{"sconnect", 2, 3, 2}));

TEST_F(Action, HelenSilencesTheAlarmOnceThenHearsThereIsNone) {
    game.state.item2 = "Phone";
    act("sewerexit", "phone");
    EXPECT_EQ(game.state.alarm, 0);
    // Now the alarm is 0, so the answer is the three-line one of the hall case: 2 + 3 = 5 lines.
    // Silencing again would have shown 7.
    act("sewerexit", "phone");
    EXPECT_EQ(screen().size(), 5u);
    EXPECT_EQ(game.state.alarm, 0);
}

TEST_F(Action, NoPhoneNoCall) {
    EXPECT_EQ(act("hall", "phone"), returned);
    EXPECT_EQ(screen(), cannot);
}

// The key asks for a second word; outside the end of the road it only tells why not.
struct KeyCase {
    const char* where;
    // Typed at the second prompt, and expected to be echoed behind it on that page.
    const char* with;
    const char* reply;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.where << ' ' << c.with; }

class ActionKey : public Action, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ActionKey, SecondWordDecides) {
    const KeyCase& c = GetParam();
    game.state.item1 = "Key";
    EXPECT_EQ(act(c.where, "key", c.with), returned);
    // shown(0) is the first page after the "Object: " one, here the page with the second question;
    // the reply comes after another clear.
    EXPECT_EQ(shown(0), (Lines{"Use Key With What: " + std::string(c.with)}));
    EXPECT_EQ(screen(), Lines{c.reply});
    // A use that fails must not cost the player the key, which he needs at the end of the road.
    EXPECT_EQ(game.state.item1, "Key");
    EXPECT_EQ(game.state.location, c.where);
}

// The second word is judged first: "fence", and "lock" in the hall, are refused as things the key
// can't be used with. Once the word is "door" or "padlock" the place decides, either a lock that
// doesn't fit or no door at all.
INSTANTIATE_TEST_SUITE_P(Table, ActionKey,
                         ::testing::Values(KeyCase{"endofroad", "fence", "You can't use the Key with that."},
                                           KeyCase{"hall", "lock", "You can't use the Key with that."},
                                           KeyCase{"RACa", "door", "It doesn't fit its lock."},
                                           KeyCase{"RACb", "padlock", "It doesn't fit its lock."},
                                           KeyCase{"intro", "door", "There is no door."},
                                           KeyCase{"bumra", "padlock", "There is no door."}));

TEST_F(Action, TheKeyInTheSecondSlotWorksToo) {
    // Only the second slot is set, so a rule that looked at item1 alone would answer as if no key
    // were carried.
    game.state.item2 = "Key";
    EXPECT_EQ(act("hall", "key", "door"), returned);
    EXPECT_EQ(screen(), Lines{"There is no door."});
}

TEST_F(Action, LabDoorLeadsToTheSecurityStation) {
    // Keys have to be queued before act, because act runs the rule to its end and the pause reads
    // from this script. The pause prompt is a line of its page and counts in the line totals of
    // these tests.
    press(" ");
    EXPECT_EQ(act("intro", "door"), returned);
    EXPECT_EQ(shown(0), (Lines{"You open the door and step across the threshold.",
                               std::string(ScriptedConsole::pausePrompt)}));
    EXPECT_EQ(game.state.location, "security");
}

TEST_F(Action, AlarmIsSwitchedOffWhateverItWas) {
    // The 0 is there on purpose: with the alarm already off the switch still gives the full
    // three-line answer.
    for (int alarm : {1, 3, 0}) {
        game.state.alarm = alarm;
        EXPECT_EQ(act("security", "alarm"), returned);
        // ASSERT rather than EXPECT, since the next line indexes the screen and must not run on a
        // shorter one.
        ASSERT_EQ(screen().size(), 3u);
        EXPECT_EQ(screen()[0], "You disable the alarm.");
        EXPECT_EQ(game.state.alarm, 0);
    }
}

// The words the room's text uses for the things there work as the old ones do.
TEST_F(Action, TheShutOffAndTheButtonsAreUsedByTheirNamesToo) {
    EXPECT_EQ(act("security", "shut-off"), returned);
    EXPECT_EQ(screen().at(0), "You disable the alarm.");
    EXPECT_EQ(game.state.alarm, 0);

    // One key for the choice and one for the desk guard's page. The fight outside then finds the
    // script empty, which comes back as programExit(0); enough here, as only the words are under
    // test.
    press("s ");
    EXPECT_EQ(act("elevator", "buttons"), programExit(0));  // the script ends outside
    EXPECT_EQ(shown(0).back(), "Run or Shoot?");
}

// Once down he is gone from the room's description, and from its words.
TEST_F(Action, TheGuardIsKnockedOutOnce) {
    EXPECT_EQ(act("recroom", "guard"), returned);
    // This local hides the fixture's shown() for the rest of the test, so pages can't be asked for
    // by number below.
    const Lines shown = screen();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[3], "");
    EXPECT_EQ(shown[4], "You gain a 9mm Pistol.");
    // Lines compares text only, so the colour has to be read from the console's own record of the
    // line.
    EXPECT_EQ(console.screen().lines[4].spans.at(0).color, color::highlight);
    EXPECT_EQ(console.color(), color::normal);
    EXPECT_EQ(game.state.secondaryWeapon, "9mm");
    // The weapon table loads the one clip into the empty pistol.
    EXPECT_EQ(game.state.secondaryWeaponName, "9mm Pistol");
    EXPECT_EQ(game.state.secondaryAmmo, 17);
    EXPECT_EQ(game.state.secondaryClips, 0);
    EXPECT_EQ(game.state.guard, 0);

    // The state still holds guard 0 from the first call, so this one must find nobody and must not
    // add a second clip.
    EXPECT_EQ(act("recroom", "guard"), returned);
    EXPECT_EQ(screen(), cannot);
    EXPECT_EQ(game.state.secondaryClips, 0);
}

TEST_F(Action, LaddersBetweenSubwayAndSewer) {
    // One pause for each of the two ladders.
    press("  ");
    EXPECT_EQ(act("shallb", "ladder"), returned);
    EXPECT_EQ(shown(0)[0], "You descend the ladder into the sewer.");
    EXPECT_EQ(game.state.location, "sewerea");
    EXPECT_EQ(act("sewerec", "ladder"), returned);
    EXPECT_EQ(shown(0)[0], "You ascend the ladder.");
    EXPECT_EQ(game.state.location, "shallb");
}

// The hatch: the code from the markings, any other word, and the keypad that no longer works.
struct HatchCase {
    // 1 while the keypad works, 0 once it no longer does.
    int civ;
    const char* code;
    const char* locationAfter;
    bool asksForCode;
};

void PrintTo(const HatchCase& c, std::ostream* os) { *os << "civ " << c.civ << " code " << c.code; }

class ActionHatch : public Action, public ::testing::WithParamInterface<HatchCase> {};

TEST_P(ActionHatch, CodeOpensItOnlyWhileTheKeypadWorks) {
    const HatchCase& c = GetParam();
    game.state.civ = c.civ;
    press(" ");
    EXPECT_EQ(act("sewerexit", "ladder", c.code), returned);
    EXPECT_EQ(game.state.location, c.locationAfter);
    const std::string climb = "   You climb up the ladder and reach a hatch. Next to the hatch is a keypad.";
    if (c.asksForCode) {
        EXPECT_EQ(shown(0), (Lines{climb, "Password: " + std::string(c.code)}));
        // Right and wrong codes both lead to a page of this size, so only the location tells them
        // apart.
        EXPECT_EQ(shown(1).size(), 3u);  // two lines and the pause
    } else {
        EXPECT_EQ(screen().size(), 2u);
        EXPECT_NE(screen()[0], climb);
        // The code and the space queued above must both still be unread; a rule that asked for the
        // code anyway would have taken them.
        EXPECT_TRUE(console.inputLeft());  // no code asked for
    }
}

// The code is compared as text, not as a number: "0869" has the same value as "869" and is
// refused.
INSTANTIATE_TEST_SUITE_P(Table, ActionHatch,
                         ::testing::Values(HatchCase{1, "869", "surfacea", true},
                                           HatchCase{1, "0869", "sewerexit", true},
                                           HatchCase{1, "9f80", "sewerexit", true},
                                           HatchCase{0, "869", "sewerexit", false}));

TEST_F(Action, TheRifleAndTheVestOnceEach) {
    EXPECT_EQ(act("surfacea", "rifle"), returned);
    EXPECT_EQ(screen(), (Lines{"You pick up the rifle.", "", "You gain an AK-74 Semi-Auto Rifle."}));
    EXPECT_EQ(game.state.primaryWeapon, "AK");
    EXPECT_EQ(game.state.primaryWeaponName, "AK-74");
    EXPECT_EQ(game.state.primaryAmmo, 30);
    EXPECT_EQ(game.state.primaryClips, 0);
    // Taken at surfacea and asked for at surfaceb. Both keys show the same things, so what is
    // taken at one has to be gone at the other; the vest is tried the other way round.
    EXPECT_EQ(act("surfaceb", "rifle"), returned);
    EXPECT_EQ(screen(), cannot);

    EXPECT_EQ(act("surfaceb", "vest"), returned);
    EXPECT_EQ(screen(), (Lines{"You grab the Kevlar vest and put it on.", "",
                               "You gain a Badly Damaged Kevlar Vest."}));
    EXPECT_EQ(console.screen().lines[2].spans.at(0).color, color::highlight);
    EXPECT_EQ(game.state.armor, 25);
    EXPECT_EQ(act("surfacea", "vest"), returned);
    EXPECT_EQ(screen(), cannot);
    EXPECT_EQ(game.state.armor, 25);
}

TEST_F(Action, TheBumTakesAKickOrABullet) {
    // K and x are read and passed over and only the small k counts, so the question stays on the
    // screen until a valid key comes.
    press("Kxk");  // a capital letter is no choice
    EXPECT_EQ(act("bumrb", "bum"), returned);
    EXPECT_EQ(shown(0), (Lines{"Kick or Shoot?"}));
    EXPECT_EQ(screen(), Lines{"You kick him in the side and he screams out in pain."});
    // A kick leaves him where he is, so the same word works again below.
    EXPECT_EQ(game.state.civ, 1);

    press("s");
    EXPECT_EQ(act("bumrb", "bum"), returned);
    ASSERT_EQ(screen().size(), 4u);
    EXPECT_EQ(screen()[3], "You gain a Key.");
    EXPECT_EQ(game.state.item1, "Key");
    EXPECT_EQ(game.state.civ, 0);

    // Gone: the word goes on to the last rule.
    EXPECT_EQ(act("bumra", "bum"), returned);
    EXPECT_EQ(screen(), cannot);
}

TEST_F(Action, TheQueueIsAWasteOfTimeWithAPass) {
    game.state.item2 = "PSC-Pass";
    EXPECT_EQ(act("RACb", "line"), returned);
    EXPECT_EQ(screen(), Lines{"You already have a pass. Why waste your time?"});
}

TEST_F(Action, ComplyingAtTheQueueIsTheEnd) {
    // The x is no choice and is skipped, c complies, and the space answers the pause.
    press("xc ");
    EXPECT_EQ(act("RACa", "line"), gameEnded);
    const Lines asked = shown(0);
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[4], "Resist or Comply?");
    const Lines end = shown(1);
    // Nine lines tell the end and four belong to the closing block, whose second line, index 10,
    // is the GAME OVER one.
    ASSERT_EQ(end.size(), 9u + 4u);
    EXPECT_EQ(end[10], std::string(33, ' ') + "GAME OVER");
    EXPECT_EQ(game.state.item2, "none");
    expectFitsConsole();
}

TEST_F(Action, TheRestroomGoerLosesHisPassOnce) {
    EXPECT_EQ(act("bathroom", "person"), returned);
    ASSERT_EQ(screen().size(), 4u);
    EXPECT_EQ(screen()[3], "You gain a PSC Pass.");
    // The state spells the pass with a hyphen although the line on the screen has none. Rules go
    // by this spelling, as the test of the queue with a pass shows.
    EXPECT_EQ(game.state.item2, "PSC-Pass");
    EXPECT_EQ(act("bathroom", "person"), returned);
    EXPECT_EQ(screen(), cannot);
}

// The fence and the fire hurt, say how much, and kill as a fight does once health is gone.
TEST_F(Action, FenceAndFireHurtSaySoAndCanKill) {
    for (const char* where : {"endofroad", "wastemil"}) {
        SCOPED_TRACE(where);
        // where is a plain pointer, so it is wrapped before the comparison; == on two pointers
        // would compare addresses, not text.
        const char* what = std::string_view(where) == "endofroad" ? "fence" : "fire";
        // Two hits of 5 bring 10 to 5 and then to exactly 0, which checks that zero already counts
        // as dead.
        game.state.health = 10;
        EXPECT_EQ(act(where, what), returned);
        ASSERT_EQ(screen().size(), 3u);
        EXPECT_EQ(screen()[2], "You lose 5 health.");
        EXPECT_EQ(game.state.health, 5);

        press(" ");
        EXPECT_EQ(act(where, what), gameEnded);
        const Lines told = shown(0);
        // Only a lower bound, because the page on which he dies holds more than the three lines of
        // the hit.
        ASSERT_GE(told.size(), 4u);
        EXPECT_EQ(told[2], "You lose 5 health.");
        EXPECT_TRUE(wrote("                                 GAME OVER"));
        EXPECT_EQ(game.state.health, 0);
    }
}

TEST_F(Action, TheCorpseFallsOverOnce) {
    EXPECT_EQ(act("surfacea", "corpse"), returned);
    EXPECT_EQ(screen(), Lines{"The corpse falls over."});
    EXPECT_TRUE(corpseFallen(game.state));
    // Asked at the other key of the same place, so the fall has to be kept in the state and not
    // with the key.
    EXPECT_EQ(act("surfaceb", "corpse"), returned);
    EXPECT_EQ(screen(), Lines{"It lies where it fell."});
}

// Robbed once, he has nothing left to take, and shows it.
TEST_F(Action, TheManAtTheSquareIsRobbedOnceAndRemembersIt) {
    game.state.civ = 1;
    game.state.alarm = 0;
    EXPECT_EQ(act("wasteopen", "man"), returned);
    EXPECT_EQ(screen(), (Lines{"   You beat him up and take his lighter.", "", "You gain a Lighter.", ""}));
    EXPECT_EQ(game.state.item1, "Lighter");
    EXPECT_EQ(game.state.civ, 0);
    EXPECT_TRUE(lighterOwnerBeaten(game.state));

    // With the lighter replaced, the rule can only know of the robbery from what the state
    // remembers about the man.
    game.state.item1 = "Key";  // even with the lighter gone, there is no second one
    EXPECT_EQ(act("wasteopen", "man"), returned);
    EXPECT_EQ(screen(), Lines{"   He flinches away from you. He has nothing left worth taking."});
    EXPECT_EQ(game.state.item1, "Key");
    // act always runs the action rules, so the examine and talk tables are driven by hand with the
    // same word. All three have to agree on what happened to him.
    type("man");
    EXPECT_EQ(handleAt("wasteopen", examine), returned);
    EXPECT_EQ(screen(), Lines{"He nurses a split lip and keeps a wary eye on you."});
    type("man");
    EXPECT_EQ(handleAt("wasteopen", talk), returned);
    EXPECT_EQ(screen(), Lines{"   He backs away from you, nursing a split lip. 'Stay away from me!'"});
}

// Bought from him, the lighter is not beaten out of him as well.
TEST_F(Action, TheManWhoSoldTheLighterIsLeftAlone) {
    // The lighter is simply put in the slot, with no sale played out, so carrying it is enough for
    // the rule to leave him alone.
    game.state.item1 = "Lighter";
    game.state.alarm = 0;
    EXPECT_EQ(act("wasteopen", "man"), returned);
    EXPECT_EQ(screen(), Lines{"   You already have his lighter. There is no need to hurt him."});
    EXPECT_FALSE(lighterOwnerBeaten(game.state));
}

TEST_F(Action, TheGirlCannotBeHit) {
    EXPECT_EQ(act("wasteopen", "girl"), returned);
    EXPECT_EQ(screen().size(), 2u);
}

TEST_F(Action, TheGuyWarnsOnceThenEndsTheProgram) {
    // Here guard holds whether his warning is still to come: 1 warns and drops it to 0, and at 0
    // the next try ends the program.
    game.state.guard = 1;
    EXPECT_EQ(act("wasteopen", "guy"), returned);
    EXPECT_EQ(screen(), Lines{"   Before you can do anything he says, 'Don't even think about it.'"});
    EXPECT_EQ(game.state.guard, 0);

    press(" ");
    // The code 1 sets this ending apart from programExit(0), which is what a script that runs out
    // of keys gives.
    EXPECT_EQ(act("wasteopen", "guy"), programExit(1));
    EXPECT_EQ(shown(0), (Lines{"  'You asked for it!' he shouts. And he turns off his computer.",
                               std::string(ScriptedConsole::pausePrompt)}));
    EXPECT_TRUE(console.screens().at(1).colorsRestored) << "the last clear in the game's colours";
    EXPECT_TRUE(screen().empty());
    // Ending the program this way must not write a saved game.
    EXPECT_TRUE(slots.files.empty());
}

TEST_F(Action, EachGrenadeBlastsTheRubble) {
    game.state.grenades = 2;
    for (int left : {1, 0}) {
        // The blast sets civ to 0, so the rubble has to be put back before each pass.
        game.state.civ = 1;
        EXPECT_EQ(act("srubblea", "grenade"), returned);
        ASSERT_EQ(screen().size(), 3u);
        EXPECT_EQ(screen()[2], "You can move forward or back.");
        EXPECT_EQ(game.state.civ, 0);
        EXPECT_EQ(game.state.grenades, left);
    }
    // The rubble stands again but no grenade is left: the word is unknown, the count must not drop
    // below 0 and the way stays blocked.
    game.state.civ = 1;
    EXPECT_EQ(act("srubblea", "grenade"), returned);
    EXPECT_EQ(screen(), cannot);
    EXPECT_EQ(game.state.grenades, 0);
    EXPECT_EQ(game.state.civ, 1);
}

// While a grenade is left the rubble is too heavy to move; with none, the player digs through.
TEST_F(Action, TheRubbleTakesAGrenadeAndGivesWayToBareHandsOnlyWithNoneLeft) {
    game.state.civ = 1;
    game.state.grenades = 1;
    EXPECT_EQ(act("srubblea", "rubble"), returned);
    EXPECT_TRUE(screen().front().starts_with("   You pull the pin")) << screen().front();
    EXPECT_EQ(game.state.grenades, 0);
    EXPECT_EQ(game.state.civ, 0);

    game.state.civ = 1;
    // The grenade went in the first call, so the same word now takes the other branch and clears
    // the way by hand.
    EXPECT_EQ(act("srubblea", "rubble"), returned);
    ASSERT_EQ(screen().size(), 3u);
    EXPECT_TRUE(screen()[2].ends_with("You can move forward or back.")) << screen()[2];
    EXPECT_EQ(game.state.civ, 0);
    expectFitsConsole();

    game.state.location = "srubblea";
    // Tries out what the reply promises: with civ at 0 a move forward from srubblea must arrive at
    // sconnect.
    EXPECT_EQ(play([&] { move(game, "forward"); }), returned);
    EXPECT_EQ(game.state.location, "sconnect");
}

TEST_F(Action, TheSwitchDropsThePlayerBackAtTheMarkings) {
    game.state.alarm = 3;
    game.state.civ = 0;
    press(" ");
    EXPECT_EQ(act("sconnect", "switch"), returned);
    const Lines through = shown(0);
    ASSERT_EQ(through.size(), 4u);
    EXPECT_EQ(through.back(), ScriptedConsole::pausePrompt);
    // Two lines only, so the landing shows its own short text and not the full description of
    // deadend1.
    EXPECT_EQ(screen().size(), 2u);  // the view, in place of the description
    EXPECT_EQ(game.state.location, "deadend1");
    EXPECT_EQ(game.state.civ, 0);
    expectFitsConsole();
}

// Fights in these tests are won with one grenade each ("4", "2"), with both weapon slots
// empty: the enemy's weapon is then offered and declined ("n") and nothing else drops but
// a PSC Officer's med-hypo, so each fight takes exactly these keys and one grenade.
constexpr std::string_view grenadeWin = "42n ";

// Keys for a run of fights with nothing in between: fights(2) is "42n 42n ". Where a scene puts a
// page between two fights, the test has to queue that key itself.
std::string fights(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += grenadeWin;
    return keys;
}

struct ElevatorCase {
    const char* key;
    // Also the number of grenades spent, since each fight is won with one.
    int fightsWon;
    int secondaryClips;
    int secondaryAmmo;
    int medHypos;
};

void PrintTo(const ElevatorCase& c, std::ostream* os) { *os << c.key; }

class ActionElevator : public Action, public ::testing::WithParamInterface<ElevatorCase> {};

TEST_P(ActionElevator, BothWaysOutEndInTheSubway) {
    const ElevatorCase& c = GetParam();
    game.state.grenades = 5;
    // Starts at 0 so that the 1 expected at the end can only come from the scene.
    game.state.guard = 0;
    game.state.alarm = 0;
    // key is a C string, so it is turned into a std::string to compare its text and not its
    // address.
    if (std::string(c.key) == "s") {
        // Shooting the desk guard takes no fight, so both ways differ in their keys until they
        // meet at the two fights outside.
        press("s  ");  // the choice, the desk guard's page, the page outside
    } else {
        press("r ");  // the choice, the page before the desk guard's fight
        press(grenadeWin);
        press(" ");  // the page outside
    }
    press(fights(2));
    press("    ");  // escape and capture
    EXPECT_EQ(act("elevator", "controls"), returned);
    // Nothing may be left over: a spare key would mean that a page or a fight was skipped.
    EXPECT_FALSE(console.inputLeft());
    const Lines lobby = shown(0);
    ASSERT_EQ(lobby.size(), 5u + 2u);
    EXPECT_EQ(lobby.back(), "Run or Shoot?");
    EXPECT_EQ(game.state.location, "subwaya");
    // Running costs three of the five grenades and leaves 2; shooting costs two and leaves 3.
    EXPECT_EQ(game.state.grenades, 5 - c.fightsWon);
    EXPECT_EQ(game.state.secondaryClips, c.secondaryClips);
    EXPECT_EQ(game.state.secondaryAmmo, c.secondaryAmmo);
    EXPECT_EQ(game.state.medHypos, c.medHypos);
    EXPECT_EQ(game.state.guard, 1);
    EXPECT_EQ(console.color(), color::normal);
    expectFitsConsole();
}

// Shooting the desk guard saves one fight and ends with one clip and one hypo more than running,
// the gains that the next test reads from his page.
INSTANTIATE_TEST_SUITE_P(Table, ActionElevator,
                         ::testing::Values(ElevatorCase{"s", 2, 2, -3, 3}, ElevatorCase{"r", 3, 1, 0, 2}));

TEST_F(Action, ShootingTheDeskGuardGainsAClipAndAHypo) {
    game.state.grenades = 2;
    press("s");
    press(" ");
    EXPECT_EQ(act("elevator", "controls"), programExit(0));  // the script ends outside
    const Lines shot = shown(1);
    // Six lines of story, then a blank line, two gains and the pause: the gains stand at index 7
    // and 8.
    ASSERT_EQ(shot.size(), 6u + 4u);
    EXPECT_EQ(shot[6], "");
    EXPECT_EQ(shot[7], "You gain a secondary ammo clip.");
    EXPECT_EQ(shot[8], "You gain a Med-Hypo.");
    // The same page as shown(1): screens() also counts the page with the "Object: " prompt, so its
    // numbers are one higher.
    const auto& lines = console.screens().at(2).lines;
    EXPECT_EQ(lines[7].spans.at(0).color, color::highlight);
    EXPECT_EQ(lines[8].spans.at(0).color, color::highlight);
    EXPECT_EQ(screen().size(), 3u + 1u);  // the guards outside, and the pause
}

TEST_F(Action, TheBlockadeGuardsRationsUnlessTheKeyIsCarried) {
    // Rations take the place of an empty slot and of the Lighter alike. Only the Key is kept,
    // because the slot holds a single item and the road goes on with the key.
    for (const char* item1 : {"none", "Lighter", "Key"}) {
        // Each pass uses up the guard and the grenade, so both are set again.
        game.state.guard = 1;
        game.state.grenades = 1;
        game.state.item1 = item1;
        press(" ");
        press(grenadeWin);
        EXPECT_EQ(act("blockade", "guard"), returned);
        EXPECT_EQ(shown(0),
                  (Lines{"You raise your weapon at the guard, a PSC Officer by his uniform.",
                         std::string(ScriptedConsole::pausePrompt)}));
        EXPECT_TRUE(wrote("You are attacked by a PSC Officer.")) << "named as the line before named him";
        EXPECT_EQ(game.state.grenades, 0);
        EXPECT_EQ(game.state.guard, 0);
        const bool key = std::string(item1) == "Key";
        EXPECT_EQ(game.state.item1, key ? "Key" : "Rations");
        // The intersection, now without its guard, then what he left.
        ASSERT_FALSE(screen().empty());
        EXPECT_EQ(screen().front(), "   You stand at the intersection. Both ends of the road are barricaded with");
        // With the Key kept no gain is announced, so the page ends on the last line of the
        // description.
        EXPECT_EQ(screen().back(), key ? "is covered in graffiti." : "You gain Rations.");
    }
    // Gone: no one to raise a weapon at.
    EXPECT_EQ(act("blockade", "guard"), returned);
    EXPECT_EQ(screen(), cannot);
}

TEST_F(Action, ResistingAtTheQueueMeansTwoFightsAndThePass) {
    game.state.grenades = 2;
    // Resist, then the page before the first fight; a further page separates it from the second.
    press("r ");
    press(grenadeWin);
    press(" ");
    press(grenadeWin);
    EXPECT_EQ(act("RACb", "line"), returned);
    EXPECT_FALSE(console.inputLeft());
    EXPECT_EQ(shown(1), (Lines{"   You bring out your weapon and aim it at the guard.",
                               std::string(ScriptedConsole::pausePrompt)}));
    const Lines end = screen();
    // Five lines of text, a blank one and the gain.
    ASSERT_EQ(end.size(), 5u + 2u);
    EXPECT_EQ(end.back(), "You gain a PSC Pass.");
    EXPECT_EQ(game.state.item2, "PSC-Pass");
    EXPECT_EQ(game.state.grenades, 0);
    // From the restroom's side of the hall the unmarked door is ahead.
    EXPECT_TRUE(wrote("  Another guard comes out of the door in front of you."));
}

TEST_F(Action, TheOfficersFallAndTheRoadOpens) {
    game.state.grenades = 2;
    press(" ");
    press(grenadeWin);
    EXPECT_EQ(act("turnc", "officer"), returned);
    EXPECT_EQ(shown(0), (Lines{"   You draw your weapon and point it at the PSC Officer.",
                               std::string(ScriptedConsole::pausePrompt)}));
    EXPECT_EQ(game.state.location, "guardroada");
    // The first officer leaves no pass; it has to come from the second fight.
    EXPECT_EQ(game.state.item2, "none");

    press(" ");
    press(grenadeWin);
    // Asked at guardroadb although the first fight ended at guardroada, so the row has to hold for
    // both keys of that road.
    EXPECT_EQ(act("guardroadb", "guard"), returned);
    EXPECT_EQ(shown(0), (Lines{"   You aim your weapon and point it at the PSC Officer.",
                               std::string(ScriptedConsole::pausePrompt)}));
    EXPECT_TRUE(wrote("You gain a PSC-Pass."));
    EXPECT_EQ(game.state.item2, "PSC-Pass");
    EXPECT_EQ(game.state.location, "emptyroada");
    EXPECT_EQ(game.state.grenades, 0);
}

// The key with its second word, or the lock it is meant for named at once.
TEST_F(Action, TheKeyAtTheEndOfTheRoadLeadsToWasteland) {
    for (const auto& [word, with] : {std::pair{"key", "padlock"}, std::pair{"padlock", ""}, std::pair{"door", ""},
                                     std::pair{"lock", ""}}) {
        SCOPED_TRACE(word);
        // The scene empties the weapons and items and moves the player, so each word needs a new
        // game to start from.
        newGame(game.state);
        GameState& s = game.state;
        // Each field gets a value that stands out, so the checks below can tell what the scene
        // takes away from what it leaves.
        s.item1 = "Key";
        s.item2 = "PSC-Pass";
        s.primaryWeapon = "AK";
        s.secondaryWeapon = "9mm";
        s.primaryAmmo = 12;
        s.primaryClips = 2;
        s.secondaryAmmo = 5;
        s.secondaryClips = 1;
        s.grenades = 1;
        s.medHypos = 4;
        s.armor = 25;
        s.health = 70;
        s.civ = 1;
        press("  ");      // the sage
        press("abcde ");  // the dream
        press("  ");      // waking, and the road to Wasteland
        EXPECT_EQ(act("endofroad", word, with), returned);
        EXPECT_FALSE(console.inputLeft());
        EXPECT_EQ(s.location, "wasteintroa");
        EXPECT_EQ(s.primaryWeapon, "none");
        EXPECT_EQ(s.secondaryWeapon, "none");
        // Was 12 + 2 + 5 + 1 = 20 before the scene.
        EXPECT_EQ(s.primaryAmmo + s.primaryClips + s.secondaryAmmo + s.secondaryClips, 0);
        EXPECT_EQ(s.item1, "none");
        EXPECT_EQ(s.item2, "none");
        EXPECT_EQ(s.civ, 0);
        EXPECT_EQ(s.alarm, 0);
        // Grenades, hypos, armor and health come through the scene untouched; only weapons, their
        // ammunition and the two items are taken.
        EXPECT_EQ(s.grenades, 1);
        EXPECT_EQ(s.medHypos, 4);
        EXPECT_EQ(s.armor, 25);
        EXPECT_EQ(s.health, 70);
    }
}

// Naming what an item is for uses the item, as its own word does.
TEST_F(Action, AnItemIsUsedOnWhatItFitsByNamingThat) {
    game.state.item1 = "Key";
    // No second word is asked for: with the Key carried, "door" goes straight to the reply that
    // "key" followed by "door" gets here.
    EXPECT_EQ(act("RACa", "door"), returned);
    EXPECT_EQ(screen(), Lines{"It doesn't fit its lock."});

    game.state.item1 = "Rations";
    game.state.civ = 1;
    EXPECT_EQ(act("bumra", "rations"), returned);
    // The Rations are given up for the Key in the same slot, so the trade needs no free one.
    EXPECT_EQ(game.state.item1, "Key");
    EXPECT_TRUE(wrote("You gain a Key."));

    game.state.item1 = "Lighter";
    game.state.civ = 0;
    press(std::string(10, ' '));  // the town scene's pages
    EXPECT_EQ(act("wastemil", "lighter"), returned);
    EXPECT_EQ(game.state.location, "sewer2a");
    // Unlike a key that doesn't fit, the lighter is used up when it works.
    EXPECT_EQ(game.state.item1, "none");
}

}  // namespace
}  // namespace vantrell::testing
