// Breaks the game's lines at word boundaries for a screen narrower than the 80 columns they
// were written for, so that no word is cut at the window's edge.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrell {

class WordWrap {
public:
    // Lines are written for 80 columns: at that width and above nothing is ever broken.
    static constexpr int writtenWidth = 80;

    void setWidth(int columns) { width_ = columns; }
    bool active() const { return width_ > 0 && width_ < writtenWidth; }

    // `text`, as it must be written from where the cursor stands, with a line end wherever the
    // next word would not fit. A line end in `text` itself starts a new line as usual.
    std::string wrap(std::string_view text);
    // The cursor went back to the start of a line (a clear screen, a line written elsewhere).
    void atLineStart() {
        column_ = 0;
        indent_ = 0;
        inIndent_ = true;
    }

private:
    void word(std::string_view word, std::string& out);
    void breakLine(std::string& out);

    int width_ = 0;
    int column_ = 0;
    int indent_ = 0;  // of the line being written, in columns
    bool inIndent_ = true;
};

}  // namespace vantrell
