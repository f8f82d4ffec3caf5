// The talk rules: who answers where, the items that change hands, the two choices, the
// workshop that leads out of Wasteland, and the one fatal word.
#include "interaction/talk.h"

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using Lines = std::vector<std::string>;

class Talk : public GameFixture {
protected:
    // One talk at `where` on a fresh record of the screens.
    Outcome talkTo(std::string where, std::string word) {
        // The word goes in before the handler runs, because the handler reads it as part of the
        // talk. Tests that need further key presses, for a choice or a pause, queue them before
        // calling this.
        type(std::move(word));
        return handleAt(std::move(where), talk);
    }
};

// The reply for a name that fits nobody at the place, and also for someone who was there and has
// gone, such as a guard once `guard` is 0.
const Lines cannot{"You can not talk to that."};

struct ReplyCase {
    const char* where;
    const char* word;
    // Set before the talk, since the answer can depend on it: the person in the bathroom replies
    // with "none" but can not be talked to with "PSC-Pass".
    const char* item2;
    // The whole last screen, line for line, not just a part of it.
    Lines reply;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing row, in place of
// the struct's raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.where << ' ' << c.word << " with " << c.item2; }

// Talk already brings the fixture base, so only the parameter interface is added here;
// TestWithParam would bring in a second Test base.
class TalkReplies : public Talk, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(TalkReplies, AnswerOnTheClearedScreen) {
    const ReplyCase& c = GetParam();
    game.state.item2 = c.item2;
    // Copied after item2 is set, so the checks below show that a plain reply leaves the items and
    // both flags as they were.
    const GameState before = game.state;
    EXPECT_EQ(talkTo(c.where, c.word), returned);
    // Screen 0 is the prompt with the word as it was typed: the CLERK row expects "Individual:
    // CLERK", yet the same reply as clerk.
    EXPECT_EQ(console.screens().at(0).texts(), Lines{"Individual: " + std::string(c.word)});
    EXPECT_EQ(screen(), c.reply);
    EXPECT_EQ(game.state.location, c.where);
    EXPECT_EQ(game.state.item1, before.item1);
    EXPECT_EQ(game.state.item2, before.item2);
    EXPECT_EQ(game.state.alarm, before.alarm);
    EXPECT_EQ(game.state.civ, before.civ);
    expectFitsConsole();
}

// Rows for one place and its variants stand together, as an a or b ending may share a reply
// (people in RACa and RACb) or change it.
INSTANTIATE_TEST_SUITE_P(
    Table, TalkReplies,
    ::testing::Values(
        ReplyCase{"hall", "guard", "none", cannot}, ReplyCase{"RACa", "CLERK", "none", {"   'Back of the line please!' the clerk shouts."}},
        ReplyCase{"RACa", "clerk", "none", {"   'Back of the line please!' the clerk shouts."}},
        ReplyCase{"RACb", "clerk", "PSC-Pass", {"   'Have a nice day,' he says."}},
        ReplyCase{"RACa", "people", "none", {"They won't speak to you."}},
        ReplyCase{"RACb", "people", "none", {"They won't speak to you."}},
        ReplyCase{"subwaya", "men", "none", {"   'Keep moving,' one of them says. 'Nobody goes through this door.'"}},
        ReplyCase{"subwayb", "people", "none", {"   They turn their backs on you and go on warming their hands."}},
        ReplyCase{"RACb", "guard", "none", cannot},
        ReplyCase{"bathroom", "person", "none", {"He is too busy vomiting to talk."}},
        ReplyCase{"bathroom", "person", "PSC-Pass", cannot},  // gone with his pass
        ReplyCase{"turnb", "officer", "PSC-Pass", {"   'Good day, citizen,' the officer says."}},
        ReplyCase{"guardroadb", "guard", "PSC-Pass", {"   'Carry on,' he says."}},
        ReplyCase{"wasteintroc", "citizen", "none", {"   'Hello,' you say, but you get no reply."}},
        ReplyCase{"wasteintroa", "citizens", "none", {"   'Hello,' you say, but you get no reply."}},
        ReplyCase{"wastemil", "citizen", "none", cannot},
        ReplyCase{"wasteopen",
                  "guy",
                  "none",
                  {"   'Can't you see I'm busy? At this rate I'll never finish,' he says."}},
        ReplyCase{"wasteopen", "guard", "none", cannot}, ReplyCase{"sconnect", "switch", "none", cannot}));

TEST_F(Talk, OfficersTurnAPlayerWithoutAPassAway) {
    for (const char* where : {"turna", "turnc", "guardroada"}) {
        EXPECT_EQ(talkTo(where, "guard"), returned);
        EXPECT_EQ(screen().size(), 2u) << where;
        EXPECT_EQ(game.state.location, where);
    }
    talkTo("turnb", "officer");
    // Kept as a copy, because the next talk starts a fresh record. The two checkpoints must not
    // share one refusal text.
    const Lines checkpoint = screen();
    talkTo("guardroadb", "officer");
    EXPECT_NE(screen(), checkpoint);
}

TEST_F(Talk, TheRecreationRoomGuardIsFatal) {
    // One press, queued ahead for the ending to consume.
    press(" ");
    EXPECT_EQ(talkTo("recroom", "guard"), gameEnded);
    const Lines end = shown(0);
    // Eleven lines in all. Index 8 is the second of the last four, so GAME OVER comes after the
    // first seven.
    ASSERT_EQ(end.size(), 7u + 4u);
    EXPECT_EQ(end[8], std::string(33, ' ') + "GAME OVER");

    // Knocked out, he is gone from the room: no one to talk to.
    game.state.guard = 0;
    EXPECT_EQ(talkTo("recroom", "guard"), returned);
    EXPECT_EQ(screen(), cannot);
}

// The blockade's guard shares his rations only after the bum has raised the flag, and
// never in place of the bum's key: the truth keeps it, as the lie does.
struct GuardCase {
    // Each string ends in the lowercase answer: Txt gives t last, Ll gives l last.
    const char* keys;
    const char* item1After;
    // Lines on the answer's own screen. The truth gives 2 here, against 4 in
    // TheTruthIsTheBumsStory, where the blank line and "You gain Rations." are shown as well.
    std::size_t lines;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.keys; }

class TalkTruthOrLie : public Talk, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(TalkTruthOrLie, EitherAnswerLowersTheFlag) {
    const GuardCase& c = GetParam();
    game.state.alarm = 1;
    game.state.item1 = "Key";
    press(c.keys);
    EXPECT_EQ(talkTo("blockade", "guard"), returned);
    // The question stays behind on the first screen after the prompt, and the answer comes on a
    // cleared one, so the two are checked apart.
    EXPECT_EQ(shown(0), (Lines{"   You ask the guard if you can have some of his rations.",
                               "   'Why?' the guard asks.", "", "Tell him Truth or Lie?"}));
    EXPECT_EQ(screen().size(), c.lines);
    EXPECT_EQ(game.state.item1, c.item1After);
    EXPECT_EQ(game.state.alarm, 0);
    EXPECT_EQ(game.state.guard, 1);
    expectFitsConsole();
}

INSTANTIATE_TEST_SUITE_P(Table, TalkTruthOrLie,
                         ::testing::Values(GuardCase{"Txt", "Key", 2}, GuardCase{"Ll", "Key", 4}));

TEST_F(Talk, TheTruthIsTheBumsStory) {
    // The flag counts as raised at 3 just as at 1.
    game.state.alarm = 3;
    press("t");
    talkTo("blockade", "guard");
    EXPECT_EQ(screen(),
              (Lines{"   You tell him about the bum.",
                     "   'I used to be just like that guy. Take him this food.'", "", "You gain Rations."}));
    // Index 3 is the "You gain Rations." line. The colour has to be put back afterwards, or later
    // text would come out highlighted.
    EXPECT_EQ(console.screen().lines[3].spans.at(0).color, color::highlight);
    EXPECT_EQ(console.color(), color::normal);
}

TEST_F(Talk, WithoutTheBumsPleaTheGuardOnlyRefuses) {
    game.state.alarm = 0;
    EXPECT_EQ(talkTo("blockade", "guard"), returned);
    EXPECT_EQ(screen().size(), 2u);
    EXPECT_EQ(game.state.item1, "none");

    // With the guard gone, a raised flag makes no difference: his absence is decided first.
    game.state.guard = 0;
    game.state.alarm = 1;
    EXPECT_EQ(talkTo("blockade", "guard"), returned);
    EXPECT_EQ(screen(), cannot);
}

// The three talks build on each other's state. The first raises alarm and sets civ to 1, the
// second swaps Rations for the Key and sets civ to 0, and the third finds nobody. alarm stays 1
// throughout, which is why the blockade guard must not overwrite the Key.
TEST_F(Talk, TheBumWithAndWithoutRations) {
    game.state.alarm = 0;
    EXPECT_EQ(talkTo("bumra", "bum"), returned);
    EXPECT_EQ(screen().size(), 2u);
    EXPECT_EQ(game.state.alarm, 1);
    EXPECT_EQ(game.state.civ, 1);

    game.state.item1 = "Rations";
    EXPECT_EQ(talkTo("bumrb", "bum"), returned);
    const Lines shown = screen();
    // Stops the test on a short reply, since stepping back three from the end would otherwise
    // leave the vector.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(Lines(shown.end() - 3, shown.end()),
              (Lines{"You gain a Key.", "", "   He wanders back into the shadows."}));
    EXPECT_EQ(game.state.item1, "Key");
    EXPECT_EQ(game.state.civ, 0);
    EXPECT_EQ(game.state.alarm, 1);

