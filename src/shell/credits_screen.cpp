// The four credits pages. Every name here is invented.
#include <array>

#include "shell/screens.h"
#include "core/text_block.h"

namespace vantrell {

namespace {

constexpr std::array<std::string_view, 8> people{
    "Lead Designer:    Orrin Vasselbeck",
    "Story:            Marguerite Hollin",
    "Programing:       Teodor Quill",
    "Savegame Encoder: Ansel Brackwater",
    "Testing:          Petra Lunovic",
    "                  Calder Ymsworth",
    "                  Ines Farrowgate",
    "                  Bram Ostrovel",
};

constexpr std::array<std::string_view, 13> specialThanks{
    "Delphine Kastor",   "Jory Maelbrand",   "Wenna Tullisford", "Ruben Ashgrove",
    "Solveig Prentiss",  "Amadou Kervelle",  "Lisette Moorcraig", "Osric Penhallow",
    "Talia Verhoeven",   "Gideon Starkmere", "Noor Halvorsen",   "Emrys Caddow",
    "Fenella Dunstravy",
};

constexpr std::array<std::string_view, 16> inspiration{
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
};

constexpr std::array<std::string_view, 2> titleLines{
    "Vantrell",
    "Released 2003 by Orrin Vasselbeck",
};

constexpr std::array<std::string_view, 2> closingLines{
    "A Gaslamp Basement production",
    "http://www.example.org/vantrell/",
};

}  // namespace

void showCredits(Game& game) {
    Console& console = game.console;
    console.clearScreen();
    writeHeading(console, "Credits", "=======");
    writeLines(console, people);
    console.pauseAndClear();

    writeHeading(console, "Special Thanks", "==============");
    writeLines(console, specialThanks);
    console.writeLine();
    console.pauseAndClear();

    writeHeading(console, "Inspiration", "===========");
    writeLines(console, inspiration);
    console.writeLine();
    console.pauseAndClear();

    writeLines(console, titleLines);
    console.writeLine();
    writeLines(console, closingLines);
    console.pauseAndClear();
}

}  // namespace vantrell
