// The two instruction pages, shown from the main menu and by "help".
#include "combat/fight_menu.h"
#include "core/passage.h"
#include "shell/screens.h"

namespace vantrell {

namespace {

// The words in brackets repeat the synonyms table of the command loop by hand, and nothing checks
// one against the other: a synonym added there has to be written here too. Names are padded to ten
// characters, one more than "inventory", so that the equals signs line up.
constexpr Passage commandList({
    "help      = Displays this menu",
    "forward   = Move forwards",
    "back      = Move backwards",
    "left      = Move to the left",
    "right     = Move to the right",
    "action    = Operates an object or interacts with the environment (or use)",
    "examine   = Takes a closer look at an object (or x)",
    "talk      = talk to a character",
    "location  = redescribes your location (or look, l)",
    "inventory = lists the items you have, and your health (or i, inv)",
    "save      = allows you to save your progress",
    "undo      = takes back your last move (again for the one before)",
    "quit      = Exits to the menu",
}, Layout::asWritten);

// Beside the list, and within one screen with it.
constexpr Passage wordsNote({
    "Take and get work as action too, and go or walk may come before a direction.",
    "To use an item you carry, type action and its name, as in action key. Type",
    "the object after the command (x door) or at its prompt; Enter alone cancels.",
}, Layout::asWritten);

constexpr Passage choiceNote({
    "When the game offers you two or more choices, press the capitalized letter of",
    "the word you pick: for \"Run or Stay?\" press r to run or s to stay.",
}, Layout::asWritten);

// Ends in a colon because the fight menu is written right after it; the two belong together in
// that order.
constexpr Passage combatIntro({
    "Combat is turn-based, and you always move first. On your turn, press the number",
    "of one of the combat commands below:",
}, Layout::asWritten);

// Plain text that describes the rules of a fight without taking part in them, so a changed rule
// needs its line here changed as well.
constexpr Passage combatNotes({
    "Firing a weapon needs ammunition in its clip; an empty gun makes a poor club.",
    "Reloading needs a spare clip, and whatever was left in the old clip is lost.",
    "Duck and Cover makes you harder to hit until the next time you fire.",
    "Item lets you use a med-hypo to heal or throw a grenade at your opponent.",
    "Examine tells you how badly hurt your opponent looks, and takes your turn.",
    "A vest you wear shows as Armor, but nothing you will fight is stopped by it.",
}, Layout::asWritten);

}  // namespace

// Does not describe the place afterwards, because the main menu shows these pages too, when there
// may be no place to return to; the help command adds that step itself.
void showHelp(Game& game) {
    Console& console = game.console;
    console.clearScreen();
    writeHeading(console, "Command List", "============");
    writeLines(console, commandList);
    console.writeLine();
    writeLines(console, wordsNote);
    console.writeLine();
    writeLines(console, choiceNote);
    pauseAndClear(console);

    writeHeading(console, "Combat Instructions", "===================");
    writeLines(console, combatIntro);
    console.writeLine();
    // The menu comes from the combat code and is not typed again here, so the numbers the player
    // reads follow any change made there.
    writeLines(console, fightMenu);
    console.writeLine();
    writeLines(console, combatNotes);
    pauseAndClear(console);
}

}  // namespace vantrell
