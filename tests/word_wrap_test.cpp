// Lines broken at word boundaries for a window narrower than 80 columns.
#include "core/word_wrap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace vantrell {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string wrapped(int width, std::initializer_list<std::string_view> pieces) {
    WordWrap wrap;
    wrap.setWidth(width);
    std::string out;
    for (std::string_view piece : pieces) out += wrap.wrap(piece);
    return out;
}

TEST(WordWrap, LeavesEveryLineAsItIsAtEightyColumnsAndMore) {
    const std::string line(79, 'x');
    for (int width : {80, 132, 0}) EXPECT_EQ(wrapped(width, {line + " yy\n"}), line + " yy\n");
}

TEST(WordWrap, BreaksBetweenWordsAndNeverInsideOne) {
    const std::string text =
        "   You are in a security station. The chairs stand empty and nobody is on\n"
        "duty; at the back of the room a bank of computers and monitors flickers with\n";
    for (int width : {20, 41, 60, 79}) {
        SCOPED_TRACE(width);
        const std::string out = wrapped(width, {text});
        std::string joined;
        for (const std::string& line : linesOf(out)) {
            EXPECT_LE(static_cast<int>(line.size()), width) << line;
            if (!joined.empty()) joined += ' ';
            joined += line;
        }
        // Every word survives whole, in order: only blanks became line ends.
        std::istringstream a(text), b(joined);
        std::vector<std::string> wordsIn, wordsOut;
        for (std::string w; a >> w;) wordsIn.push_back(w);
        for (std::string w; b >> w;) wordsOut.push_back(w);
        EXPECT_EQ(wordsOut, wordsIn);
    }
}

TEST(WordWrap, KeepsAMenusIndentButNotAParagraphsOnTheLinesThatFollow) {
    EXPECT_EQ(wrapped(12, {"   one two three\n"}), "   one two\nthree\n");
    EXPECT_EQ(wrapped(16, {"     1. New Game Now\n"}), "     1. New Game\n     Now\n");
}

TEST(WordWrap, FollowsTheColumnAcrossPiecesOfOneLine) {
    // A prompt, then the typed word, then the reply on a line of its own.
    EXPECT_EQ(wrapped(12, {"Command: ", "location", "\n", "ab cd\n"}), "Command: \nlocation\nab cd\n");
}

TEST(WordWrap, DropsBlanksPastTheEdgeWithoutAnEmptyLine) {
    EXPECT_EQ(wrapped(10, {"     0.1          \n", "next\n"}), "     0.1  \nnext\n");
    // Across pieces the blanks already written stay, unseen at the line's end.
    EXPECT_EQ(wrapped(10, {"abc       ", "def\n"}), "abc       \ndef\n");
}

TEST(WordWrap, CutsOnlyAWordWiderThanTheWindow) {
    EXPECT_EQ(wrapped(4, {"abcdefghij k\n"}), "abcd\nefgh\nij k\n");
    // Multi-byte characters count as one column each.
    EXPECT_EQ(wrapped(3, {"\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\n"}),
              "\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\n\xe2\x96\x88\n");
}

}  // namespace
}  // namespace vantrell
