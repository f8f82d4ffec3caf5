// Waking in the subway among the Forgiven, and Mathias, who believes the stranger.
#include "core/passage.h"
#include "scenes/scenes.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage taken({
    "   Pain wakes you, a dull throb at the back of your skull. You are sitting on",
    "cold concrete with your hands tied behind you around a metal pole. Fires burn",
    "in old barrels, and in their light a ring of men in ragged clothes stares down",
    "at you.",
    "   'He's awake,' one of them growls, and points at the emblem on your chest.",
    "'See that? VizAru. He's one of theirs, come down here to spy on us.'",
    "   You look down. Stitched on your jumpsuit is the same name that glowed above",
    "the doors of the lab: VizAru.",
    "   'I'm not a spy,' you say. 'I don't know what I am.'",
    "   A boot slams into your ribs, then another. They call you a company dog, a",
    "VizAru rat, and the kicks keep coming until you curl up against the pole.",
    "   'I can't remember anything!' you gasp. 'Not my name, nothing. I woke up in",
    "a lab and I ran.'",
    "   'Enough.' The voice is quiet, but the kicking stops at once. An older man",
    "steps out of the shadows, grey-bearded, in a robe patched a hundred times. He",
    "crouches in front of you and studies your face for a long moment.",
    "   'He's telling the truth,' he says at last. 'Look at him. VizAru takes people",
    "off the streets, the ones nobody will miss, and uses them for their genetic",
    "experiments. Few ever come out again. This one got away from them.'",
    "   He rises and turns to his men. 'We don't kick a man for the clothes his",
    "captors put on him. Untie him.'",
});

// The pistol, the spare clip and the two med-hypos exist here as words only: captureScene never
// touches the game state. If an amount or an item changes in this text, the code that gives the
// player those things has to change with it, and the same goes for the directions through the
// sewer.
constexpr Passage sentOn({
    "   The ropes fall away, and you rub the feeling back into your wrists. 'We are",
    "the Forgiven,' the old man says. 'My men found you lying at the foot of the",
    "stairs. If you want to know who you are, and what VizAru did to you, seek the",
    "sage. He knows more about the corporations than any man alive.'",
    "   'Where do I find him?'",
    "   'Take the sewer access on the right and follow the sewer's main path until",
    "you reach the markings. They lead up to the streets.' He turns to his men.",
    "'Give him back his weapon, and an extra clip with it. Some hypos, too.'",
    "   Grumbling, one of the men hands you your pistol, a spare clip and two",
    "med-hypos.",
    "   'One more thing,' the old man says. 'Tell the sage that Mathias sent you.'",
});
// clang-format on

}  // namespace

// Shows two screens of text and asks for no choice. The screen is not cleared on entry, so the
// first passage starts wherever the cursor stands; on return the screen is empty.
void captureScene(Game& game) {
    Console& console = game.console;
    writeLines(console, taken);
    console.writeLine();
    // This pause keeps the two passages on separate screens. The first has 21 lines and the second
    // 11, so with a blank line after each they would need 34 rows, more than the 25 that the dream
    // scene's spacing counts on, and the beginning would scroll away.
    pauseAndClear(console);
    writeLines(console, sentOn);
    console.writeLine();
    pauseAndClear(console);
}

}  // namespace vantrell
