// Fixed text: every description, scene page, reply and rule text is a passage of whole
// console lines, counted and checked by the compiler where it is written; and the writers
// that put passages, headings and gained items on the screen.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/console.h"

namespace vantrell {

inline constexpr std::size_t consoleWidth = 79;  // the 80th column would wrap

// How a passage is laid out, and so what is checked beside the width.
enum class Layout {
    // Paragraphs: each line opens one with three spaces or continues it flush left; the
    // first line opens one. No blank lines.
    prose,
    // Prose whose first line goes on from text already on the screen, so it may open
    // with anything but a blank line.
    continued,
    // Lines as the game shows them (replies, headings, menus, lists, centred lines):
    // blank lines only between others.
    asWritten,
};

// A failed check calls one of these, which cannot run while compiling: the compiler's
// message names the fault.
namespace passageFault {
void lineWiderThanTheConsole();
void lineEndsInABlank();
void blankLineInProse();
void badParagraphIndent();
void blankLineAtAnEnd();
void emptyPassage();
void controlByteInLine();
}  // namespace passageFault

constexpr void checkLine(std::string_view line) {
    if (line.size() > consoleWidth) passageFault::lineWiderThanTheConsole();
    if (!line.empty() && line.back() == ' ') passageFault::lineEndsInABlank();
    // Checked here once, so that the screen need not check the game's own text at all.
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) passageFault::controlByteInLine();
}

constexpr void checkProseLine(std::string_view line, bool opensParagraph) {
    if (line.empty()) passageFault::blankLineInProse();
    const std::string_view text = line.starts_with("   ") ? line.substr(3) : line;
    if (text.empty() || text.front() == ' ') passageFault::badParagraphIndent();
    if (opensParagraph && text.size() == line.size()) passageFault::badParagraphIndent();
}

constexpr void checkPassage(std::span<const std::string_view> lines, Layout layout) {
    if (lines.empty()) passageFault::emptyPassage();
    for (std::string_view line : lines) checkLine(line);
    if (layout == Layout::asWritten) {
        if (lines.front().empty() || lines.back().empty()) passageFault::blankLineAtAnEnd();
        return;
    }
    if (layout == Layout::continued && lines.front().empty()) passageFault::blankLineInProse();
    for (std::size_t i = layout == Layout::continued ? 1 : 0; i < lines.size(); ++i)
        checkProseLine(lines[i], i == 0);
}

// Any passage, as a table row or a writer sees it.
using Lines = std::span<const std::string_view>;

template <std::size_t N>
class Passage {
public:
    consteval Passage(const std::string_view (&lines)[N], Layout layout = Layout::prose) {
        for (std::size_t i = 0; i < N; ++i) lines_[i] = lines[i];
        checkPassage(lines_, layout);
    }

    constexpr operator Lines() const { return lines_; }
    constexpr std::size_t size() const { return N; }
    constexpr std::string_view operator[](std::size_t i) const { return lines_[i]; }

private:
    std::array<std::string_view, N> lines_{};
};

// A string literal that can stand as a template argument, so that a rule row can name its
// reply in place: say<"It won't open.">.
template <std::size_t N>
struct LineLiteral {
    char text[N];
    consteval LineLiteral(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// One fixed line written in a call, checked like a passage's line where it is written:
// writeGain(console, "You gain a Key.").
class FixedLine {
public:
    template <std::size_t N>
    consteval FixedLine(const char (&literal)[N]) : text_(literal, N - 1) {
        if (text_.empty()) passageFault::emptyPassage();
        checkLine(text_);
    }
    constexpr std::string_view view() const { return text_; }

private:
    std::string_view text_;
};

inline void writeLines(Console& console, Lines lines) { console.writeLines(lines); }

// The last line left open, for the text that goes on from it.
inline void writeOpen(Console& console, Lines lines) {
    if (lines.empty()) return;
    writeLines(console, lines.first(lines.size() - 1));
    console.writeText(lines.back());
}

inline void writeBlankLines(Console& console, int count) {
    for (int i = 0; i < count; ++i) console.writeLine();
}

// A screen heading in the heading colour with its underline, then a blank line.
inline void writeHeading(Console& console, std::string_view title, std::string_view underline) {
    console.setColor(color::heading);
    console.writeLine(title);
    console.writeLine(underline);
    console.setColor(color::normal);
    console.writeLine();
}

// A line that begins "You gain": set apart in the highlight colour. The text form is for
// the lines put together in play.
inline void writeGainText(Console& console, std::string_view line) {
    console.setColor(color::highlight);
    console.writeLine(line);
    console.setColor(color::normal);
}
inline void writeGain(Console& console, FixedLine line) { writeGainText(console, line.view()); }

}  // namespace vantrell
