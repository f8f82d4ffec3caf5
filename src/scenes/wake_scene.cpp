// The morning after the dream: a name, new clothes, and the road to Wasteland.
#include "core/passage.h"
#include "scenes/scenes.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage aName({
    "   You wake with a start, your heart pounding. Grey light leaks between the",
    "boards over the window. For a moment you don't know where you are; then you",
    "smell the smoke and remember the sage's house.",
    "   'Edward,' you mutter.",
    "   The name is still on your lips. The woman in the dream called it again and",
    "again, and she was calling you. You are sure of it. It is the only name you",
    "have, and it feels right. From now on, you are Edward.",
    "   'Talking in your sleep,' the sage says from the doorway. 'Come and eat.'",
    "   Breakfast is a tin cup of bitter coffee and the last of the bread. While",
    "you eat, he looks you up and down and shakes his head.",
    "   'You can't walk into Wasteland in that,' he says, pointing at your VizAru",
    "jumpsuit. 'They would shoot you before you reached the gate.' He digs through",
    "a pile of rags and throws you worn trousers, a shirt and a heavy coat.",
    "   You change into them and leave the jumpsuit in the ashes by the barrel. It",
    "feels like shedding a skin.",
    "   The sage leads you out through a back door. After the dark of the house and",
    "the sewers, the daylight is painful, and you shield your eyes until they",
    "adjust. A dirt road runs away from the house between dead fields.",
    "   'Wasteland is an hour's walk down this road,' the sage says. 'Keep up,",
    "Edward.'",
});

// The guard takes the weapons, all ammunition and the PSC pass, and promises them back when the
// player leaves town. The town scene keeps that promise in acrossTheZones, so a thing added to or
// dropped from this list has to be matched there. The sage's own promise to meet the player later
// is taken up on that same page, at the town entrance.
constexpr Passage theGate({
    "   The sage talks the whole way. He tells you of the alien races: the grey",
    "ones who run the corporations, the tall ones who watch from the moon, and the",
    "old ones asleep under the sea. He tells you of a savior who is coming, a man",
    "without a past, who will walk out of the enemy's own house and bring it down.",
    "He looks at you sideways when he says it. You pretend not to notice.",
    "   After an hour the road ends at a wall of garbage twice the height of a man:",
    "car wrecks, broken furniture, rusted sheet metal and tires, all piled up and",
    "wired together. Set into it is a gate of welded scrap, and in front of the",
    "gate stands a guard with a rifle.",
    "   'Stop there. Who's that with you, old man?'",
    "   'His name is Edward,' the sage says. 'He is with me. I vouch for him.'",
    "   The guard looks you over for a long time. 'All right. But nobody carries",
    "a weapon in Wasteland except us, and no PSC papers either.' You hand over your",
    "weapons, every round of ammunition you have and your PSC pass. 'You'll get it",
    "all back when you leave town.'",
    "   The gate creaks open, and you follow the sage inside. Smoke rises from",
    "cooking fires among the shacks, and the people turn to stare at you.",
    "   'I must find supplies,' he says. 'Look around, talk to people. I will meet",
    "you here later.' Then he shuffles off between the shacks, still talking to",
    "himself, and you are left alone among strangers.",
});
// clang-format on

}  // namespace

// Plays the morning in two pages whose order matters: aName settles that the player is called
// Edward, and in theGate the sage already uses that name to the guard. The text also relies on the
// dream, where the woman calls it. The change of clothes and the surrender of weapons are only
// told here; nothing but the console is used, so the matching changes to the game state are left
// to the caller.
void wakeScene(Game& game) {
    Console& console = game.console;
    writeLines(console, aName);
    // Separates the house from the road. Without this pause the second page would run on below the
    // first, and the opening lines could scroll away before they were read.
    pauseAndClear(console);
    writeLines(console, theGate);
    // Holds the arrival in town on screen, so that the caller's next output does not crowd in
    // under it.
    pauseAndClear(console);
}

}  // namespace vantrell
