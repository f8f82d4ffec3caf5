// Out of the lab at last: the building's true name, the fall into the dark, and the
// world of 2070 told while the player is out cold.
#include "core/passage.h"
#include "scenes/scenes.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage lookingBack({
    "   The last guard falls, and the night goes quiet but for your own breathing.",
    "You look back at the building you escaped from. It is an ordinary office block",
    "of glass and concrete, and the sign glowing above its doors reads VizAru",
    "Technologies. What did they do to you in there? There is no time to wonder.",
    "Across the street, steps lead down into an old subway access. You stumble down",
    "into the dark. Your legs give way on the last step, and everything goes black.",
});

// Ten lines, kept short because the scene sets them under five blank rows: with the blank line
// that follows, the screen uses 16 rows before the pause.
constexpr Passage theWorld({
    "   It is the year 2070. The old world powers are gone, worn down by decades of",
    "war until their governments fell one after another. The great corporations",
    "took what the nations could no longer hold, and they rule the land now as",
    "Corpo-Nations, each with its own laws, its own citizens and its own private",
    "army.",
    "   Water, food, fuel and metal have grown scarce, and the Corpo-Nations fight",
    "each other without end for what is left. Their borders move with every battle.",
    "Caught in between are the civilians: claimed as property by whoever holds",
    "their street, drafted, reassimilated, or simply left to starve in the rubble",
    "of the cities.",
});
// clang-format on

}  // namespace

// The first screen is written in whatever colour the console already has; only the second sets its
// own.
void escapeScene(Game& game) {
    Console& console = game.console;
    writeLines(console, lookingBack);
    pauseAndClear(console);

    // Set after the first pause, so that the earlier screen is finished in its old colour. The
    // colour belongs to the console and stays in force until it is set again.
    console.setColor(color::highlight);
    writeBlankLines(console, 5);
    writeLines(console, theWorld);
    console.writeLine();
    pauseAndClear(console);
    // Without this, whatever is written after the scene would stay highlighted. It comes after the
    // pause, so the whole second screen keeps one colour, and it sets the normal colour rather
    // than the one found on entry.
    console.setColor(color::normal);
}

}  // namespace vantrell
