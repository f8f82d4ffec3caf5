// The dream in the sage's house: a name called out of the dark, and a woman's face.
#include <algorithm>
#include <array>

#include "core/passage.h"
#include "scenes/scenes.h"
#include "core/choice.h"

namespace vantrell {

namespace {

struct DreamLine {
    Attribute color;
    std::string_view text;
};

// The name comes closer each time, from grey to bright.
constexpr std::array<Attribute, 4> nameColors{color::vision, color::voice, color::brightGreen,
                                              color::brightCyan};
constexpr Passage name({"                                      Edward....."}, Layout::asWritten);
constexpr Passage question({"Edward? Can you hear me...."}, Layout::asWritten);

// clang-format off
constexpr auto theFace = std::to_array<DreamLine>({
    {color::vision, "The vague face of a woman appears."},
    {color::vision, ""},
    {color::voice,  "Edward! Answer me, please....."},
    {color::voice,  ""},
    {color::vision, "Only to disappear again."},
    {color::vision, ""},
    {color::vision, ""},
});
// clang-format on

// Each line of the face is a passage line of its own colour.
static_assert(std::ranges::all_of(theFace, [](const DreamLine& line) {
    checkLine(line.text);
    return true;
}));

// Under the words, dim and out of the way, so that the player knows a key goes on.
constexpr std::string_view quietPrompt = "                                      . . .";
static_assert((checkLine(quietPrompt), true));

// A screen the dreamer leaves with any key, not the ordinary pause: its words sit in the
// middle of the screen, the quiet prompt on its last line but one.
void waitAndClear(Game& game) {
    Console& console = game.console;
    writeBlankLines(console, 11);
    console.setColor(color::vision);
    console.writeText(quietPrompt);
    readAnyKey(game);
    console.clearScreen();
}

}  // namespace

void dreamScene(Game& game) {
    Console& console = game.console;
    for (Attribute shade : nameColors) {
        console.setColor(shade);
        writeBlankLines(console, 11);
        writeLines(console, name);
        waitAndClear(game);
    }

    console.setColor(color::voice);
    writeBlankLines(console, 11);
    writeLines(console, question);
    waitAndClear(game);

    for (const DreamLine& line : theFace) {
        console.setColor(line.color);
        console.writeLine(line.text);
    }
    console.setColor(color::normal);
    pauseAndClear(console);
}

}  // namespace vantrell
