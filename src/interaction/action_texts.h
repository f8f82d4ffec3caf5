// What the action rules say: every passage of two or more lines, one string per line.
#pragma once

#include "interaction/handler_rules.h"

namespace vantrell::actionText {

// clang-format off

// The phone: the call, then one of four answers.
inline constexpr auto callHelen = prose<2>({
    "   You press the only number programmed into the phone. It rings twice, and",
    "then a familiar voice answers: 'Helen here.'",
});
inline constexpr auto stillInWasteland = prose<2>({
    "   'Edward? You haven't even left Wasteland yet,' she laughs. 'Call me when",
    "you get somewhere.' The line goes dead.",
});
inline constexpr auto inTheSewer = prose<4>({
    "   'Edward! Are you at VizAru yet?' she asks.",
    "   'Not yet. I'm in a sewer,' you answer, stepping around something dead.",
    "   'Lovely. Call me when you get there, and I'll do what I promised.'",
    "   You hang up.",
});
inline constexpr auto alarmOffLine = prose<4>({
    "   'Helen, there's an alarm going off. Can you take it off-line?' you ask.",
    "   'Give me a second.' You hear her fingers rattle over the keys.",
    "   'There. The whole system is off-line. You owe me one, Edward.'",
    "   'Thanks,' you say, and hang up.",
});
inline constexpr auto noAlarm = prose<3>({
    "   'Edward? There's no alarm going off anywhere near you. Did you just call to",
    "hear my voice?' she teases.",
    "   'Uh... yes,' you mumble, and hang up quickly.",
});

// The security station.
inline constexpr auto standDown = prose<2>({
    "   A voice crackles over the intercom: 'False alarm. All units, stand down. I",
    "repeat, all units stand down.'",
});
inline constexpr auto computerGame = prose<2>({
    "   Every computer asks for a password except the one running the game. You",
    "take over the controls, and a moment later the screen flashes: YOU DIED.",
});

// The recreation room.
inline constexpr auto knockOutGuard = prose<3>({
    "   You creep up behind the guard while he laughs at the game show and bring",
    "both fists down hard between his shoulder blades. He slumps out of his chair",
    "without a sound, and you slip the pistol out of his holster.",
});

// The elevator and the lobby.
inline constexpr auto lobby = prose<5>({
    "   You press the upper of the two floor buttons. The elevator hums upward and",
    "opens onto a wide lobby. As you step out, the doors slide shut behind you,",
    "and there is no call switch on this floor. Across the lobby a guard sits at",
    "a desk, slouched over a magazine, paying little attention to anything but",
    "the pictures.",
});
inline constexpr auto shootDeskGuard = prose<6>({
    "   You raise the pistol and squeeze the trigger three times. The guard jerks",
    "in his chair and slides to the floor, dead before he can reach for his gun.",
    "   Your hands are shaking. As far as you can remember, this is the first man",
    "you have ever killed. You force yourself to search the body and find a spare",
    "9mm clip on his belt. In a drawer of the desk lies a med-hypo, and you take",
    "that too.",
});
inline constexpr auto runPastDeskGuard = prose<2>({
    "   You sprint across the lobby toward the glass doors, but the guard is on",
    "his feet faster than you expected, and he comes at you with his gun drawn.",
});
inline constexpr auto outside = prose<3>({
    "   You push through the glass doors and out into a cold, dark night. Before",
    "you have gone ten steps, two guards come running at you from opposite",
    "directions.",
});

// The hatch above the first sewer.
inline constexpr auto hatchOpens = prose<2>({
    "   The keypad beeps twice and the hatch swings open. You climb out onto the",
    "surface, and the hatch slams shut and seals itself behind you.",
});
inline constexpr auto wrongCode = prose<2>({
    "   The keypad gives a harsh error tone and the hatch stays sealed. You climb",
    "back down the ladder.",
});
inline constexpr auto keypadDamaged = prose<2>({
    "   You climb up the ladder and reach the hatch, but the keypad next to it is",
    "damaged. Sparks spit from its broken wires, and nothing you press works.",
});

// The bum.
inline constexpr auto shootBum = prose<2>({
    "   You shoot the bum. He crumples into the rubble, and a rusty key slips out",
    "of his rags. You pick it up.",
});

// The queue at the Reassimilation Center.
inline constexpr auto queueWait = prose<3>({
    "   You wait in line for almost an hour. At the desk the clerk fires questions",
    "at you: your name, your district, your citizen number. You can't answer one",
    "of them. He frowns and waves over a guard to escort you.",
});
inline constexpr auto reassimilated = prose<9>({
    "   You let the guard lead you through the unmarked door into a white room. He",
    "straps you into a chair and clamps your eyes open in front of a screen.",
    "   For hours a film plays: the Zevavododer Erededid logo, smiling workers, a",
    "calm voice telling you who you are and what you owe. By the end you believe",
    "every word of it. You are a loyal member of the family.",
    "   The next morning you are handed a thin suit and a shovel and sent to a",
    "toxic clean-up site outside the city. The air burns your throat. Before your",
    "first shift is over you fall to your knees, choking, and you never get up",
    "again.",
});
inline constexpr auto clerkHandsOverPass = prose<5>({
    "   The people in the line have fled, screaming. You vault over the desk and",
    "grab the clerk by his collar before he can crawl away.",
    "   'Take it! Take it!' he squeals, pulling a blank citizen's pass out of a",
    "drawer and pressing it into your hand. 'Just don't shoot me!'",
    "   You let him go.",
});

// The restroom.
inline constexpr auto takePersonsPass = prose<2>({
    "   You kick the vomiting man into the toilet, and while he splutters in the",
    "bowl you pull the PSC pass out of his jumpsuit pocket.",
});

// The end of the road and the town.
inline constexpr auto barbedWire = prose<2>({
    "   You climb the chain link fence, but the barbed wire at the top slices into",
    "your hands. You can't get over it, and you fall back down onto the road.",
});
inline constexpr auto burnHand = prose<2>({
    "   You pass your hand slowly through the flames to see if you can. You can't.",
    "Your palm blisters at once, and you snatch it back, cursing.",
});
inline constexpr auto cannotHitGirl = prose<2>({
    "   You raise your fist, but her face becomes the face of the woman from your",
    "dream. You lower your hand. You can't bring yourself to hit her.",
});

// The second sewer.
inline constexpr auto blastRubble = prose<3>({
    "   You pull the pin, throw the grenade at the rubble and wait at a safe",
    "distance. The blast shakes the tunnel and opens a passage through the rubble.",
    "You can move forward or back.",
});
inline constexpr auto rubbleTooHeavy = prose<2>({
    "   You push against the rubble with all your weight, but it is far too heavy.",
    "Something with a lot more force might move it.",
});
// With the grenades spent in fights, the rubble still gives way to bare hands.
inline constexpr auto digThroughRubble = prose<3>({
    "   With no grenade left, there is nothing for it but your hands. Stone by",
    "stone you drag the rubble aside until its center is clear enough to pass",
    "through. You can move forward or back.",
});
inline constexpr auto throughTheGrate = prose<3>({
    "   You throw the rusty switch. With a grinding shriek the grate slides up into",
    "the ceiling. You walk through, and behind you it crashes down again and locks",
    "into place.",
});
inline constexpr auto backAtTheMarkings = prose<2>({
    "   You turn around. The giant rusty grate is in front of you, and there are",
    "markings on the wall to your left. The only way to go is back.",
});

// clang-format on

}  // namespace vantrell::actionText
