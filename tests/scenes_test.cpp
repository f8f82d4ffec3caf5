// Every screen of every story scene: its lines, widths, indents, colours and the waits between.
#include "scenes/scenes.h"

#include <optional>

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

// A run of lines on a screen: blank lines, our own prose, or one line quoted exactly.
struct Run {
    // Chooses the check in expectShape: blank lines must be empty, prose is tested for its layout
    // but not its words, and exact must match the text.
    enum Kind { blank, prose, exact } kind;
    int count = 1;
    Attribute color = color::normal;
    // Read only for an exact run. It is a view and owns nothing, so it must point at text that
    // outlives the run, such as a literal.
    std::string_view text = {};
};
constexpr Run blanks(int count) { return {Run::blank, count}; }
// The count may span several paragraphs, but the first line must open one, so prose that continues
// a paragraph cannot start a run.
constexpr Run prose(int count, Attribute c = color::normal) { return {Run::prose, count, c}; }
constexpr Run line(std::string_view text, Attribute c = color::normal) { return {Run::exact, 1, c, text}; }

struct ScreenShape {
    // An empty list with no pause and no prompt describes a cleared screen without lines.
    std::vector<Run> runs;
    std::optional<Attribute> pause = std::nullopt;  // the ordinary pause ends the screen, in this colour
    bool quietPrompt = false;  // or a dim ". . ." left open on the last line, before any key
};

struct SceneCase {
    const char* name;
    void (*scene)(Game&);
    const char* keys;  // exactly the keys the scene waits for
    Outcome outcome;
    std::vector<ScreenShape> screens;  // every page from the first, the clean one left behind included
};

// GoogleTest finds this by the argument's namespace and prints the name for a failed case; without
// it the case would be dumped as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// Walks the screen once with i as the next unread line: first the runs, then the pause, then the
// quiet prompt. A failed ASSERT leaves only this function, so the caller still goes on to the
// later screens.
void expectShape(const ScriptedConsole::Screen& screen, const ScreenShape& shape) {
    const auto& lines = screen.lines;
    std::size_t i = 0;
    for (const Run& run : shape.runs) {
        for (int k = 0; k < run.count; ++k, ++i) {
            // Must stop here, since reading lines[i] past the end would be undefined.
            ASSERT_LT(i, lines.size()) << "screen too short";
            const std::string text = lines[i].text();
            SCOPED_TRACE("line " + std::to_string(i) + ": '" + text + "'");
            EXPECT_TRUE(lines[i].ended);
            EXPECT_LE(text.size(), 79u);
            // A line without spans passes whatever the colour, which suits blank lines.
            for (const auto& span : lines[i].spans) EXPECT_EQ(span.color, run.color);
            if (run.kind == Run::blank) {
                EXPECT_EQ(text, "");
            } else if (run.kind == Run::exact) {
                EXPECT_EQ(text, run.text);
            } else {
                // The indent must be three spaces or none. With two, nothing is cut off and the
                // body starts with a space; with four, three are cut and one remains. Both fail
                // below.
                const bool opensParagraph = text.starts_with("   ");
                if (k == 0) {
                    EXPECT_TRUE(opensParagraph) << "prose starts with a paragraph";
                }
                const std::string_view body = std::string_view(text).substr(opensParagraph ? 3 : 0);
                // Guards front(), which may not be called on an empty view.
                ASSERT_FALSE(body.empty());
                EXPECT_NE(body.front(), ' ');
                EXPECT_NE(text.back(), ' ');
            }
        }
    }
    if (shape.pause) {
        ASSERT_LT(i, lines.size()) << "no pause";
        EXPECT_EQ(lines[i].text(), ScriptedConsole::pausePrompt);
        EXPECT_EQ(lines[i].spans.at(0).color, *shape.pause);
        ++i;
    }
    if (shape.quietPrompt) {
        ASSERT_LT(i, lines.size()) << "no quiet prompt";
        EXPECT_EQ(lines[i].text(), std::string(38, ' ') + ". . .");
        // The line stays open because the scene waits right behind the dots.
        EXPECT_FALSE(lines[i].ended);
        EXPECT_EQ(lines[i].spans.at(0).color, color::vision);
        ++i;
    }
    // Checked in both directions, so a pause the shape does not mention fails too.
    EXPECT_EQ(screen.pausedAtEnd, shape.pause.has_value());
    EXPECT_EQ(lines.size(), i) << "more lines than expected";
}

