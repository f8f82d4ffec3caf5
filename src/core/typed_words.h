// What the player typed, taken a word at a time: the rest of a line waits for the next word
// prompt. Every console splits its input here, so a word is the same word on each.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantrell {

class TypedWords {
public:
    // Adds the next piece of input to the end of `text`; false at the end of input. It borrows
    // the console's reader for one call and calls it through a pointer: a std::function would
    // be built and torn down again at every word. Made where it is passed, and never kept: a
    // lambda it was made from is gone after the call.
    class ReadMore {
    public:
        // Not explicit: a console passes its lambda as it is.
        template <typename Read>
            requires std::is_invocable_r_v<bool, Read&, std::string&>
        ReadMore(Read&& read)
            : reader_(const_cast<void*>(static_cast<const void*>(std::addressof(read)))),
              call_([](void* reader, std::string& text) -> bool {
                  return (*static_cast<std::remove_reference_t<Read>*>(reader))(text);
              }) {}
        bool operator()(std::string& text) const { return call_(reader_, text); }

    private:
        void* reader_;
        bool (*call_)(void*, std::string&);
    };
    // Whether a piece of input ends with a whole line (a terminal's, the page's editor's), or
    // may end inside a word (a file or pipe read in chunks).
    enum class Pieces { wholeLines, chunks };

    // Far longer than any word the game knows; what a word has beyond this is dropped unread.
    static constexpr std::size_t maxWordLength = 64 * 1024;

    // The next whitespace-delimited word into `word`, reading more until one is typed; false,
    // and `word` as it was, at the end of input.
    bool nextWord(std::string& word, ReadMore readMore, Pieces pieces);
    // The next character that does not end a line: a key press, as a file or pipe gives it.
    std::optional<char> nextCharacter(ReadMore readMore);
    // True while what was typed holds a word not yet taken.
    bool holdsWord() const;

    // Whether a line with no word on it answers a prompt for a line: at a terminal Enter
    // alone does; in a file or pipe blank lines are passed over, as between words.
    enum class BlankLines { answer, skip };
    // Into `line`, the rest of the line being read, if it holds a word; else the next line.
    // Taken whole, with its line end, and without the blanks around it; false, and `line` as
    // it was, at the end of input.
    bool nextLine(std::string& line, ReadMore readMore, Pieces pieces, BlankLines blank);
    // Puts words back as the rest of the line being read, for the next reads to take.
    void giveBack(std::string_view words);

private:
    // Where the first character from `from` on that is not white space lies, or the end.
    std::size_t wordStart(std::size_t from) const;
    // Where the first white space from `from` on lies, or the end.
    std::size_t wordEnd(std::size_t from) const;
    // Where the first line end from `from` on lies, or the end.
    std::size_t lineEnd(std::size_t from) const;
    std::string_view takeRestOfLine(ReadMore readMore, Pieces pieces);
    void dropRestOfWord(ReadMore readMore, Pieces pieces);
    bool readAfresh(ReadMore readMore);
    // Only once the taken part is long, so that a long script is not moved down at every word.
    void dropTaken() {
        if (pos_ == text_.size() || pos_ >= 4096) dropAllTaken();
    }
    void dropAllTaken();

    std::string text_;
    std::size_t pos_ = 0;  // where the untaken part begins
};

}  // namespace vantrell
