// The scene that closes the demo: the Forgiven slaughtered, and the way into VizAru.
#include "core/passage.h"
#include "scenes/scenes.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage theSlaughter({
    "   You push open the door at the end of the hallway and step into the subway",
    "hall, and there you stop. The fires in the barrels have burned down to embers.",
    "All around the hall hang the bodies of the Forgiven, strung up from pipes and",
    "girders, men and women alike. You go from one to the next. None of them lives.",
    "   Across the hall, the door that was always guarded stands ajar. There is no",
    "one left to guard it.",
    "   Beyond it lies a small shrine. A statue stands at its far end with its head",
    "struck off, and around it more of the dead lie among the rubble. At the",
    "statue's feet, in a pool of blood, you find the body of Mathias.",
    "   You kneel beside him, and his eyes flicker open. He is alive, but blood",
    "soaks his robe and spreads across the stone. He is bleeding to death.",
    "   'Mathias! What happened here?'",
    "   'They came for you,' he rasps. 'They came here looking for you.'",
    "   'Who did this?'",
    "   'VizAru.' He coughs, and blood flecks his lips. 'Now go. Get out of here.'",
    "   'Hold still. Let me help you.'",
    "   'No. There is nothing you can do for me. Leave me here to die.'",
    "   He pushes your hands away with the last of his strength and turns his face",
    "toward the broken statue.",
});

// This text leans on other scenes: the Forgiven sparing the player comes from captureScene, and
// the building across the street from the subway steps from escapeScene. A change to either story
// has to be carried over here.
constexpr Passage theWindow({
    "   On the stairs up to the street you turn and look back at the dead. The",
    "Forgiven spared you when they could have killed you, and VizAru butchered",
    "them for it. Porter stayed behind to die so that you could reach them. Every",
    "one of those deaths is on your hands.",
    "   VizAru is after you, and you still don't know why, or even who you are.",
    "There is only one place where the answers are kept. You will have them,",
    "whatever it costs.",
    "   Across the street rises the building you fled that first night: VizAru's",
    "office complex, crowned by a logo like an N twisted out of strands of DNA.",
    "Walking in at the front would be suicide. You circle it in the rain until you",
    "find a window left ajar; it opens into an empty office, and you squeeze in.",
});
// clang-format on

}  // namespace

// Only prints. It neither ends the game nor moves the player, although the text leaves them inside
// the office; what happens next is up to the caller, who gets back a cleared screen. No colour is
// set either, so both passages appear in the one already in force.
void massacreScene(Game& game) {
    writeLines(game.console, theSlaughter);
    // The player needs this stop to read the first passage: its 19 lines and the 11 of the next
    // make 30, too many for one screen of 25 rows.
    pauseAndClear(game.console);
    writeLines(game.console, theWindow);
    pauseAndClear(game.console);
}

}  // namespace vantrell
