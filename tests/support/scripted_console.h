// A console for tests: typed lines and key presses are queued separately, as a player
// makes them, and everything written is recorded screen by screen with its colours.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/typed_words.h"

namespace vantrell {

class ScriptedConsole final : public Console {
public:
    struct Span {
        Attribute color;
        std::string text;
    };
    struct Line {
        std::vector<Span> spans;
        bool ended = false;  // false for the unfinished last line (a prompt)
        std::string text() const;
    };
    // Everything written between two clears; a pause's prompt is the last line.
    struct Screen {
        std::vector<Line> lines;
        bool pausedAtEnd = false;
        // For each time the game dropped type-ahead: how many lines the screen had then.
        std::vector<std::size_t> typeAheadDrops;
        // Whether the terminal's own colours were put back while it was shown.
        bool colorsRestored = false;
        std::vector<std::string> texts() const;
    };

    static constexpr std::string_view pausePrompt = vantrell::pausePrompt;
    // The colour a console starts in, before the game sets any.
    static constexpr Attribute terminalColors = 0x07;

    // Input. When a queue is empty, a read behaves like the end of input.
    void typeLine(std::string line);
    void pressKeys(std::string_view keys);  // one press per character
    void pressSpecialKey();                 // an arrow or function key: no character
    // Input as a file or pipe gives it, in place of the two queues: one stream of words and
    // keys, a key being the next character that does not end a line, each word echoed.
    void pipe(std::string stream);
    bool inputLeft() const;

    // Output.
    const std::vector<Screen>& screens() const { return screens_; }
    const Screen& screen() const { return screens_.back(); }
    std::vector<std::string> screenTexts() const { return screen().texts(); }
    // All output as plain text, a form feed for each clear.
    std::string transcript() const;
    Attribute color() const { return color_; }
    // The keys offered at each key wait so far; empty for any key.
    const std::vector<std::vector<std::string>>& offers() const { return offers_; }
    int clears() const { return static_cast<int>(screens_.size()) - 1; }
    void forget();  // drop recorded output, keep the current colour
    // Measured as a terminal of that size; unmeasured, as a pipe, until set.
    void setScreenSize(ScreenSize size) { size_ = size; }

    void setColor(Attribute attribute) override { color_ = attribute; }
    void restoreColors() override {
        screens_.back().colorsRestored = true;
        color_ = terminalColors;
    }
    void clearScreen() override;
    void writeText(std::string_view text) override;
    void writeLine(std::string_view text = {}) override;
    void readWord(std::string& target) override;
    std::string readAnswer() override;
    void unreadWords(std::string_view words) override { typed_.giveBack(words); }
    std::string readKey(KeyOffer offer = anyKey) override;
    // Keeps every queued key, as piped play does, and records the drop instead.
    void dropTypeAhead() override { screens_.back().typeAheadDrops.push_back(screens_.back().lines.size()); }
    std::optional<ScreenSize> screenSize() const override { return size_; }

private:
    bool readTypedLine(std::string& typed);
    Line& openLine();
    bool readStream(std::string& typed);

    std::deque<std::string> lines_;
    std::deque<std::string> keys_;
    TypedWords typed_;  // typed lines, or the stream, being read
    bool piped_ = false;
    std::string stream_;  // the stream not yet read
    std::vector<Screen> screens_{Screen{}};
    Attribute color_ = terminalColors;
    std::optional<ScreenSize> size_;
    std::vector<std::vector<std::string>> offers_;
};

}  // namespace vantrell
