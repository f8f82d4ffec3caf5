// The scene that starts every new game: waking in the lab, and the first choice.
#include "scenes/scenes.h"
#include "core/choice.h"
#include "core/end_screens.h"
#include "core/passage.h"

namespace vantrell {

namespace {

constexpr Passage awakening({
    "   You come to slowly, as if surfacing from deep water. You don't know where",
    "you are. You don't know who you are. You are lying in a long lab hallway, and",
    "a shallow layer of water on the floor soaks through your thin jumpsuit.",
    "Man-sized tubes of murky liquid line the walls, humming softly, and at the far",
    "end a terminal flashes a single word, over and over: ERROR.",
    "   Footsteps splash down the corridor. A man in a blue uniform rounds the",
    "corner, sees you, and draws a gun.",
    "   'Stop! Who are you?' he shouts.",
});

// The initials of the two words are the keys that openingScene accepts, so a new wording needs the
// key list there changed as well.
constexpr Passage runOrStay({"Run or Stay?"}, Layout::asWritten);

constexpr Passage stayed({
    "   You raise your hands and stay where you are. The guard pins you against the",
    "wall and searches you roughly, but he finds no weapon and no identification,",
    "only the jumpsuit you woke up in. He marches you to a security station and",
    "locks you in a bare cell without a word.",
    "   You wait for what seems an eternity. Then a strange, sweet smell seeps in",
    "under the door, and the world slips away as you lose consciousness.",
});

constexpr Passage ran({
    "   You turn and run. Your legs are weak and shaking, but fear carries you down",
    "the corridor, splashing through the water. The guard shouts after you, yet he",
    "cannot keep up, and after a few turns he is out of sight.",
    "   Then a siren begins to wail somewhere above you. Whoever runs this place",
    "knows you are loose. You had better keep moving.",
});

}  // namespace

// Clears the screen first, unlike the capture, escape and massacre scenes, so nothing shown
// earlier stays above the awakening.
void openingScene(Game& game) {
    Console& console = game.console;
    console.clearScreen();
    writeLines(console, awakening);
    console.writeLine();
    writeLines(console, runOrStay);
    // Only "s" is tested, and everything else counts as running. With two keys in the list that
    // can only be "r"; a third key added there would also run unless it got a branch of its own.
    if (readChoice(game, {"s", "r"}) == "s") {
        console.clearScreen();
        writeLines(console, stayed);
        // The branch has no return after this call, so it depends on gameOver not coming back:
        // otherwise the player who stayed would go on to read the escape.
        gameOver(game);
    }
    // The awakening and its question are still on the screen after the choice, so they are cleared
    // before the outcome is told.
    console.clearScreen();
    writeLines(console, ran);
    pauseAndClear(console);
}

}  // namespace vantrell