    EXPECT_EQ(talkTo("bumra", "bum"), returned);
    EXPECT_EQ(screen(), cannot);
}

// civ means something else here than at the bum's place: 1 says that the lighter is missed.
TEST_F(Talk, TheStorekeeperBeforeAndAfterTheLighterIsMissed) {
    game.state.civ = 0;
    talkTo("wasteshop", "storekeeper");
    EXPECT_EQ(screen().back(), "   'Thank you,' you tell him.");
    game.state.civ = 1;
    talkTo("wasteshop", "storekeeper");
    ASSERT_EQ(screen().size(), 4u);
    EXPECT_EQ(screen().back(), "   'Thanks, but no thanks,' you reply.");
    expectFitsConsole();
}

TEST_F(Talk, TheMayorMeansLater) {
    talkTo("wastecapb", "man");
    ASSERT_FALSE(screen().empty());
    EXPECT_EQ(screen().back(), "   'Maybe later,' you respond.");
}

TEST_F(Talk, HelenGivesThePhoneOnce) {
    // The phone takes the place of whatever item2 holds, so the pass is lost. Holding the Phone is
    // then what the second talk starts from.
    game.state.item2 = "PSC-Pass";
    EXPECT_EQ(talkTo("wasteopen", "girl"), returned);
    const Lines first = screen();
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(Lines(first.end() - 3, first.end()), (Lines{"", "You gain a Phone.", ""}));
    // The reply ends in a blank line, so the highlighted gain is the last but one: index 8 of 10
    // lines.
    EXPECT_EQ(console.screen().lines.at(first.size() - 2).spans.at(0).color, color::highlight);
    EXPECT_EQ(game.state.item2, "Phone");
    expectFitsConsole();

    EXPECT_EQ(talkTo("wasteopen", "girl"), returned);
    EXPECT_EQ(screen().size(), 4u);
    EXPECT_EQ(game.state.item2, "Phone");
}

