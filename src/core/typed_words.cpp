#include "core/typed_words.h"

#include <algorithm>

#include "core/white_space.h"

namespace vantrell {

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

std::string_view withoutOuterBlanks(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool TypedWords::nextWord(std::string& word, ReadMore readMore, Pieces pieces) {
    dropTaken();
    // Blanks and line ends are dropped as they are read, so that no number of them fills memory.
    while ((pos_ = wordStart(pos_)) == text_.size())
        if (!readAfresh(readMore)) return false;
    std::size_t end = pos_;
    for (;;) {
        end = wordEnd(end);
        if (end < text_.size() || end - pos_ > maxWordLength || pieces == Pieces::wholeLines ||
            !readMore(text_))
            break;
    }
    const std::size_t length = end - pos_;
    word.assign(text_.data() + pos_, std::min(length, maxWordLength));
    pos_ = end;
    if (length > maxWordLength) dropRestOfWord(readMore, pieces);
    return true;
}

std::optional<char> TypedWords::nextCharacter(ReadMore readMore) {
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

// The line is looked at where it lies in the text, and copied once; without its blanks, a
// line that is empty holds no word.
bool TypedWords::nextLine(std::string& line, ReadMore readMore, Pieces pieces, BlankLines blank) {
    dropTaken();
    std::string_view rest = withoutOuterBlanks(takeRestOfLine(readMore, pieces));
    while (rest.empty()) {
        if (pos_ == text_.size() && !readAfresh(readMore)) return false;
        rest = withoutOuterBlanks(takeRestOfLine(readMore, pieces));
        if (blank == BlankLines::answer) break;
    }
    line.assign(rest);
    return true;
}

void TypedWords::giveBack(std::string_view words) { text_.insert(pos_, std::string(words) + '\n'); }

// Up to the line end, which is taken too; a line longer than any word is cut there as well.
// The view is of the text itself, good until the next read.
std::string_view TypedWords::takeRestOfLine(ReadMore readMore, Pieces pieces) {
    std::size_t end = pos_;
    for (;;) {
        end = lineEnd(end);
        if (end < text_.size() || end - pos_ > maxWordLength || pieces == Pieces::wholeLines ||
            !readMore(text_))
            break;
    }
    const std::string_view rest = std::string_view(text_).substr(pos_, std::min(end - pos_, maxWordLength));
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return rest;
}

void TypedWords::dropRestOfWord(ReadMore readMore, Pieces pieces) {
    while (pos_ == text_.size()) {
        if (pieces == Pieces::wholeLines || !readAfresh(readMore)) return;
        while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
    }
}

std::size_t TypedWords::wordStart(std::size_t from) const {
    const std::string_view text = text_;
    while (from < text.size() && isSpace(text[from])) ++from;
    return from;
}

std::size_t TypedWords::wordEnd(std::size_t from) const {
    const std::string_view text = text_;
    while (from < text.size() && !isSpace(text[from])) ++from;
    return from;
}

std::size_t TypedWords::lineEnd(std::size_t from) const {
    const std::string_view text = text_;
    while (from < text.size() && !isLineEnd(text[from])) ++from;
    return from;
}

// Everything read so far is taken: what comes next starts the text anew.
bool TypedWords::readAfresh(ReadMore readMore) {
    text_.clear();
    pos_ = 0;
    return readMore(text_);
}

void TypedWords::dropAllTaken() {
    text_.erase(0, pos_);
    pos_ = 0;
}

}  // namespace vantrell