class SceneScreens : public GameFixture, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneScreens, KeepTheirShape) {
    const SceneCase& c = GetParam();
    // Sets a known colour first, so the check after the scene shows that it put the colour back.
    console.setColor(color::normal);
    press(c.keys);
    EXPECT_EQ(play([&] { c.scene(game); }), c.outcome);
    EXPECT_FALSE(console.inputLeft()) << "the scene waited for fewer keys";
    EXPECT_EQ(console.color(), color::normal);

    const auto& screens = console.screens();
    // Stops before the loop, which indexes both lists by the same number.
    ASSERT_EQ(screens.size(), c.screens.size());
    for (std::size_t s = 0; s < c.screens.size(); ++s) {
        SCOPED_TRACE("screen " + std::to_string(s));
        expectShape(screens[s], c.screens[s]);
    }
}

constexpr std::string_view name = "                                      Edward.....";
ScreenShape nameIn(Attribute shade) {
    return {.runs = {blanks(11), line(name, shade), blanks(11)}, .quietPrompt = true};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllScenes, SceneScreens, ::testing::Values(
    SceneCase{"OpeningStay", openingScene, "s ", gameEnded, {
        {},
        {{prose(8), blanks(1), line("Run or Stay?")}},
        {{prose(6), blanks(1), line("                                 GAME OVER", color::highlight), blanks(1)}, color::normal},
        {}}},
    SceneCase{"OpeningRun", openingScene, "r ", returned, {
        {},
        {{prose(8), blanks(1), line("Run or Stay?")}},
        {{prose(5)}, color::normal},
        {}}},
    SceneCase{"Escape", escapeScene, "ab", returned, {
        {{prose(6)}, color::normal},
        {{blanks(5), prose(10, color::highlight), blanks(1)}, color::highlight},
        {}}},
    SceneCase{"Capture", captureScene, "ab", returned, {
        {{prose(21), blanks(1)}, color::normal},
        {{prose(11), blanks(1)}, color::normal},
        {}}},
    SceneCase{"Sage", sageScene, "ab", returned, {
        {{prose(18), blanks(1)}, color::normal},
        {{prose(18), blanks(1)}, color::normal},
        {}}},
    SceneCase{"Dream", dreamScene, "abcdef", returned, {
        nameIn(color::vision), nameIn(color::voice), nameIn(color::brightGreen), nameIn(color::brightCyan),
        {.runs = {blanks(11), line("Edward? Can you hear me....", color::voice), blanks(11)}, .quietPrompt = true},
        {{line("The vague face of a woman appears.", color::vision), blanks(1),
          line("Edward! Answer me, please.....", color::voice), blanks(1),
          line("Only to disappear again.", color::vision), blanks(2)}, color::normal},
        {}}},
    SceneCase{"Wake", wakeScene, "ab", returned, {
        {{prose(20)}, color::normal},
        {{prose(20)}, color::normal},
        {}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

using DreamScene = GameFixture;

// Five pages end in a quiet prompt. The special key and the four characters of "R5 Q", space
// included, pass one page apiece, which leaves the z for the last page.
TEST_F(DreamScene, AnyFiveKeysCarryItToItsLastPage) {
    console.pressSpecialKey();
    press("R5 Q");
    press("z");  // the ordinary pause
    EXPECT_EQ(play([&] { dreamScene(game); }), returned);
    EXPECT_FALSE(console.inputLeft());
}

}  // namespace
}  // namespace vantrell::testing