// The man at the square sells the lighter for a med-hypo while the lighter is missed.
struct TradeCase {
    int civ;
    // Zero and below both count as having none; the -2 row expects the count to stay -2.
    int medHypos;
    const char* keys;
    Lines tail;  // what follows "   'Yes?' he asks." and, while civ is 1, his six lines
    int medHyposAfter;
    const char* item1After;
    int civAfter;
};

void PrintTo(const TradeCase& c, std::ostream* os) {
    *os << "civ " << c.civ << " hypos " << c.medHypos << ' ' << c.keys;
}

class TalkTrade : public Talk, public ::testing::WithParamInterface<TradeCase> {};

TEST_P(TalkTrade, OnlyAHypoBuysTheLighter) {
    const TradeCase& c = GetParam();
    game.state.civ = c.civ;
    game.state.medHypos = c.medHypos;
    // A held item that the sale overwrites with the Lighter and every other outcome leaves alone.
    game.state.item1 = "Rations";
    press(c.keys);
    EXPECT_EQ(talkTo("wasteopen", "man"), returned);
    const Lines shown = screen();
    // The greeting alone, or the greeting and his six lines: 1 + 6 = 7, which puts his last
    // question at index 6.
    const std::size_t head = c.civ == 1 ? 7 : 1;
    ASSERT_EQ(shown.size(), head + c.tail.size());
    EXPECT_EQ(shown[0], "   'Yes?' he asks.");
    if (c.civ == 1) {
        EXPECT_EQ(shown[6], "   'What you got?' he asks.");
    }
    EXPECT_EQ(Lines(shown.begin() + static_cast<long>(head), shown.end()), c.tail);
    EXPECT_EQ(game.state.medHypos, c.medHyposAfter);
    EXPECT_EQ(game.state.item1, c.item1After);
    EXPECT_EQ(game.state.civ, c.civAfter);
    EXPECT_EQ(console.color(), color::normal);
}

// Unlike the blockade's question, this one stays on the screen, and the outcome is written below
// it. The expected tail therefore begins with these four lines.
const Lines offer{"   'I've got a Med-Hypo,' you tell him.", "   'Deal!' he shouts.", "", "Trade or Not?"};

