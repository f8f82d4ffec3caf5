// The four credits pages. Every name here is invented.
#include "shell/screens.h"
#include "core/passage.h"

namespace vantrell {

namespace {

// The columns are made with spaces in the text itself: each label is padded to eighteen
// characters, the width of "Savegame Encoder: ", and the further testers start with eighteen
// blanks. A longer label means padding every line again.
constexpr Passage people({
    "Lead Designer:    Orrin Vasselbeck",
    "Story:            Marguerite Hollin",
    "Programming:      Teodor Quill",
    "Savegame Encoder: Ansel Brackwater",
    "Testing:          Petra Lunovic",
    "                  Calder Ymsworth",
    "                  Ines Farrowgate",
    "                  Bram Ostrovel",
}, Layout::asWritten);

// Thirteen names, one to a line on screen; only the source sets them four to a row.
constexpr Passage specialThanks({
    "Delphine Kastor",   "Jory Maelbrand",   "Wenna Tullisford", "Ruben Ashgrove",
    "Solveig Prentiss",  "Amadou Kervelle",  "Lisette Moorcraig", "Osric Penhallow",
    "Talia Verhoeven",   "Gideon Starkmere", "Noor Halvorsen",   "Emrys Caddow",
    "Fenella Dunstravy",
}, Layout::asWritten);

constexpr Passage inspiration({
    "Aurelio Brandt-Mosk",
    "Hesper Valecourt",
    "Cinderwell Interactive",
    "Lanternfish Games",
    "Ninefold Software",
    "Quarrystone Entertainment",
    "Bluegill Labs",
    "Harrowmark Studios",
    "Pale Orchard Publishing",
    "Tinwhistle Systems",
    "Gravelight Media",
    "Coldharbour Digital",
    "Saltmarsh Works",
    "The Rust Choir",
    "Velvet Static",
    "Hollow Meridian",
}, Layout::asWritten);

constexpr Passage titleLines({
    "Vantrell",
    "Released 2003 by Orrin Vasselbeck",
}, Layout::asWritten);

// Kept apart from titleLines so that showCredits can put an empty line between the two.
constexpr Passage closingLines({
    "A Gaslamp Basement production",
    "http://www.example.org/vantrell/",
}, Layout::asWritten);

}  // namespace

// Clears the screen once at the start, since the command prompt may have left text there; after
// that each pause clears it for the next page. The last pause does so for the caller too, which
// then describes the place.
void showCredits(Game& game) {
    Console& console = game.console;
    console.clearScreen();
    // The underline is typed by hand, one sign for each letter of the title: seven here, fourteen
    // for "Special Thanks".
    writeHeading(console, "Credits", "=======");
    writeLines(console, people);
    pauseAndClear(console);

    writeHeading(console, "Special Thanks", "==============");
    writeLines(console, specialThanks);
    console.writeLine();
    pauseAndClear(console);

    writeHeading(console, "Inspiration", "===========");
    writeLines(console, inspiration);
    console.writeLine();
    pauseAndClear(console);

    writeLines(console, titleLines);
    console.writeLine();
    writeLines(console, closingLines);
    pauseAndClear(console);
}

}  // namespace vantrell
