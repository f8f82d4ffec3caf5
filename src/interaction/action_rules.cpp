// The action rules, tried in order: the puzzles, the fights they start and the moves that
// carry the story on. A place that answers every word ends its rows with a catch-all row.
#include "interaction/action_rules.h"

#include <array>
#include <string>

#include "combat/fight.h"
#include "combat/weapons.h"
#include "interaction/action.h"
#include "interaction/action_texts.h"
#include "interaction/examine.h"
#include "interaction/object_prompt.h"
#include "interaction/talk_rules.h"
#include "scenes/scenes.h"
#include "core/choice.h"
#include "core/game_end.h"
#include "core/end_screens.h"
#include "core/story.h"
#include "world/locations.h"

namespace vantrell {

namespace {

namespace text = actionText;

constexpr Names wasteland =
    places<"wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod", "wastemil", "wasteshop", "wastecapa",
           "wastecapb", "wasteopen">;

void callHelen(Game& game) {
    Console& console = game.console;
    writeLines(console, text::callHelen);
    if (covers(wasteland, game.state.location)) {
        writeLines(console, text::stillInWasteland);
    } else if (pastWasteland(game.state)) {
        writeLines(console, text::inTheSewer);
    } else if (alarmSounding(game.state)) {
        writeLines(console, text::alarmOffLine);
        silenceAlarm(game.state);
        writeLines(console, text::alarmSilenced);
    } else {
        writeLines(console, text::noAlarm);
    }
}

// Only the padlock at the end of the road opens, and behind it the sage's night, the dream and
// the walk to Wasteland, whose gate keeps the weapons.
void unlockFenceDoor(Game& game) {
    GameState& state = game.state;
    sageScene(game);
    dreamScene(game);
    wakeScene(game);
    state.primaryWeapon = "none";
    state.secondaryWeapon = "none";
    state.primaryClips = 0;
    state.secondaryClips = 0;
    state.secondaryAmmo = 0;
    state.primaryAmmo = 0;
    enterWasteland(state);
    state.item1 = "none";
    state.item2 = "none";
    moveTo(game, "wasteintroa");
}

// The key takes a second word, as naming the lock it is meant for does without one; Enter
// alone puts it away again.
void useKey(Game& game) {
    Console& console = game.console;
    const GameState& state = game.state;
    const std::string with = readObjectName(game, actionRules(), "Use Key With What: ");
    if (with.empty()) {
        // The question stood alone on its screen; the place comes back.
        describeLocation(game);
        return;
    }
    if (with != "door" && with != "padlock")
        writeLines(console, text::keyFitsNothing);
    else if (standsAt(state, "endofroad"))
        unlockFenceDoor(game);
    else if (standsAt(state, "RACa") || standsAt(state, "RACb"))
        writeLines(console, text::keyDoesNotFit);
    else
        writeLines(console, text::noDoor);
}

void openLabDoor(Game& game) {
    writeLines(game.console, text::throughTheLabDoor);
    pauseAndClear(game.console);
    moveTo(game, "security");
}

void disableAlarm(Game& game) {
    writeLines(game.console, text::alarmDisabled);
    writeLines(game.console, text::standDown);
    silenceAlarm(game.state);
}

void punchRecRoomGuard(Game& game) {
    writeLines(game.console, text::knockOutGuard);
    game.console.writeLine();
    writeGain(game.console, "You gain a 9mm Pistol.");
    game.state.secondaryWeapon = "9mm";
    game.state.secondaryClips = 1;
    refreshWeaponStats(game);
    knockOutRecRoomGuard(game.state);
}

void descendLadder(Game& game) {
    writeLines(game.console, text::downTheLadder);
    pauseAndClear(game.console);
    moveTo(game, "sewerea");
}

void ascendLadder(Game& game) {
    writeLines(game.console, text::upTheLadder);
    pauseAndClear(game.console);
    moveTo(game, "shallb");
}

// One try per action, as often as the player likes.
void tryHatchCode(Game& game) {
    Console& console = game.console;
    writeLines(console, text::hatchWithKeypad);
    console.writeText("Password: ");
    std::string code;
    console.readWord(code);
    console.clearScreen();
    if (code == "869") {
        writeLines(console, text::hatchOpens);
        pauseAndClear(console);
        moveTo(game, "surfacea");
    } else {
        writeLines(console, text::wrongCode);
        pauseAndClear(console);
        describeLocation(game);
    }
}

void takeRifle(Game& game) {
    writeLines(game.console, text::pickUpRifle);
    game.console.writeLine();
    writeGain(game.console, "You gain an AK-74 Semi-Auto Rifle.");
    game.state.primaryWeapon = "AK";
    game.state.primaryClips = 1;
    refreshWeaponStats(game);
}

void takeVest(Game& game) {
    writeLines(game.console, text::putOnVest);
    game.console.writeLine();
    writeGain(game.console, "You gain a Badly Damaged Kevlar Vest.");
    game.state.armor = 25;
}

void fightBlockadeGuard(Game& game) {
    writeLines(game.console, text::raiseWeaponAtGuard);
    pauseAndClear(game.console);
    fight(game, "PSC Officer");
    killBlockadeGuard(game.state);
    describeLocation(game);
    // The rations are for the bum; once he has given up his key they stay on the guard.
    if (game.state.item1 != "Key") {
        game.console.writeLine();
        writeGain(game.console, "You gain Rations.");
        game.state.item1 = "Rations";
    }
}

void kickOrShoot(Game& game) {
    Console& console = game.console;
    writeLines(console, text::kickOrShoot);
    if (readChoice(game, {"k", "s"}) == "k") {
        console.clearScreen();
        writeLines(console, text::kickTheBum);
        return;
    }
    console.clearScreen();
    writeLines(console, text::shootBum);
    console.writeLine();
    writeGain(console, "You gain a Key.");
    game.state.item1 = "Key";
    bumLeaves(game.state);
}

void joinQueue(Game& game) {
    Console& console = game.console;
    writeLines(console, text::queueWait);
    console.writeLine();
    writeLines(console, text::resistOrComply);
    if (readChoice(game, {"c", "r"}) == "c") {
        console.clearScreen();
        writeLines(console, text::reassimilated);
        gameOver(game);
    }
    console.clearScreen();
    writeLines(console, text::aimAtQueueGuard);
    pauseAndClear(console);
    fight(game, "PSC Officer");
    writeLines(console, standsAt(game.state, "RACb") ? text::anotherGuardAhead : text::anotherGuardOnTheLeft);
    pauseAndClear(console);
    fight(game, "PSC Officer");
    writeLines(console, text::clerkHandsOverPass);
    console.writeLine();
    writeGain(console, "You gain a PSC Pass.");
    game.state.item2 = "PSC-Pass";
}

void takePersonsPass(Game& game) {
    writeLines(game.console, text::takePersonsPass);
    game.console.writeLine();
    writeGain(game.console, "You gain a PSC Pass.");
    game.state.item2 = "PSC-Pass";
}

void fightCheckpointOfficer(Game& game) {
    writeLines(game.console, text::drawOnOfficer);
    pauseAndClear(game.console);
    fight(game, "PSC Officer");
    game.console.clearScreen();
    moveTo(game, "guardroada");
}

void fightRoadOfficer(Game& game) {
    writeLines(game.console, text::aimAtOfficer);
    pauseAndClear(game.console);
    fight(game, "PSC Officer");
    game.state.item2 = "PSC-Pass";
    // The pass is shown under the road the officer kept, not cleared away unread.
    moveTo(game, "emptyroada");
    game.console.writeLine();
    writeGain(game.console, "You gain a PSC-Pass.");
}

// Harm the player does himself is told as a fight's is, and can kill him as well.
void hurtYourself(Game& game, Lines how, std::int32_t damage) {
    writeLines(game.console, how);
    game.console.writeLine("You lose " + std::to_string(damage) + " health.");
    game.state.health -= damage;
    if (game.state.health > 0) return;
    game.console.writeLine();
    writeLines(game.console, text::diedOfYourWounds);
    gameOver(game);
}

void climbFence(Game& game) { hurtYourself(game, text::barbedWire, 5); }

void touchFire(Game& game) { hurtYourself(game, text::burnHand, 5); }

void pushCorpse(Game& game) {
    say<"The corpse falls over.">(game);
    pushCorpseOver(game.state);
}

void robLighter(Game& game) {
    writeLines(game.console, text::beatUpTheMan);
    game.console.writeLine();
    writeGain(game.console, "You gain a Lighter.");
    game.console.writeLine();
    game.state.item1 = "Lighter";
    endLighterSearch(game.state);
    beatUpLighterOwner(game.state);
}

void warnedByGuy(Game& game) {
    writeLines(game.console, text::guyWarns);
    guyLosesPatience(game.state);
}

// He turns off more than his computer: the program ends, and nothing is saved.
void guyPullsThePlug(Game& game) {
    writeLines(game.console, text::guyPullsThePlug);
    game.console.restoreColors();
    pauseAndClear(game.console);
    exitProgram(1);
}

void throwGrenade(Game& game) {
    writeLines(game.console, text::blastRubble);
    clearRubble(game.state);
    game.state.grenades -= 1;
}

void digThroughRubble(Game& game) {
    writeLines(game.console, text::digThroughRubble);
    clearRubble(game.state);
}

// The switch drops the player back into the first sewer; the view replaces the description.
void throwSwitch(Game& game) {
    writeLines(game.console, text::throughTheGrate);
    pauseAndClear(game.console);
    writeLines(game.console, text::backAtTheMarkings);
    game.state.location = Place("deadend1").key();
}

// clang-format off
constexpr auto rules = std::to_array<RuleRow>({
    // Anywhere, what the player carries:
    // A med-hypo, when it can help.
    {.at = anywhere, .words = words<"hypo">, .when = hypoCanHelp, .run = useMedHypo},
    // The phone.
    {.at = anywhere, .words = words<"phone">, .when = phoneHeld, .run = callHelen},
    // The key.
    {.at = anywhere, .words = words<"key">, .when = keyHeld, .run = useKey},

    // In the lab:
    // The lab door.
    {.at = places<"intro">, .words = words<"door">, .run = openLabDoor},
    // The security station: every word.
    {.at = places<"security">, .words = words<"alarm", "shut-off">, .run = disableAlarm},
    {.at = places<"security">, .words = words<"computers">, .run = tell<text::computerGame>},
    {.at = places<"security">, .words = everyWord,          .run = cannotInteract},
    // The recreation room: every word. Once knocked out, the guard is gone from it.
    {.at = places<"recroom">, .words = words<"guard">,   .when = recRoomGuardAtPost, .run = punchRecRoomGuard},
    {.at = places<"recroom">, .words = words<"weights">, .run = say<"You have no time to work out.">},
    {.at = places<"recroom">, .words = everyWord,        .run = cannotInteract},
    // The elevator.
    {.at = places<"elevator">, .words = words<"controls", "buttons", "button">, .run = elevatorSequence},

    // In the subway and the first sewer:
    // Down into the first sewer.
    {.at = places<"shalla", "shallb">, .words = words<"ladder">, .run = descendLadder},
    // Up to the subway.
    {.at = places<"sewerea", "sewereb", "sewerec">, .words = words<"ladder">, .run = ascendLadder},
    // The grates.
    {.at = places<"deadend1", "s5">, .words = words<"grate">,
     .run = say<"It won't budge, and you can't get by.">},
    // The hatch with its keypad.
    {.at = places<"sewerexit">, .words = words<"ladder">, .when = keypadWorks, .run = tryHatchCode},
    {.at = places<"sewerexit">, .words = words<"ladder">, .run = tell<text::keypadDamaged>},

    // In the city:
    // The corpse in the alley: every word; the rifle and the vest once each.
    {.at = places<"surfacea", "surfaceb">, .words = words<"hatch">, .run = say<"It won't open.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"corpse">, .when = corpseFallen,
     .run = say<"It lies where it fell.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"corpse">, .run = pushCorpse},
    {.at = places<"surfacea", "surfaceb">, .words = words<"rifle">,  .when = rifleOnCorpse, .run = takeRifle},
    {.at = places<"surfacea", "surfaceb">, .words = words<"vest">,   .when = vestOnCorpse,  .run = takeVest},
    {.at = places<"surfacea", "surfaceb">, .words = everyWord, .run = cannotInteract},
    // The telephone booth.
    {.at = places<"telephonea", "telephoneb">, .words = words<"booth", "phone", "receiver">,
     .run = say<"You step into the booth, but the phone doesn't function.">},
    // The blockade's guard, while he is there.
    {.at = places<"blockade">, .words = words<"guard">, .when = blockadeGuardAtPost, .run = fightBlockadeGuard},
    {.at = places<"blockade">, .words = words<"guard">, .run = cannotInteract},  // gone: no one to raise it at
    // The bum, while he is there.
    {.at = places<"bumra", "bumrb">, .words = words<"bum">, .when = bumThere, .run = kickOrShoot},
    {.at = places<"bumra", "bumrb">, .words = words<"rations", "food">, .when = allOf<bumThere, rationsHeld>,
     .run = giveRations},
    // The queue at the Reassimilation Center.
    {.at = places<"RACa", "RACb">, .words = words<"line">, .when = passHeld,
     .run = say<"You already have a pass. Why waste your time?">},
    {.at = places<"RACa", "RACb">, .words = words<"line">,                   .run = joinQueue},
    {.at = places<"RACa", "RACb">, .words = words<"door">, .when = keyHeld, .run = tell<text::keyDoesNotFit>},
    // The restroom: every word.
    {.at = places<"bathroom">, .words = words<"person">, .when = isNot<passHeld>, .run = takePersonsPass},
    {.at = places<"bathroom">, .words = words<"sink">, .run = say<"   You wash your hands in the sink.">},
    {.at = places<"bathroom">, .words = words<"urinal", "urinals", "stall", "stalls", "toilet", "toliet">,
     .run = say<"   You relieve yourself.">},
    {.at = places<"bathroom">, .words = everyWord, .run = cannotInteract},
    // The officers; anywhere else the word does nothing at all.
    {.at = places<"turna", "turnb", "turnc">, .words = words<"officer", "guard">,
     .run = fightCheckpointOfficer},
    {.at = places<"guardroada", "guardroadb">, .words = words<"officer", "guard">, .run = fightRoadOfficer},
    {.at = anywhere,                           .words = words<"officer", "guard">, .run = sayNothing},
    // The end of the road: every word. The key opens the padlock on the door.
    {.at = places<"endofroad">, .words = words<"door", "padlock", "lock">, .when = keyHeld, .run = unlockFenceDoor},
    {.at = places<"endofroad">, .words = words<"fence">,   .run = climbFence},
    {.at = places<"endofroad">, .words = words<"door">,    .run = say<"It is locked with a padlock.">},
    {.at = places<"endofroad">, .words = words<"padlock">, .run = say<"You need a key to unlock it.">},
    {.at = places<"endofroad">, .words = everyWord,        .run = cannotInteract},

    // In Wasteland:
    // The tent: every word. The lighter goes back to its owner.
    {.at = places<"wastemil">, .words = words<"lighter">, .when = lighterHeld, .run = returnLighter},
    {.at = places<"wastemil">, .words = words<"fire">, .run = touchFire},
    {.at = places<"wastemil">, .words = words<"man">,
     .run = say<"   You take a swing at him, but he grabs your fist.", "   'Nice try,' he says.">},
    {.at = places<"wastemil">, .words = everyWord,     .run = cannotInteract},
    // The town hall.
    {.at = places<"wastecapa", "wastecapb">, .words = words<"man">,
     .run = say<"   You swing a punch and hit him in the chest.",
                "   'What do you want? Don't hit me, please!' he pleads.">},
    // The shop.
    {.at = places<"wasteshop">, .words = words<"storekeeper">,
     .run = say<"   He notices you are about to strike.",
                "   'Don't try anything,' the clerk says as he raises a shotgun.">},
    // The open square: every word. The man can be robbed again and again.
    {.at = places<"wasteopen">, .words = words<"man">, .when = lighterOwnerBeaten, .run = tell<text::beatenManFlinches>},
    {.at = places<"wasteopen">, .words = words<"man">, .when = lighterHeld,
     .run = say<"   You already have his lighter. There is no need to hurt him.">},
    {.at = places<"wasteopen">, .words = words<"man">,                           .run = robLighter},
    {.at = places<"wasteopen">, .words = words<"girl">, .run = tell<text::cannotHitGirl>},
    {.at = places<"wasteopen">, .words = words<"guy">,  .when = guyStillPatient, .run = warnedByGuy},
    {.at = places<"wasteopen">, .words = words<"guy">,                           .run = guyPullsThePlug},
    {.at = places<"wasteopen">, .words = everyWord,                              .run = cannotInteract},

    // In the second sewer:
    // The ladders.
    {.at = places<"sewer2a", "sewer2b", "sewer2c">, .words = words<"ladder">,
     .run = say<"   You climb the ladder, but the hatch at the top won't open.">},
    // The rubble: every word. Each grenade blasts it again; with none left, it is dug through.
    {.at = places<"srubblea">, .words = words<"grenade">, .when = grenadeHeld, .run = throwGrenade},
    {.at = places<"srubblea">, .words = words<"rubble">, .when = allOf<rubbleInPlace, grenadeHeld>,
     .run = throwGrenade},
    {.at = places<"srubblea">, .words = words<"rubble">, .when = allOf<rubbleInPlace, isNot<grenadeHeld>>,
     .run = digThroughRubble},
    {.at = places<"srubblea">, .words = words<"rubble">, .run = tell<text::rubbleTooHeavy>},
    {.at = places<"srubblea">, .words = everyWord,                             .run = cannotInteract},
    // The switch and the grate: every word, with examine's fallback.
    {.at = places<"sconnect">, .words = words<"switch">, .run = throwSwitch},
    {.at = places<"sconnect">, .words = words<"grate">,
     .run = say<"  The grate won't budge. And you can't get around it.">},
    {.at = places<"sconnect">, .words = everyWord,       .run = nothingImportant},
    // The VizAru office, beyond the demo: nothing at all.
    {.at = places<"neogenea", "neogeneb">, .words = everyWord, .run = sayNothing},

    // Anything else is the handler's fallback.
});
// clang-format on

}  // namespace

std::span<const RuleRow> actionRules() { return rules; }

}  // namespace vantrell
