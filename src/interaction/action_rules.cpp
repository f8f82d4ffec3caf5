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
#include "interaction/scenes.h"
#include "core/game_end.h"
#include "core/end_screens.h"
#include "core/text_block.h"
#include "world/locations.h"

namespace vantrell {

namespace {

namespace text = actionText;

constexpr std::string_view wasteland =
    "wasteintroa wasteintrob wasteintroc wasteintrod wastemil wasteshop wastecapa wastecapb wasteopen";

void moveTo(Game& game, std::string_view key) {
    game.state.location = std::string(key);
    describeLocation(game);
}

void fightStep(Game& game, const std::string& enemyName) { checkDeath(game, fight(game, enemyName)); }

void callHelen(Game& game) {
    Console& console = game.console;
    writeLines(console, text::callHelen);
    if (listHolds(wasteland, game.state.location)) {
        writeLines(console, text::stillInWasteland);
    } else if (game.state.alarm == 3) {
        writeLines(console, text::inTheSewer);
    } else if (game.state.alarm == 1) {
        writeLines(console, text::alarmOffLine);
        game.state.alarm = 0;
        console.writeLine("   The alarm is silenced.");
    } else {
        writeLines(console, text::noAlarm);
    }
}

// The key takes a second word. Only the padlock at the end of the road opens, and behind
// it the sage's night, the dream and the walk to Wasteland, whose gate keeps the weapons.
void useKey(Game& game) {
    Console& console = game.console;
    GameState& state = game.state;
    console.writeText("Use Key With What: ");
    console.readWord(state.objectName);
    console.clearScreen();
    if (state.objectName != "door" && state.objectName != "padlock") {
        console.writeLine("You can't use the Key with that.");
    } else if (state.location == "endofroad") {
        sageScene(game);
        dreamScene(game);
        wakeScene(game);
        state.primaryWeapon = "none";
        state.secondaryWeapon = "none";
        state.primaryClips = 0;
        state.secondaryClips = 0;
        state.secondaryAmmo = 0;
        state.primaryAmmo = 0;
        state.civ = 0;
        state.alarm = 0;
        state.item1 = "none";
        state.item2 = "none";
        moveTo(game, "wasteintroa");
    } else if (state.location == "RACa" || state.location == "RACb") {
        console.writeLine("It doesn't fit its lock.");
    } else {
        console.writeLine("There is no door.");
    }
}

void openLabDoor(Game& game) {
    game.console.writeLine("You open the door and step across the threshold.");
    game.state.location = "security";
    game.console.pauseAndClear();
    describeLocation(game);
}

void disableAlarm(Game& game) {
    game.console.writeLine("You disable the alarm.");
    writeLines(game.console, text::standDown);
    game.state.alarm = 0;
}

void knockOutGuard(Game& game) {
    writeLines(game.console, text::knockOutGuard);
    game.console.writeLine();
    writeGain(game.console, "You gain a 9mm Pistol.");
    game.state.secondaryWeapon = "9mm";
    game.state.secondaryClips = 1;
    refreshWeaponStats(game);
    game.state.guard = 0;
}

void descendLadder(Game& game) {
    game.console.writeLine("You descend the ladder into the sewer.");
    game.console.pauseAndClear();
    moveTo(game, "sewerea");
}

void ascendLadder(Game& game) {
    game.console.writeLine("You acsend the ladder.");
    game.console.pauseAndClear();
    moveTo(game, "shallb");
}

// One try per action, as often as the player likes.
void tryHatchCode(Game& game) {
    Console& console = game.console;
    console.writeLine("   You climb up the ladder and reach a hatch. Next to the hatch is keypad.");
    console.writeText("Password: ");
    console.readWord(game.state.objectName);
    console.clearScreen();
    if (game.state.objectName == "869") {
        writeLines(console, text::hatchOpens);
        console.pauseAndClear();
        moveTo(game, "surfacea");
    } else {
        writeLines(console, text::wrongCode);
        console.pauseAndClear();
        describeLocation(game);
    }
}

void takeRifle(Game& game) {
    game.console.writeLine("You pick up the rifle.");
    game.console.writeLine();
    writeGain(game.console, "You gain an AK-74 Semi-Auto Rifle.");
    game.state.primaryWeapon = "AK";
    game.state.primaryClips = 1;
    refreshWeaponStats(game);
}

void takeVest(Game& game) {
    game.console.writeLine("You grab the Kevlar vest and put it on.");
    game.console.writeLine();
    writeGain(game.console, "You gain a Badly Damaged Kevlar Vest.");
    game.state.armor = 25;
}

void fightBlockadeGuard(Game& game) {
    game.console.writeLine("You raise your weapon at the guard.");
    game.console.pauseAndClear();
    fightStep(game, "PSC Officer");
    game.state.guard = 0;
    // The rations are for the bum; once he has given up his key they stay on the guard.
    if (game.state.item1 != "Key") {
        writeGain(game.console, "You gain Rations.");
        game.state.item1 = "Rations";
    }
}

void kickOrShoot(Game& game) {
    Console& console = game.console;
    console.writeLine("Kick or Shoot?");
    if (takeChoice(game, {"k", "s"}) == "k") {
        console.clearScreen();
        console.writeLine("You kick him in side and he screams out in pain.");
        return;
    }
    console.clearScreen();
    writeLines(console, text::shootBum);
    console.writeLine();
    writeGain(console, "You gain a Key.");
    game.state.item1 = "Key";
    game.state.civ = 0;
}

void joinQueue(Game& game) {
    Console& console = game.console;
    writeLines(console, text::queueWait);
    console.writeLine();
    console.writeLine("Resist or Comply?");
    if (takeChoice(game, {"c", "r"}) == "c") {
        console.clearScreen();
        writeLines(console, text::reassimilated);
        gameOver(game);
    }
    console.clearScreen();
    console.writeLine("   You bring out your weapon and aim it at the guard.");
    console.pauseAndClear();
    fightStep(game, "PSC Officer");
    console.writeLine("  Another guard comes out of the door on your right.");
    console.pauseAndClear();
    fightStep(game, "PSC Officer");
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
    game.console.writeLine("   You draw your weapon and point it at the PSC Officer.");
    game.console.pauseAndClear();
    fightStep(game, "PSC Officer");
    game.console.clearScreen();
    moveTo(game, "guardroada");
}

void fightRoadOfficer(Game& game) {
    game.console.writeLine("   You aim your weapon and point it at the PSC Officer.");
    game.console.pauseAndClear();
    fightStep(game, "PSC Officer");
    writeGain(game.console, "You gain a PSC-Pass.");
    game.state.item2 = "PSC-Pass";
    game.console.clearScreen();
    moveTo(game, "emptyroada");
}

void climbFence(Game& game) {
    writeLines(game.console, text::barbedWire);
    game.state.health -= 5;
}

void touchFire(Game& game) {
    writeLines(game.console, text::burnHand);
    game.state.health -= 5;
}

void robLighter(Game& game) {
    game.console.writeLine("   You beat him up and take his lighter.");
    game.console.writeLine();
    writeGain(game.console, "You gain a Lighter.");
    game.console.writeLine();
    game.state.item1 = "Lighter";
    game.state.civ = 0;
}

void warnedByGuy(Game& game) {
    game.console.writeLine("   Before you can do anything he say, 'Don't even think about it.'");
    game.state.guard = 0;
}

// He turns off more than his computer: the program ends, and nothing is saved.
void guyPullsThePlug(Game& game) {
    game.console.writeLine("  'You asked for it!' he shouts. And he turns off his computer.");
    game.console.pauseAndClear();
    exitProgram(1);
}

void throwGrenade(Game& game) {
    writeLines(game.console, text::blastRubble);
    game.state.civ = 0;
    game.state.grenades -= 1;
}

void digThroughRubble(Game& game) {
    writeLines(game.console, text::digThroughRubble);
    game.state.civ = 0;
}

// The switch drops the player back into the first sewer; the view replaces the description.
void throwSwitch(Game& game) {
    writeLines(game.console, text::throughTheGrate);
    game.console.pauseAndClear();
    writeLines(game.console, text::backAtTheMarkings);
    game.state.location = "deadend1";
}

bool hasPass(const GameState& s) { return s.item2 == "PSC-Pass"; }

// clang-format off
constexpr auto rules = std::to_array<RuleRow>({
    // 1. A med-hypo, anywhere, when it can help.
    {.at = anywhere, .words = "hypo", .when = [](const GameState& s) { return s.medHypos > 0 && s.health != 100; },
     .run = useMedHypo},
    // 2. The phone, anywhere.
    {.at = anywhere, .words = "phone", .when = [](const GameState& s) { return s.item2 == "Phone"; },
     .run = callHelen},
    // 3. The key, anywhere.
    {.at = anywhere, .words = "key", .when = [](const GameState& s) { return s.item1 == "Key" || s.item2 == "Key"; },
     .run = useKey},
    // 4. The lab door.
    {.at = "intro", .words = "door", .run = openLabDoor},
    // 5. The security station: every word.
    {.at = "security", .words = "alarm",     .run = disableAlarm},
    {.at = "security", .words = "computers", .run = [](Game& g) { writeLines(g.console, text::computerGame); }},
    {.at = "security", .words = everyWord,   .run = cannotInteract},
    // 6. The recreation room: every word. The guard can be knocked out again and again.
    {.at = "recroom", .words = "guard",   .run = knockOutGuard},
    {.at = "recroom", .words = "weights", .run = answer<"You have no time to work out.">},
    {.at = "recroom", .words = everyWord, .run = cannotInteract},
    // 7. The elevator.
    {.at = "elevator", .words = "controls", .run = elevatorSequence},
    // 8. Down into the first sewer.
    {.at = "shalla shallb", .words = "ladder", .run = descendLadder},
    // 9. Up to the subway.
    {.at = "sewerea sewereb sewerec", .words = "ladder", .run = ascendLadder},
    // 10. The grates.
    {.at = "deadend1 s5", .words = "grate", .run = answer<"It won't budge, and you can't get by.">},
    // 11. The hatch with its keypad.
    {.at = "sewerexit", .words = "ladder", .when = [](const GameState& s) { return s.civ == 1; },
     .run = tryHatchCode},
    {.at = "sewerexit", .words = "ladder", .run = [](Game& g) { writeLines(g.console, text::keypadDamaged); }},
    // 12. The corpse in the alley: every word; the rifle and the vest once each.
    {.at = "surfacea surfaceb", .words = "hatch",  .run = answer<"It won't open.">},
    {.at = "surfacea surfaceb", .words = "corpse", .run = answer<"The corpse falls over.">},
    {.at = "surfacea surfaceb", .words = "rifle",  .when = [](const GameState& s) { return s.primaryWeapon != "AK"; },
     .run = takeRifle},
    {.at = "surfacea surfaceb", .words = "vest",   .when = [](const GameState& s) { return s.armor == 0; },
     .run = takeVest},
    {.at = "surfacea surfaceb", .words = everyWord, .run = cannotInteract},
    // 13. The telephone booth.
    {.at = "telephonea telephoneb", .words = "booth phone",
     .run = answer<"You step into the booth, but the phone doesn't function.">},
    // 14. The blockade's guard, while he is there.
    {.at = "blockade", .words = "guard", .when = [](const GameState& s) { return s.guard == 1; },
     .run = fightBlockadeGuard},
    // 15. The bum, while he is there.
    {.at = "bumra bumrb", .words = "bum", .when = [](const GameState& s) { return s.civ == 1; },
     .run = kickOrShoot},
    // 16. The queue at the Reassimilation Center.
    {.at = "RACa RACb", .words = "line", .when = hasPass,
     .run = answer<"You already have a pass. Why waste your time?">},
    {.at = "RACa RACb", .words = "line", .run = joinQueue},
    // 17. The restroom: every word.
    {.at = "bathroom", .words = "person", .when = [](const GameState& s) { return !hasPass(s); },
     .run = takePersonsPass},
    {.at = "bathroom", .words = "sink",                .run = answer<"   You wash your hands in the sink.">},
    {.at = "bathroom", .words = "urinal stall toliet", .run = answer<"   You relieve yourself.">},
    {.at = "bathroom", .words = everyWord,             .run = cannotInteract},
    // 18. The officers; anywhere else the word does nothing at all.
    {.at = "turna turnb turnc",     .words = "officer guard", .run = fightCheckpointOfficer},
    {.at = "guardroada guardroadb", .words = "officer guard", .run = fightRoadOfficer},
    {.at = anywhere,                .words = "officer guard", .run = sayNothing},
    // 19. The end of the road: every word.
    {.at = "endofroad", .words = "fence",   .run = climbFence},
    {.at = "endofroad", .words = "door",    .run = answer<"It is locked with a padlock.">},
    {.at = "endofroad", .words = "padlock", .run = answer<"You need a key to unlock it.">},
    {.at = "endofroad", .words = everyWord, .run = cannotInteract},
    // 20. The tent: every word.
    {.at = "wastemil", .words = "fire",    .run = touchFire},
    {.at = "wastemil", .words = "man",
     .run = answer<"   You take a swing at him, but he grabs your fist.", "   'Nice try,' he says.">},
    {.at = "wastemil", .words = everyWord, .run = cannotInteract},
    // 21. The town hall.
    {.at = "wastecapa wastecapb", .words = "man",
     .run = answer<"   You swing a punch and hit him in the chest.",
                   "   'What do you want? Don't hit me, please!' he pleads.">},
    // 22. The shop.
    {.at = "wasteshop", .words = "storekeeper",
     .run = answer<"   He notices you are about to strike.",
                   "   'Don't try anything,' the clerk says as he raises a shotgun.">},
    // 23. The open square: every word. The man can be robbed again and again.
    {.at = "wasteopen", .words = "man",  .run = robLighter},
    {.at = "wasteopen", .words = "girl", .run = [](Game& g) { writeLines(g.console, text::cannotHitGirl); }},
    {.at = "wasteopen", .words = "guy",  .when = [](const GameState& s) { return s.guard == 1; },
     .run = warnedByGuy},
    {.at = "wasteopen", .words = "guy",     .run = guyPullsThePlug},
    {.at = "wasteopen", .words = everyWord, .run = cannotInteract},
    // 24. The second sewer's ladders.
    {.at = "sewer2a sewer2b sewer2c", .words = "ladder",
     .run = answer<"   You climb the ladder, but the hatch at the top won't open.">},
    // 25. The rubble: every word. Each grenade blasts it again; with none left, it is dug through.
    {.at = "srubblea", .words = "grenade", .when = [](const GameState& s) { return s.grenades > 0; },
     .run = throwGrenade},
    {.at = "srubblea", .words = "rubble",  .when = [](const GameState& s) { return s.civ == 1 && s.grenades <= 0; },
     .run = digThroughRubble},
    {.at = "srubblea", .words = "rubble",  .run = [](Game& g) { writeLines(g.console, text::rubbleTooHeavy); }},
    {.at = "srubblea", .words = everyWord, .run = cannotInteract},
    // 26. The switch and the grate: every word, with examine's fallback.
    {.at = "sconnect", .words = "switch",  .run = throwSwitch},
    {.at = "sconnect", .words = "grate",   .run = answer<"  The grate won't budge. And you can't get around it.">},
    {.at = "sconnect", .words = everyWord, .run = nothingImportant},
    // 27. The VizAru office, beyond the demo: nothing at all.
    {.at = "neogenea neogeneb", .words = everyWord, .run = sayNothing},
    // 28. Anything else is the handler's fallback.
});
// clang-format on

}  // namespace

std::span<const RuleRow> actionRules() { return rules; }

}  // namespace vantrell
