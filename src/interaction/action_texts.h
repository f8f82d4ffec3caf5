// What the action rules say: every passage of two or more lines, one string per line.
#pragma once

#include "interaction/rule_row.h"

namespace vantrell::actionText {

// clang-format off

// The phone: the call, then one of four answers.
inline constexpr Passage callHelen({
    "   You press the only number programmed into the phone. It rings twice, and",
    "then a familiar voice answers: 'Helen here.'",
});
// Every one of the four answers closes the call in its own last words, here with the dead line, so
// no text printed after them should assume that Helen is still listening.
inline constexpr Passage stillInWasteland({
    "   'Edward? You haven't even left Wasteland yet,' she laughs. 'Call me when",
    "you get somewhere.' The line goes dead.",
});
// Edward says outright that he is in a sewer, so this answer is true only where a sewer is the
// place he calls from. Speech stands in single quotes, which need no escape inside the string
// literals.
inline constexpr Passage inTheSewer({
    "   'Edward! Are you at VizAru yet?' she asks.",
    "   'Not yet. I'm in a sewer,' you answer, stepping around something dead.",
    "   'Lovely. Call me when you get there, and I'll do what I promised.'",
    "   You hang up.",
});
// The passage is constant text and changes no state. The examine rows take alarm == 1 as sounding,
// so alarm has to leave that value when this is shown, or the security station would still answer
// that the alarm is active.
inline constexpr Passage alarmOffLine({
    "   'Helen, there's an alarm going off. Can you take it off-line?' you ask.",
    "   'Give me a second.' You hear her fingers rattle over the keys.",
    "   'There. The whole system is off-line. You owe me one, Edward.'",
    "   'Thanks,' you say, and hang up.",
});
// This fits only while alarm is not 1. With alarm at 1 it would contradict the examine reply for
// the alarm.
inline constexpr Passage noAlarm({
    "   'Edward? There's no alarm going off anywhere near you. Did you just call to",
    "hear my voice?' she teases.",
    "   'Uh... yes,' you mumble, and hang up quickly.",
});

// The security station.
inline constexpr Passage standDown({
    "   A voice crackles over the intercom: 'False alarm. All units, stand down. I",
    "repeat, all units stand down.'",
});
// YOU DIED is what the game on the screen says; the player himself is unharmed. The one computer
// without a password is the one that the examine reply for the computers mentions.
inline constexpr Passage computerGame({
    "   Every computer asks for a password except the one running the game. You",
    "take over the controls, and a moment later the screen flashes: YOU DIED.",
});

// The recreation room.
inline constexpr Passage knockOutGuard({
    "   You creep up behind the guard while he laughs at the game show and bring",
    "both fists down hard between his shoulder blades. He slumps out of his chair",
    "without a sound, and you slip the pistol out of his holster.",
});

// The elevator and the lobby.
inline constexpr Passage lobby({
    "   You press the upper of the two floor buttons. The elevator hums upward and",
    "opens onto a wide lobby. As you step out, the doors slide shut behind you,",
    "and there is no call switch on this floor. Across the lobby a guard sits at",
    "a desk, slouched over a magazine, paying little attention to anything but",
    "the pictures.",
});
// elevatorSequence prints this for the answer "s", and its details match the numbers changed
// there: three trigger pulls are secondaryAmmo -= 3, the clip is secondaryClips += 1 and the
// med-hypo is medHypos += 1. Change the text and those lines together.
inline constexpr Passage shootDeskGuard({
    "   You raise the pistol and squeeze the trigger three times. The guard jerks",
    "in his chair and slides to the floor, dead before he can reach for his gun.",
    "   Your hands are shaking. As far as you can remember, this is the first man",
    "you have ever killed. You force yourself to search the body and find a spare",
    "9mm clip on his belt. In a drawer of the desk lies a med-hypo, and you take",
    "that too.",
});
// Shown for any answer but "s". The drawn gun leads straight into one fight with "guard", and this
// branch gives no clip and no med-hypo.
inline constexpr Passage runPastDeskGuard({
    "   You sprint across the lobby toward the glass doors, but the guard is on",
    "his feet faster than you expected, and he comes at you with his gun drawn.",
});
// Both branches of elevatorSequence meet here. The two guards in the text are the two fight calls
// that follow it, so a player who shot the desk guard fights twice from the lobby on, and one who
// ran fights three times.
inline constexpr Passage outside({
    "   You push through the glass doors and out into a cold, dark night. Before",
    "you have gone ten steps, two guards come running at you from opposite",
    "directions.",
});

// The hatch above the first sewer.
inline constexpr Passage hatchOpens({
    "   The keypad beeps twice and the hatch swings open. You climb out onto the",
    "surface, and the hatch slams shut and seals itself behind you.",
});
// The player ends at the foot of the ladder again, while hatchOpens leaves him on the surface with
// the hatch sealed behind him. The place he stands in afterwards has to agree with whichever was
// printed.
inline constexpr Passage wrongCode({
    "   The keypad gives a harsh error tone and the hatch stays sealed. You climb",
    "back down the ladder.",
});
// This tells of the climb itself, so it stands in place of hatchWithKeypad; printed after it, the
// player would climb the same ladder twice.
inline constexpr Passage keypadDamaged({
    "   You climb up the ladder and reach the hatch, but the keypad next to it is",
    "damaged. Sparks spit from its broken wires, and nothing you press works.",
});

// The bum.
inline constexpr Passage shootBum({
    "   You shoot the bum. He crumples into the rubble, and a rusty key slips out",
    "of his rags. You pick it up.",
});

// The queue at the Reassimilation Center.
inline constexpr Passage queueWait({
    "   You wait in line for almost an hour. At the desk the clerk fires questions",
    "at you: your name, your district, your citizen number. You can't answer one",
    "of them. He frowns and waves over a guard to escort you.",
});
// The story ends here with the player's death, but the text alone stops nothing: ending the game
// is up to the code that prints it.
inline constexpr Passage reassimilated({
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
// This is a blank citizen's pass, not the PSC pass that takePersonsPass describes. The text also
// relies on the line having fled already.
inline constexpr Passage clerkHandsOverPass({
    "   The people in the line have fled, screaming. You vault over the desk and",
    "grab the clerk by his collar before he can crawl away.",
    "   'Take it! Take it!' he squeals, pulling a blank citizen's pass out of a",
    "drawer and pressing it into your hand. 'Just don't shoot me!'",
    "   You let him go.",
});

// The restroom.
inline constexpr Passage takePersonsPass({
    "   You kick the vomiting man into the toilet, and while he splutters in the",
    "bowl you pull the PSC pass out of his jumpsuit pocket.",
});

// The end of the road and the town.
inline constexpr Passage barbedWire({
    "   You climb the chain link fence, but the barbed wire at the top slices into",
    "your hands. You can't get over it, and you fall back down onto the road.",
});
// The burn is told without any number, so a loss of health, if there is to be one, has to come
// from the code that prints this.
inline constexpr Passage burnHand({
    "   You pass your hand slowly through the flames to see if you can. You can't.",
    "Your palm blisters at once, and you snatch it back, cursing.",
});
inline constexpr Passage cannotHitGirl({
    "   You raise your fist, but her face becomes the face of the woman from your",
    "dream. You lower your hand. You can't bring yourself to hit her.",
});

// The second sewer.
inline constexpr Passage blastRubble({
    "   You pull the pin, throw the grenade at the rubble and wait at a safe",
    "distance. The blast shakes the tunnel and opens a passage through the rubble.",
    "You can move forward or back.",
});
// The hint points to the grenade of blastRubble. It excludes digThroughRubble, which opens with no
// grenade left and has bare hands succeed.
inline constexpr Passage rubbleTooHeavy({
    "   You push against the rubble with all your weight, but it is far too heavy.",
    "Something with a lot more force might move it.",
});
// With the grenades spent in fights, the rubble still gives way to bare hands.
inline constexpr Passage digThroughRubble({
    "   With no grenade left, there is nothing for it but your hands. Stone by",
    "stone you drag the rubble aside until its center is clear enough to pass",
    "through. You can move forward or back.",
});
// The way is one-way: the grate locks behind the player, so he must not be left on the side he
// came from.
inline constexpr Passage throughTheGrate({
    "   You throw the rusty switch. With a grinding shriek the grate slides up into",
    "the ceiling. You walk through, and behind you it crashes down again and locks",
    "into place.",
});
// Front and left hold for a player who has just turned around. In the examine table deadend1 is
// the one place with rows for both the grate and the markings.
inline constexpr Passage backAtTheMarkings({
    "   You turn around. The giant rusty grate is in front of you, and there are",
    "markings on the wall to your left. The only way to go is back.",
});

// The single lines and choice prompts of the action rules, in the order the rules come.
inline constexpr Passage alarmSilenced({"   The alarm is silenced."});
// The target is named only as "that", so the same line serves whatever object was given.
inline constexpr Passage keyFitsNothing({"You can't use the Key with that."}, Layout::asWritten);
// Unlike keyFitsNothing, this supposes that the object does have a lock, only not one for this
// key.
inline constexpr Passage keyDoesNotFit({"It doesn't fit its lock."}, Layout::asWritten);
inline constexpr Passage noDoor({"There is no door."}, Layout::asWritten);
inline constexpr Passage throughTheLabDoor({
    "You open the door and step across the threshold.",
}, Layout::asWritten);
inline constexpr Passage alarmDisabled({"You disable the alarm."}, Layout::asWritten);
// This names the sewer and so suits only a ladder that leads down into one; upTheLadder names no
// destination.
inline constexpr Passage downTheLadder({"You descend the ladder into the sewer."}, Layout::asWritten);
inline constexpr Passage upTheLadder({"You ascend the ladder."}, Layout::asWritten);
// The text stops at the keypad, before any code is entered. Both hatchOpens and wrongCode carry on
// from there with the keypad's sound.
inline constexpr Passage hatchWithKeypad({
    "   You climb up the ladder and reach a hatch. Next to the hatch is a keypad.",
});
// The examine command goes on describing the rifle until primaryWeapon is "AK".
inline constexpr Passage pickUpRifle({"You pick up the rifle."}, Layout::asWritten);
// An armor value other than 0 is what makes the examine command drop the vest from the corpse's
// description.
inline constexpr Passage putOnVest({"You grab the Kevlar vest and put it on."}, Layout::asWritten);
inline constexpr Passage raiseWeaponAtGuard({"You raise your weapon at the guard, a PSC Officer by his uniform."},
                                            Layout::asWritten);
// A prompt only prints; the answer is read separately, as elevatorSequence does with readChoice
// after runOrShoot, taking "r" or "s". Different first letters, here K and S, keep such one-letter
// answers distinct.
inline constexpr Passage kickOrShoot({"Kick or Shoot?"}, Layout::asWritten);
// The bum lives through this, unlike in shootBum, and no key changes hands.
inline constexpr Passage kickTheBum({"You kick him in the side and he screams out in pain."}, Layout::asWritten);
inline constexpr Passage resistOrComply({"Resist or Comply?"}, Layout::asWritten);
inline constexpr Passage aimAtQueueGuard({"   You bring out your weapon and aim it at the guard."});
// The unmarked door is on the left of the hall as the player comes in, ahead of him from
// the restroom.
inline constexpr Passage anotherGuardOnTheLeft({"  Another guard comes out of the door on your left."},
                                               Layout::asWritten);
inline constexpr Passage anotherGuardAhead({"  Another guard comes out of the door in front of you."},
                                           Layout::asWritten);
inline constexpr Passage drawOnOfficer({"   You draw your weapon and point it at the PSC Officer."});
inline constexpr Passage aimAtOfficer({"   You aim your weapon and point it at the PSC Officer."});
inline constexpr Passage beatUpTheMan({"   You beat him up and take his lighter."});
// True only once beatUpTheMan has taken the lighter, so it belongs to a later attempt.
inline constexpr Passage beatenManFlinches({"   He flinches away from you. He has nothing left worth taking."});
// "It" refers to a blow or wound told just before, so this cannot stand alone or come first.
inline constexpr Passage diedOfYourWounds({
    "   It is more than your battered body can take. Your legs give way, and the",
    "world goes dark.",
});
inline constexpr Passage guyWarns({"   Before you can do anything he says, 'Don't even think about it.'"});
// "You asked for it" answers a player who ignored guyWarns, so that warning has to come first.
inline constexpr Passage guyPullsThePlug({
    "  'You asked for it!' he shouts. And he turns off his computer.",
}, Layout::asWritten);

// The elevator's choice, and what the desk guard leaves.
inline constexpr Passage runOrShoot({"Run or Shoot?"}, Layout::asWritten);
// elevatorSequence prints these two lines in the highlight color and sets the normal color again
// right after, so that later text is not highlighted. Each line stands for an increase of one.
inline constexpr Passage deskGuardLoot({
    "You gain a secondary ammo clip.",
    "You gain a Med-Hypo.",
}, Layout::asWritten);

// clang-format on

}  // namespace vantrell::actionText
