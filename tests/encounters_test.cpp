// The rats of the sewers and the closing scene: what stands on the screen, the pauses,
// and which fights start.
#include "world/encounters.h"

#include <algorithm>

#include "game_fixture.h"
#include "scenes/scenes.h"
#include "world/locations.h"

namespace vantrell::testing {
namespace {

const std::string ratLine = "A mutant rat runs out of the shadows.";
const std::string attacked = "You are attacked by a mutant rat.";
const std::string prompt{ScriptedConsole::pausePrompt};

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

std::vector<std::string> plus(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class Encounters : public GameFixture {
protected:
    // The description on the screen, as the move leaves it before the event.
    std::vector<std::string> arriveAt(const std::string& key) {
        game.state.location = key;
        describeLocation(game);
        return screen();
    }

    // Keys that win a rat fight at once with a grenade (the rat never answers a killing
    // blow), then take the victory's pause.
    static constexpr std::string_view grenadeWin = "42x";

    // Plays the ambush to the player's death and counts the fights that started.
    int fightsBeforeDeathInAmbush(int health, int grenades) {
        game.state.health = health;
        game.state.grenades = grenades;
        arriveAt("deadend2");
        press("x");
        for (int i = 0; i < grenades; ++i) press(grenadeWin);
        press(std::string(40, '5'));  // examine the rat until it lands a blow
        press("x");
        EXPECT_EQ(play([&] { ratAmbush(game); }), gameEnded);
        const std::string transcript = console.transcript();
        EXPECT_EQ(count(transcript, "You have been killed."), 1);
        EXPECT_EQ(count(transcript, "GAME OVER"), 1);
        return count(transcript, attacked);
    }
};

TEST_F(Encounters, ARatRunsOutUnderTheDescriptionAndThePlaceIsDescribedAgainAfter) {
    game.state.grenades = 1;
    const auto description = arriveAt("deadend1");
    press("x");
    press(grenadeWin);
    EXPECT_EQ(play([&] { ratEncounter(game); }), returned);
    const auto& screens = console.screens();
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(screens[1].texts(), plus(description, {ratLine, prompt}));
    EXPECT_TRUE(screens[1].pausedAtEnd);
    EXPECT_EQ(screen(), description);
    EXPECT_EQ(game.state.location, "deadend1");
}

// The screech is heard as the rats come, under the description, and not in it: once they
// are dead the place is described without it.
TEST_F(Encounters, TheAmbushWaitsForAKeyUnderTheScreech) {
    game.state.grenades = 3;
    const auto description = arriveAt("deadend2");
    for (const std::string& line : description) EXPECT_EQ(line.find("screech"), std::string::npos) << line;
    press("x");
    for (int i = 0; i < 3; ++i) press(grenadeWin);
    EXPECT_EQ(play([&] { ratAmbush(game); }), returned);
    EXPECT_EQ(console.screens().at(1).texts(), plus(description, {"You hear a screech.", prompt}));
    EXPECT_EQ(screen(), description) << "described again, the rats dead, without the screech";
    EXPECT_EQ(game.state.location, "deadend2");
}

TEST_F(Encounters, ARatEncounterIsOneFightAgainstAMutantRat) {
    game.state.grenades = 1;
    arriveAt("sewerpatha");
    press("x");
    press(grenadeWin);
    EXPECT_EQ(play([&] { ratEncounter(game); }), returned);
    EXPECT_EQ(count(console.transcript(), attacked), 1);
    // Nothing stands between the pause and the fight's own screen.
    const auto& screens = console.screens();
    auto fightScreen =
        std::find_if(screens.begin() + 2, screens.end(), [](const auto& s) { return !s.lines.empty(); });
    ASSERT_NE(fightScreen, screens.end());
    EXPECT_EQ(fightScreen->texts().at(0), attacked);
}

TEST_F(Encounters, ALostRatFightEndsTheGame) {
    game.state.health = 0;
    arriveAt("deadend1");
    press("xx");
    EXPECT_EQ(play([&] { ratEncounter(game); }), gameEnded);
    EXPECT_EQ(count(console.transcript(), "GAME OVER"), 1);
}

TEST_F(Encounters, TheAmbushIsThreeFightsOneAfterAnother) {
    game.state.grenades = 3;
    arriveAt("deadend2");
    press("x");
    for (int i = 0; i < 3; ++i) press(grenadeWin);
    EXPECT_EQ(play([&] { ratAmbush(game); }), returned);
    EXPECT_EQ(count(console.transcript(), attacked), 3);
    EXPECT_EQ(game.state.grenades, 0);
}

TEST_F(Encounters, ALossInTheFirstFightOfTheAmbushStartsNoOther) {
    EXPECT_EQ(fightsBeforeDeathInAmbush(0, 0), 1);
}

TEST_F(Encounters, ALossInTheSecondFightOfTheAmbushNeverStartsTheThird) {
    // One grenade wins the first fight; at 1 health the rat's first hit in the second kills.
    EXPECT_EQ(fightsBeforeDeathInAmbush(1, 1), 2);
}

TEST_F(Encounters, TheClosingSceneIsTwoPagesOfParagraphsEachClosedByAKey) {
    console.setColor(color::normal);
    press("xx");
    EXPECT_EQ(play([&] { massacreScene(game); }), returned);
    const auto& screens = console.screens();
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_TRUE(screen().empty());

    struct Page {
        int lines;
        int paragraphs;
    };
    const Page pages[] = {{19, 11}, {11, 3}};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const ScriptedConsole::Screen& page = screens[static_cast<std::size_t>(p)];
        EXPECT_TRUE(page.pausedAtEnd);
        std::vector<std::string> texts = page.texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), prompt);
        texts.pop_back();
        ASSERT_EQ(static_cast<int>(texts.size()), pages[p].lines);

        int paragraphs = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string& line = texts[i];
            SCOPED_TRACE('"' + line + '"');
            EXPECT_LE(line.size(), 79u);
            EXPECT_EQ(line.find('\t'), std::string::npos);
            EXPECT_TRUE(page.lines[i].ended);
            for (const auto& span : page.lines[i].spans) EXPECT_EQ(span.color, color::normal);
            const bool opensParagraph = line.starts_with("   ");
            if (opensParagraph) {
                ++paragraphs;
                EXPECT_NE(line[3], ' ');
            } else {
                EXPECT_FALSE(line.starts_with(" "));
            }
            if (i == 0) {
                EXPECT_TRUE(opensParagraph);
            }
            // Every spoken line is a paragraph of its own.
            if (line.starts_with("   '") && i + 1 < texts.size()) {
                EXPECT_TRUE(texts[i + 1].starts_with("   ")) << "speech runs on into the next line";
            }
        }
        EXPECT_EQ(paragraphs, pages[p].paragraphs);
    }
    const std::string transcript = console.transcript();
    for (const char* name : {"Forgiven", "Mathias", "VizAru", "Porter"})
        EXPECT_NE(transcript.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace vantrell::testing
