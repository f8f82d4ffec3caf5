#include "core/word_wrap.h"

#include <algorithm>

#include "core/utf8.h"

namespace vantrell {

namespace {

// Columns a piece of text takes: one for each character, as every character the game writes
// is one cell wide.
int columns(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (!isContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

// The three blanks that open a paragraph are not repeated on its following lines; a deeper
// indent (a menu, a list) is, so that what stands in a column stays in it.
constexpr int paragraphIndent = 3;

}  // namespace

void WordWrap::breakLine(std::string& out) {
    out += '\n';
    const int carried = indent_ > paragraphIndent && indent_ < width_ / 2 ? indent_ : 0;
    out.append(static_cast<std::size_t>(carried), ' ');
    column_ = carried;
}

void WordWrap::word(std::string_view word, std::string& out) {
    int width = columns(word);
    if (column_ > indent_ && column_ + width > width_) {
        while (!out.empty() && out.back() == ' ') out.pop_back();  // no blanks left at the edge
        breakLine(out);
    }
    // A word wider than the whole window can only be cut.
    while (column_ + width > width_) {
        std::size_t fits = 0;
        for (int used = 0; fits < word.size() && used < width_ - column_; ++used)
            fits += utf8Length(static_cast<unsigned char>(word[fits]));
        out += word.substr(0, fits);
        word.remove_prefix(std::min(fits, word.size()));
        width = columns(word);
        out += '\n';
        column_ = 0;
    }
    out += word;
    column_ += width;
}

std::string WordWrap::wrap(std::string_view text) {
    if (!active()) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            out += c;
            atLineStart();
            ++i;
        } else if (c == ' ') {
            if (inIndent_) ++indent_;
            // Blanks past the edge are dropped: the next word, if any, breaks the line.
            if (column_ < width_) {
                out += c;
                ++column_;
            }
            ++i;
        } else {
            inIndent_ = false;
            std::size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
            word(text.substr(i, end - i), out);
            i = end;
        }
    }
    return out;
}

}  // namespace vantrell
