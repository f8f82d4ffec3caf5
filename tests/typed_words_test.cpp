// The one word splitter every console reads through: pieces of input in, words out.
#include "core/typed_words.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace vantrell {
namespace {

using Pieces = TypedWords::Pieces;
using Blank = TypedWords::BlankLines;

// A read's result as the tests compare it: nothing at the end of input.
std::optional<std::string> wordOf(TypedWords& typed, TypedWords::ReadMore readMore, Pieces kind) {
    std::string word = "unread";
    if (!typed.nextWord(word, readMore, kind)) return std::nullopt;
    return word;
}

std::optional<std::string> lineOf(TypedWords& typed, TypedWords::ReadMore readMore, Pieces kind,
                                  Blank blank) {
    std::string line = "unread";
    if (!typed.nextLine(line, readMore, kind, blank)) return std::nullopt;
    return line;
}

// Every word the pieces hold, read one at a time until the input ends.
std::vector<std::string> wordsOf(std::deque<std::string> pieces, Pieces kind) {
    TypedWords typed;
    const auto readMore = [&](std::string& text) {
        if (pieces.empty()) return false;
        text += pieces.front();
        pieces.pop_front();
        return true;
    };
    std::vector<std::string> words;
    while (auto word = wordOf(typed, readMore, kind)) words.push_back(*word);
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
    const auto readMore = [&](std::string& text) {
        if (pieces.empty()) return false;
        text += pieces.front();
        pieces.pop_front();
        return true;
    };
    EXPECT_EQ(typed.nextCharacter(readMore), '1');
    EXPECT_EQ(typed.nextCharacter(readMore), ' ');
    EXPECT_EQ(typed.nextCharacter(readMore), 'r');
    EXPECT_EQ(wordOf(typed, readMore, Pieces::wholeLines), "examine");
    EXPECT_TRUE(typed.holdsWord());
    EXPECT_EQ(wordOf(typed, readMore, Pieces::wholeLines), "door");
    EXPECT_FALSE(typed.holdsWord());
    EXPECT_EQ(typed.nextCharacter(readMore), std::nullopt);
}

// Pieces handed out one read at a time, as a console's reads give them.
struct Reads {
    std::deque<std::string> pieces;
    auto readMore() {
        return [this](std::string& text) {
            if (pieces.empty()) return false;
            text += pieces.front();
            pieces.pop_front();
            return true;
        };
    }
};

TEST(TypedWords, ALineIsTheRestOfTheLineBeingReadOrElseTheNext) {
    Reads reads{{"examine alarm  shut-off \n", "talk\n", "  to the man\r\n", "x\n", "\n", "y\n"}};
    TypedWords typed;
    const auto readMore = reads.readMore();
    EXPECT_EQ(wordOf(typed, readMore, Pieces::wholeLines), "examine");
    EXPECT_EQ(lineOf(typed, readMore, Pieces::wholeLines, Blank::answer), "alarm  shut-off");
    EXPECT_EQ(wordOf(typed, readMore, Pieces::wholeLines), "talk");
    // Nothing is left of the command's line: the next line answers, blanks around it dropped.
    EXPECT_EQ(lineOf(typed, readMore, Pieces::wholeLines, Blank::answer), "to the man");
    EXPECT_EQ(wordOf(typed, readMore, Pieces::wholeLines), "x");
    // Enter alone answers at a terminal...
    EXPECT_EQ(lineOf(typed, readMore, Pieces::wholeLines, Blank::answer), "");
    EXPECT_EQ(lineOf(typed, readMore, Pieces::wholeLines, Blank::answer), "y");
    EXPECT_EQ(lineOf(typed, readMore, Pieces::wholeLines, Blank::answer), std::nullopt);

    // ...and is passed over in a pipe, whose reads may cut a line anywhere.
    Reads piped{{"x\n\n  \n do", "or fo", "rward\nback"}};
    TypedWords stream;
    const auto readPipe = piped.readMore();
    EXPECT_EQ(wordOf(stream, readPipe, Pieces::chunks), "x");
    EXPECT_EQ(lineOf(stream, readPipe, Pieces::chunks, Blank::skip), "door forward");
    EXPECT_EQ(lineOf(stream, readPipe, Pieces::chunks, Blank::skip), "back");
}

// A file written on another system ends its lines in CR LF: one line end, not two.
TEST(TypedWords, ACrLfEndsOneLine) {
    Reads reads{{"alarm\r\n", "door\r\n"}};
    TypedWords typed;
    const auto readMore = reads.readMore();
    EXPECT_EQ(lineOf(typed, readMore, Pieces::wholeLines, Blank::answer), "alarm");
    EXPECT_EQ(lineOf(typed, readMore, Pieces::wholeLines, Blank::answer), "door");
}

// Before the lines already read after it, as a pipe's read holds them.
TEST(TypedWords, WordsGivenBackAreReadNextAsTheRestOfTheLine) {
    Reads reads{{"examine door forward\nleft\n"}};
    TypedWords typed;
    const auto readMore = reads.readMore();
    EXPECT_EQ(wordOf(typed, readMore, Pieces::chunks), "examine");
    EXPECT_EQ(lineOf(typed, readMore, Pieces::chunks, Blank::skip), "door forward");
    typed.giveBack("forward");
    EXPECT_TRUE(typed.holdsWord());
    EXPECT_EQ(wordOf(typed, readMore, Pieces::chunks), "forward");
    EXPECT_EQ(wordOf(typed, readMore, Pieces::chunks), "left");
}

}  // namespace
}  // namespace vantrell
