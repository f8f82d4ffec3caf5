// The lighter given back: Porter's story, the march across three zones, the VizAru
// helicopter, and the manhole into the second sewer. Five pages; the gifts are counted by
// the talk rule that plays it.
#include "core/passage.h"
#include "scenes/scenes.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage porterOwesYou({
    "   You hold out the lighter. The man in fatigues stares at it, then at you,",
    "and a slow grin spreads over his face.",
    "   'Well, I'll be. I've been looking everywhere for that.' He lights a fresh",
    "cigarette and takes a long, grateful drag. 'I owe you one, stranger. What",
    "can I do for you?'",
    "   'Tell me about VizAru,' you say.",
    "   The grin fades. He stares into the fire for a while before he answers.",
    "   'I fought in the last war, you know. Me and the old sage, side by side,",
    "back when he still had all his wits. We saw what the Corpo-Nations do to",
    "people. VizAru is one of the most powerful of them all. They keep records of",
    "everything and everyone: who you are, where you were born, what you had for",
    "breakfast. If they did something to you, it's written down somewhere.'",
    "   He snaps the lighter shut. 'They have a local office. I know the way, and",
    "I can take you there. Getting in is your business.'",
    "   You shake his hand.",
});

// This page gives back what the guard takes in theGate of the wake scene, so the two texts have to
// agree on what was handed over: the weapons and the PSC pass. The pass is returned, used at the
// checkpoints and thrown into a ditch within this one page, so by its end the player no longer has
// it. The clips and the med-hypo are Porter's own additions.
constexpr Passage acrossTheZones({
    "   At the town entrance you run into the sage, shuffling along under a sack of",
    "supplies. He squints at your companion, and his face lights up.",
    "   'Porter! You old dog, still alive?' The two men embrace like brothers.",
    "   'Takes more than a war to kill me,' Porter says. 'I'm taking this one to",
    "VizAru.' The sage peers at you with his glazed eyes, mutters something about",
    "the savior and wanders off home.",
    "   'To get there we cross three zones,' Porter tells you. 'Zevavododer",
    "Erededid, then Vivuzid Uriduzurizuzod, then VizAru's own. None of them like",
    "visitors.'",
    "   At the gate the guard hands back your weapons and your pass, and Porter",
    "adds clips of ammunition and a med-hypo from his own pack.",
    "   The pass carries you both through the Zevavododer Erededid checkpoints",
    "without a second look. Beyond the last of them begins Valiant territory, the",
    "land of Vivuzid Uriduzurizuzod, where a PSC card can get a man shot. You",
    "toss it into a ditch.",
    "   'Keep your head down from here on,' Porter says.",
});

// The finds told here come on top of those on the page before: one med-hypo from Porter and one
// from the soldier make two for the whole scene, beside the pair of grenades and the better vest.
// Whoever changes an amount in this text has to change what the talk rule counts as well.
constexpr Passage theBeam({
    "   Near the border of VizAru you hear gunfire. From the top of a ridge you",
    "watch a battle below: Valiant soldiers dug in behind burned-out trucks, and",
    "Zevavododer Erededid troops pouring in from the other side.",
    "   Then a black helicopter with the VizAru logo on its belly glides over the",
    "field without a sound. A white beam sweeps from its nose across both armies,",
    "and where it passes, men simply fall. In less than a minute the shooting",
    "stops, and the helicopter turns away.",
    "   'Come on,' Porter says. 'The dead won't mind.'",
    "   You pick your way through the bodies. From one soldier you take a pair of",
    "grenades and a med-hypo; from another, a Kevlar vest far better than yours.",
    "   Then you hear it again: the soft whine of rotors. The helicopter is coming",
    "back, low and fast, and this time it is coming for you.",
    "   'Run!' Porter shouts.",
});

// Names the magnum in prose just before townScene announces it as a gain, so the weapon in both
// places has to stay the same.
constexpr Passage porterStays({
    "   Porter drags you to a manhole and heaves the cover aside. 'Down there. Find",
    "Mathias and the Forgiven, they'll hide you.' He presses his own magnum into",
    "your hand. 'Take it. I'll lead them away. Go!'",
});

// A page of its own, because the gain line and a pause come between it and porterStays.
constexpr Passage intoTheSewer({
    "   You climb down into the dark. Above you boots pound and rifles chatter, and",
    "then there is only silence. You fear that Porter is dead.",
});
// clang-format on

}  // namespace

// Each page is written and then held by a pause, in story order: a later page relies on people and
// things brought in by an earlier one.
void townScene(Game& game) {
    Console& console = game.console;
    writeLines(console, porterOwesYou);
    pauseAndClear(console);
    writeLines(console, acrossTheZones);
    pauseAndClear(console);
    writeLines(console, theBeam);
    pauseAndClear(console);
    writeLines(console, porterStays);
    // Keeps the gain line apart from Porter's last words.
    console.writeLine();
    // The only gift announced on a line of its own; the others appear just in the prose. The call
    // is handed the console and not the game, so it can tell of the weapon but cannot add it to
    // what the player carries.
    writeGain(console, "You gain a .50cal Magnum.");
    pauseAndClear(console);
    writeLines(console, intoTheSewer);
    pauseAndClear(console);
}

}  // namespace vantrell
