// Behind the padlocked door: the sage's house, his wild talk, and a bed for the night.
#include "core/passage.h"
#include "scenes/scenes.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage theHouse({
    "   The rusty key grinds in the padlock, and the lock springs open. You leave",
    "the key in it, push the door aside and step through. Behind it a narrow alley",
    "runs between the backs of the buildings, so tight that your shoulders brush",
    "both walls. It opens at last onto a clearing of weeds and broken stone, where",
    "a single house stands alone, its windows boarded up.",
    "   The front door gives at a push. Inside, the house is dark and thick with",
    "smoke. The only light comes from a fire burning in a barrel in the middle of",
    "the room, and the floor is littered with rags, tins and old newspapers.",
    "   'Who are you?' a voice asks from the dark.",
    "   'Mathias sent me,' you answer. 'I'm looking for the sage.'",
    "   An old man shuffles into the firelight. He is filthy, his beard is matted,",
    "and his eyes are glazed, as if he were looking at something far behind you.",
    "   'Then you have found him. I am the sage,' he says. 'What do you want?'",
    "   You start to tell him everything: the lab and its tubes, the guards, the",
    "VizAru sign above the doors, the Forgiven in their subway. Before you are",
    "halfway through, he raises a hand and cuts you short.",
    "   'VizAru, VizAru. Yes, yes. But you are wrong to hate them, boy. VizAru is",
    "only following orders.'",
});

// This page answers the last line of the first: theHouse ends on VizAru "only following orders",
// and this one opens by asking whose. A change to that ending has to be carried over here. The
// page closes with the player falling asleep, which is the point where the dream scene can take
// over.
constexpr Passage hisOrders({
    "   'Whose orders?' you ask.",
    "   'Theirs.' The sage lowers his voice and points a crooked finger at the",
    "ceiling. 'They came from the stars, long before the wars. They wear our faces",
    "and sit at the head of every corporation: VizAru, Zevavododer Erededid, all of",
    "them. The Corpo-Nations are only their puppets. Who do you think started the",
    "wars? They wanted the world broken, so the corporations could pick it up...'",
    "   He goes on and on. Your eyes wander over the empty bottles piled in the",
    "corners and the used syringes scattered among them, and you stop listening.",
    "   '...but you are tired,' the sage says at last, and you realize he is",
    "waiting for an answer. 'Stay the night. There is a bed in the back. Tomorrow I",
    "will take you to Wasteland. The people there are free; no corporation owns",
    "them. They could help you get into VizAru, if that is where your answers are.'",
    "   A bed for the night, and a guide in the morning: it is more than you hoped",
    "for when you came through his door. You accept.",
    "   'Good, good,' he mutters, already turning back to his fire.",
    "   He brings you a plate of stale bread and cold beans, and you eat every",
    "bite. Then you lie down on a thin mattress in the back room. The fire",
    "crackles, the sage mumbles to himself next door, and at last your eyes close.",
});
// clang-format on

}  // namespace

// Plays the two pages in a fixed order, holding each one on screen with a pause. It uses nothing
// of the game but its console. The text leaves the key in the padlock, for example, yet no item is
// taken here, so that change belongs to whatever rule or move plays the scene.
void sageScene(Game& game) {
    Console& console = game.console;
    writeLines(console, theHouse);
    // Leaves a gap between the prose and the pause. With the eighteen lines of the passage this
    // makes nineteen rows, a count to do again when text is added to the page.
    console.writeLine();
    pauseAndClear(console);
    writeLines(console, hisOrders);
    console.writeLine();
    // Holds the second page until the player goes on. Without it, whatever the caller prints next
    // would follow straight on under the text.
    pauseAndClear(console);
}

}  // namespace vantrell