Lines offerThen(Lines rest) {
    Lines out = offer;
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// In the first row the screen has 7 + 4 + 4 = 15 lines and the hypo count falls from 1 to 0. In
// the last row two hypos buy nothing, because with civ 0 no offer is made.
INSTANTIATE_TEST_SUITE_P(
    Table, TalkTrade,
    ::testing::Values(
        TradeCase{1, 1, "xTt",
                  offerThen({"   You give him the hypo and he hands you a lighter.", "",
                             "You gain a Lighter.", ""}),
                  0, "Lighter", 0},
        TradeCase{1, 3, "n", offerThen({"   'No thanks,' you say. Maybe he stole it, you think."}), 3,
                  "Rations", 1},
        TradeCase{1,
                  0,
                  "",
                  {"   'Nothing,' you answer.", "   'Too bad,' he says.", "   Maybe he stole it, you think."},
                  0,
                  "Rations",
                  1},
        TradeCase{1,
                  -2,
                  "",
                  {"   'Nothing,' you answer.", "   'Too bad,' he says.", "   Maybe he stole it, you think."},
                  -2,
                  "Rations",
                  1},
        TradeCase{0,
                  2,
                  "",
                  {"   'What do you know about VizAru?' you ask.", "   'Nothin,' he replies."},
                  2,
                  "Rations",
                  0}));

TEST_F(Talk, TheWorkshopManBeforeTheLighter) {
    game.state.civ = 0;
    EXPECT_EQ(talkTo("wastemil", "man"), returned);
    EXPECT_EQ(screen().size(), 4u);
    // This talk is what marks the lighter as missed, and so opens the storekeeper's other reply
    // and the trade at the square.
    EXPECT_EQ(game.state.civ, 1);
    // Asked again before the lighter turns up, he says nothing at all.
    EXPECT_EQ(talkTo("wastemil", "man"), returned);
    EXPECT_TRUE(screen().empty());
    EXPECT_EQ(game.state.civ, 1);
}

TEST_F(Talk, TheLighterGivenBackLeadsIntoTheSecondSewer) {
    GameState& s = game.state;
    s.item1 = "Lighter";
    s.item2 = "Phone";
    s.secondaryAmmo = 4;
    // The starting values differ from the expected ones wherever the scene must write (hypos, civ,
    // alarm, item1), so an assignment left out shows up below.
    s.medHypos = 1;
    s.health = 60;
    s.civ = 0;
    s.alarm = 0;
    // One press for each of the five pages; inputLeft below confirms that none is left over.
    press("12345");
    EXPECT_EQ(talkTo("wastemil", "man"), returned);
    for (std::size_t page = 0; page < 5; ++page) {
        EXPECT_EQ(shown(page).back(), ScriptedConsole::pausePrompt) << page;
        EXPECT_EQ(shown(page)[0].find_first_not_of(' '), 3u) << page;  // a paragraph's indent
    }
    const Lines magnum = shown(3);
    ASSERT_GE(magnum.size(), 3u);
    // The last line of the page is the pause prompt, so the range stops before it.
    EXPECT_EQ(Lines(magnum.end() - 3, magnum.end() - 1), (Lines{"", "You gain a .50cal Magnum."}));
    // Page 3 is screen 4 here, because screens() also counts the prompt screen that shown() skips.
    EXPECT_EQ(console.screens().at(4).lines.at(magnum.size() - 2).spans.at(0).color, color::highlight);
    EXPECT_FALSE(console.inputLeft());
    expectFitsConsole();

    EXPECT_EQ(s.location, "sewer2a");
    EXPECT_EQ(s.primaryWeapon, "AK");
    EXPECT_EQ(s.secondaryWeapon, "Magnum");
    EXPECT_EQ(s.primaryClips, 3);
    EXPECT_EQ(s.secondaryClips, 3);
    EXPECT_EQ(s.primaryAmmo, 0);
    // Carried over from before: the scene hands out clips but leaves the loaded rounds alone, as
    // it does health and the Phone.
    EXPECT_EQ(s.secondaryAmmo, 4);
    EXPECT_EQ(s.grenades, 2);
    // Up from 1.
    EXPECT_EQ(s.medHypos, 3);
    EXPECT_EQ(s.armor, 50);
    EXPECT_EQ(s.alarm, 3);
    // The lighter is handed over, which empties the slot.
    EXPECT_EQ(s.item1, "none");
    EXPECT_EQ(s.item2, "Phone");
    EXPECT_EQ(s.health, 60);
    EXPECT_EQ(s.civ, 1);  // the rubble ahead stands
    EXPECT_EQ(s.guard, 1);
    // The weapon table waits for the next fight or inventory screen.
    EXPECT_EQ(s.primaryWeaponName, "");
    EXPECT_EQ(s.secondaryWeaponName, "");
}

}  // namespace
}  // namespace vantrell::testing
