// The one interface between the game and the player's screen and keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrell {

// Console attribute byte: low nibble text colour, high nibble background;
// within each, 1 blue, 2 green, 4 red, 8 bright.
using Attribute = std::uint8_t;

namespace color {
inline constexpr Attribute normal = 0x01;
inline constexpr Attribute heading = 0x17;
inline constexpr Attribute highlight = 0x07;
inline constexpr Attribute danger = 0x04;
inline constexpr Attribute vision = 0x08;
inline constexpr Attribute voice = 0x09;
inline constexpr Attribute brightGreen = 0x0A;
inline constexpr Attribute brightCyan = 0x0B;
}  // namespace color

// What pauseAndClear shows before it waits.
inline constexpr std::string_view pausePrompt = "Press any key to continue . . .";

// The keys a key wait takes, in the order its screen lists them, for a screen that can show
// them as buttons. An empty offer is any key.
using KeyOffer = std::span<const std::string_view>;
inline constexpr KeyOffer anyKey{};

// A screen's size in character cells.
struct ScreenSize {
    int columns = 0;
    int rows = 0;
    bool operator==(const ScreenSize&) const = default;
};

class Console {
public:
    virtual ~Console() = default;

    virtual void setColor(Attribute attribute) = 0;
    // Back to the colours the screen had before the game, for the clear that ends the
    // program: a clear in the game's colours would leave its background behind.
    virtual void restoreColors() = 0;
    virtual void clearScreen() = 0;
    virtual void writeText(std::string_view text) = 0;
    virtual void writeLine(std::string_view text = {}) = 0;
    // Each line in turn, as writeLine writes it.
    virtual void writeLines(std::span<const std::string_view> lines) {
        for (std::string_view line : lines) writeLine(line);
    }
    // One whitespace-delimited word; the rest of the typed line waits for the next call.
    virtual void readWord(std::string& target) = 0;
    // The rest of the typed line, whole, where a word waits on it; else the next line typed.
    // At a terminal Enter alone answers with nothing; a file or pipe passes over blank lines
    // as it does between words.
    virtual std::string readAnswer() = 0;
    // Puts words back in front of what was typed, for the next reads to take first.
    virtual void unreadWords(std::string_view words) = 0;
    // One key press, never touching the word buffer. A key that sends no single
    // character (arrows, function keys) comes back as an empty string. The caller still
    // checks the key against `offer`; a console may show the offer, or ignore it.
    virtual std::string readKey(KeyOffer offer = anyKey) = 0;
    // Forgets the key presses made ahead of the game, so that a screen worth reading is not
    // skipped by keys meant for the one before. Only a terminal forgets: a file or pipe is a
    // script, and every byte of it counts.
    virtual void dropTypeAhead() = 0;
    // The size of the screen the player is looking at, or nothing where there is none to
    // measure (a file, a pipe).
    virtual std::optional<ScreenSize> screenSize() const { return std::nullopt; }
};

// The pause prompt, one key press of any kind, then a clear screen.
inline void pauseAndClear(Console& console) {
    console.writeLine(pausePrompt);
    console.readKey();
    console.clearScreen();
}

}  // namespace vantrell
