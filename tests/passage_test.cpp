// The passage checks: what the compiler accepts as fixed text and what it refuses. Each
// verdict is reached while this file compiles, so a checker that lets a fault through, or
// refuses a text the game shows, breaks the build.
#include "core/passage.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

#include "scripted_console.h"

namespace vantrell::testing {
namespace {

// Whether the lines pass as a passage of the layout: a refused passage is no constant.
template <Layout layout, LineLiteral... lines>
constexpr bool accepted = requires {
    typename std::integral_constant<
        bool, (checkPassage(std::array<std::string_view, sizeof...(lines)>{lines.view()...}, layout), true)>;
};

constexpr LineLiteral width79 =
    "   seventy-nine columns, no more and no fewer, fill this line to the very edge.";
constexpr LineLiteral width80 =
    "   eighty columns are one too many: this line would wrap at the edge of a consol";
static_assert(width79.view().size() == 79 && width80.view().size() == 80);

// Prose: paragraphs opened with three spaces, continued flush left.
static_assert(accepted<Layout::prose, "   A paragraph opens.", "It goes on.", "   Another opens.">);
static_assert(accepted<Layout::prose, width79>);
static_assert(!accepted<Layout::prose, width80>);
static_assert(!accepted<Layout::prose, "It does not open a paragraph.">);
static_assert(!accepted<Layout::prose, "  Two spaces open nothing.">);
static_assert(!accepted<Layout::prose, "   Four", "    spaces neither.">);
static_assert(!accepted<Layout::prose, "   A blank line", "", "   in prose.">);
static_assert(!accepted<Layout::prose, "   A line that ends in a blank. ">);
static_assert(!accepted<Layout::prose, "   ">);

// Continued prose may open with whatever goes on from the text before it.
static_assert(accepted<Layout::continued, " A bum staggers", "out of the rubble.">);
static_assert(accepted<Layout::continued, "room! and more", "   A new paragraph.">);
static_assert(!accepted<Layout::continued, "", "after a blank.">);
static_assert(!accepted<Layout::continued, "go on", "  with a bad indent.">);

// As written: headings, menus and centred lines, with blank lines only between others.
static_assert(accepted<Layout::asWritten, "Command List", "============">);
static_assert(accepted<Layout::asWritten, "                                 GAME OVER">);
static_assert(accepted<Layout::asWritten, "1. Fire", "", "2. Reload">);
static_assert(!accepted<Layout::asWritten, "A trailing blank line", "">);
static_assert(!accepted<Layout::asWritten, "", "A leading blank line">);
static_assert(!accepted<Layout::asWritten, "A control \x1b[2J sequence">);
static_assert(!accepted<Layout::asWritten, "A tab\tor a DEL\x7f">);
static_assert(accepted<Layout::asWritten, "A block \xE2\x96\x88 and any byte above 0x7f">);
static_assert(!accepted<Layout::asWritten, "Trailing spaces  ">);
static_assert(!accepted<Layout::asWritten, width80>);


// A fixed line in a call is checked as a line of a passage; a string put together in play
// is no fixed line.
template <LineLiteral line>
constexpr bool fixedLineAccepted = requires { typename std::integral_constant<bool, (FixedLine(line.text), true)>; };
static_assert(fixedLineAccepted<"You gain a Key.">);
static_assert(fixedLineAccepted<width79>);
static_assert(!fixedLineAccepted<width80>);
static_assert(!fixedLineAccepted<"You gain a Key. ">);
static_assert(!fixedLineAccepted<"">);
static_assert(!std::is_convertible_v<std::string, FixedLine>);

// A passage counts its own lines and writes them in order, each a line of its own.
TEST(Passage, CountsItsLinesAndWritesEachOnItsOwnLine) {
    static constexpr Passage passage({"   One.", "Two.", "   Three."});
    static_assert(passage.size() == 3);
    ScriptedConsole console;
    console.writeText("before ");
    writeLines(console, passage);
    EXPECT_EQ(console.screenTexts(), (std::vector<std::string>{"before    One.", "Two.", "   Three."}));
}

}  // namespace
}  // namespace vantrell::testing
