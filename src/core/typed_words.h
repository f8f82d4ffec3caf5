// What the player typed, taken a word at a time: the rest of a line waits for the next word
// prompt. Every console splits its input here, so a word is the same word on each.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

class TypedWords {
public:
    // Adds the next piece of input to the end of `text`; false at the end of input.
    using ReadMore = std::function<bool(std::string& text)>;
    // Whether a piece of input ends with a whole line (a terminal's, the page's editor's), or
    // may end inside a word (a file or pipe read in chunks).
    enum class Pieces { wholeLines, chunks };

    // Far longer than any word the game knows; what a word has beyond this is dropped unread.
    static constexpr std::size_t maxWordLength = 64 * 1024;

    // The next whitespace-delimited word, reading more until one is typed; nothing at the end
    // of input.
    std::optional<std::string> nextWord(const ReadMore& readMore, Pieces pieces);
    // The next character that does not end a line: a key press, as a file or pipe gives it.
    std::optional<char> nextCharacter(const ReadMore& readMore);
    // True while what was typed holds a word not yet taken.
    bool holdsWord() const;

    // Whether a line with no word on it answers a prompt for a line: at a terminal Enter
    // alone does; in a file or pipe blank lines are passed over, as between words.
    enum class BlankLines { answer, skip };
    // The rest of the line being read, if it holds a word; else the next line. Taken whole,
    // with its line end, and without the blanks around it; nothing at the end of input.
    std::optional<std::string> nextLine(const ReadMore& readMore, Pieces pieces, BlankLines blank);
    // Puts words back as the rest of the line being read, for the next reads to take.
    void giveBack(std::string_view words);

private:
    bool skipBlanks(const ReadMore& readMore);
    std::string takeRestOfLine(const ReadMore& readMore, Pieces pieces);
    void dropRestOfWord(const ReadMore& readMore, Pieces pieces);
    bool readAfresh(const ReadMore& readMore);
    void dropTaken();

    std::string text_;
    std::size_t pos_ = 0;  // where the untaken part begins
};

}  // namespace vantrell
