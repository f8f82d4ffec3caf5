#include "core/typed_words.h"

#include <algorithm>

#include "core/white_space.h"

namespace vantrell {

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

bool holdsAWord(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return !isSpace(c); });
}

std::string withoutOuterBlanks(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::optional<std::string> TypedWords::nextWord(const ReadMore& readMore, Pieces pieces) {
    dropTaken();
    if (!skipBlanks(readMore)) return std::nullopt;
    std::size_t end = pos_;
    for (;;) {
        while (end < text_.size() && !isSpace(text_[end])) ++end;
        if (end < text_.size() || end - pos_ > maxWordLength || pieces == Pieces::wholeLines ||
            !readMore(text_))
            break;
    }
    const std::size_t length = end - pos_;
    std::string word = text_.substr(pos_, std::min(length, maxWordLength));
    pos_ = end;
    if (length > maxWordLength) dropRestOfWord(readMore, pieces);
    return word;
}

std::optional<char> TypedWords::nextCharacter(const ReadMore& readMore) {
    dropTaken();
    for (;;) {
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (!isLineEnd(c)) return c;
        }
        if (!readAfresh(readMore)) return std::nullopt;
    }
}

bool TypedWords::holdsWord() const {
    return std::any_of(text_.begin() + static_cast<std::ptrdiff_t>(pos_), text_.end(),
                       [](char c) { return !isSpace(c); });
}

std::optional<std::string> TypedWords::nextLine(const ReadMore& readMore, Pieces pieces, BlankLines blank) {
    dropTaken();
    std::string line = takeRestOfLine(readMore, pieces);
    while (!holdsAWord(line)) {
        if (pos_ == text_.size() && !readAfresh(readMore)) return std::nullopt;
        line = takeRestOfLine(readMore, pieces);
        if (blank == BlankLines::answer) break;
    }
    return withoutOuterBlanks(line);
}

void TypedWords::giveBack(std::string_view words) { text_.insert(pos_, std::string(words) + '\n'); }

// Up to the line end, which is taken too; a line longer than any word is cut there as well.
std::string TypedWords::takeRestOfLine(const ReadMore& readMore, Pieces pieces) {
    std::size_t end = pos_;
    for (;;) {
        while (end < text_.size() && !isLineEnd(text_[end])) ++end;
        if (end < text_.size() || end - pos_ > maxWordLength || pieces == Pieces::wholeLines || !readMore(text_))
            break;
    }
    std::string rest = text_.substr(pos_, std::min(end - pos_, maxWordLength));
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return rest;
}

// Blanks and line ends are dropped as they are read, so that no number of them fills memory.
bool TypedWords::skipBlanks(const ReadMore& readMore) {
    for (;;) {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
        if (pos_ < text_.size()) return true;
        if (!readAfresh(readMore)) return false;
    }
}

void TypedWords::dropRestOfWord(const ReadMore& readMore, Pieces pieces) {
    while (pos_ == text_.size()) {
        if (pieces == Pieces::wholeLines || !readAfresh(readMore)) return;
        while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
    }
}

// Everything read so far is taken: what comes next starts the text anew.
bool TypedWords::readAfresh(const ReadMore& readMore) {
    text_.clear();
    pos_ = 0;
    return readMore(text_);
}

// Only once the taken part is long, so that a long script is not moved down at every word.
void TypedWords::dropTaken() {
    if (pos_ < text_.size() && pos_ < 4096) return;
    text_.erase(0, pos_);
    pos_ = 0;
}

}  // namespace vantrell
