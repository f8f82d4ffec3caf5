// The one word splitter every console reads through: pieces of input in, words out.
#include "core/typed_words.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace vantrell {
namespace {

using Pieces = TypedWords::Pieces;

// Every word the pieces hold, read one at a time until the input ends.
std::vector<std::string> wordsOf(std::deque<std::string> pieces, Pieces kind) {
    TypedWords typed;
    const TypedWords::ReadMore readMore = [&](std::string& text) {
        if (pieces.empty()) return false;
        text += pieces.front();
        pieces.pop_front();
        return true;
    };
    std::vector<std::string> words;
    while (auto word = typed.nextWord(readMore, kind)) words.push_back(*word);
    return words;
}

TEST(TypedWords, SplitsAtWhiteSpaceAndJoinsOnlyWhatChunksCut) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(wordsOf({"examine door\n", "\n", " \t\r\n", "  left  \n"}, Pieces::wholeLines),
              (Words{"examine", "door", "left"}));
    EXPECT_EQ(wordsOf({"exam", "ine do", "or\nback"}, Pieces::chunks), (Words{"examine", "door", "back"}));
    EXPECT_EQ(wordsOf({"exam", "ine\n"}, Pieces::wholeLines), (Words{"exam", "ine"}));
    EXPECT_EQ(wordsOf({}, Pieces::chunks), Words{});
}

TEST(TypedWords, CutsAnEndlessWordAndDropsItsRestUnread) {
    const std::string longest(TypedWords::maxWordLength, 'a');
    const std::vector<std::string> expected{longest, "b"};
    EXPECT_EQ(wordsOf({longest + "aaa b\n"}, Pieces::wholeLines), expected);
    // From a pipe the rest may come in further pieces, all of them dropped.
    EXPECT_EQ(wordsOf({longest, "a", std::string(5000, 'a'), "aa b"}, Pieces::chunks), expected);
    EXPECT_EQ(wordsOf({longest, " b"}, Pieces::chunks), expected);
}

TEST(TypedWords, TakesKeysAsTheCharactersThatEndNoLine) {
    TypedWords typed;
    std::deque<std::string> pieces{"1\r\n", "\n r", "\nexamine door\n"};
    const TypedWords::ReadMore readMore = [&](std::string& text) {
        if (pieces.empty()) return false;
        text += pieces.front();
        pieces.pop_front();
        return true;
    };
    EXPECT_EQ(typed.nextCharacter(readMore), '1');
    EXPECT_EQ(typed.nextCharacter(readMore), ' ');
    EXPECT_EQ(typed.nextCharacter(readMore), 'r');
    EXPECT_EQ(typed.nextWord(readMore, Pieces::wholeLines), "examine");
    EXPECT_TRUE(typed.holdsWord());
    EXPECT_EQ(typed.nextWord(readMore, Pieces::wholeLines), "door");
    EXPECT_FALSE(typed.holdsWord());
    EXPECT_EQ(typed.nextCharacter(readMore), std::nullopt);
}

}  // namespace
}  // namespace vantrell
