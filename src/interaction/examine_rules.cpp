// The examine rules, tried in order: the player, what he carries, doors, then what lies at
// each place, as examine describes it.
#include "interaction/examine_rules.h"

#include <string>

#include "core/story.h"

namespace vantrell {

namespace {

void describePlayer(Game& game) {
    game.console.writeLine("Health: " + std::to_string(game.state.health));
    game.console.writeLine("Armor: " + std::to_string(game.state.armor));
}

// Each carried item is looked at in the slot it is kept in.
template <LineLiteral item>
bool inFirstSlot(const GameState& s) {
    return s.item1 == item.view();
}
template <LineLiteral item>
bool inSecondSlot(const GameState& s) {
    return s.item2 == item.view();
}

// clang-format off
constexpr RuleRow table[]{
    // The player, anywhere.
    {.at = anywhere, .words = words<"me", "myself", "player">, .run = describePlayer},
    // What he carries, anywhere.
    {.words = words<"key">,     .when = inFirstSlot<"Key">,       .run = say<"It is a slightly rusted key.">},
    {.words = words<"pass">,    .when = inSecondSlot<"PSC-Pass">,
     .run = say<"It is an identification card for a PSC citizen.">},
    {.words = words<"lighter">, .when = inFirstSlot<"Lighter">,   .run = say<"It is a sturdy metal lighter.">},
    {.words = words<"phone">,   .when = inSecondSlot<"Phone">,
     .run = say<"It is a cell-phone with one number programmed in.">},
    // Doors, anywhere.
    {.at = places<"endofroad">,    .words = words<"door">, .run = say<"It is locked with a padlock.">},
    {.at = places<"RACa", "RACb">, .words = words<"door">, .run = say<"It is locked.">},
    {.at = anywhere,               .words = words<"door">, .run = say<"It is unlocked.">},
    // What lies at each place.
    {.at = places<"security">, .words = words<"alarm">, .when = alarmSounding,        .run = say<"The alarm is active.">},
    {.at = places<"security">, .words = words<"alarm">, .when = isNot<alarmSounding>, .run = say<"The alarm is disabled.">},
    {.at = places<"security">, .words = words<"computers">, .run = say<
        "All of the computers are on. Some show camera footage from around the",
        "building, others rows of statistics, and one is running a computer game.">},
    {.at = places<"recroom">, .words = words<"tv", "TV">,
     .run = say<"It is a plasma TV, and the current channel is the Gameshow Network.">},
    {.at = places<"recroom">, .words = words<"weights">, .run = say<"It is a standard weight set.">},
    {.at = places<"recroom">, .words = words<"guard">, .when = recRoomGuardAtPost,
     .run = say<"The guard is fully focused on the TV. You notice he has a gun.">},
    {.at = places<"elevator">, .words = words<"controls">,
     .run = say<"There are several buttons, but only two are for different floors.">},
    {.at = places<"shalla", "shallb", "sewerea", "sewereb", "sewerec">, .words = words<"ladder">,
     .run = say<"It is a rusty, but sturdy ladder.">},
    {.at = places<"deadend1">, .words = words<"markings">, .run = say<"The markings read: 869">},
    {.at = places<"deadend1", "s5">, .words = words<"grate">,
     .run = say<"It is a large rusted sewer grate that won't allow you to pass.">},
    {.at = places<"sewerexit">, .words = words<"markings">, .run = say<"The markings read: 9f80 nJ">},
    {.at = places<"sewerexit">, .words = words<"ladder">,
     .run = say<"It is a strong ladder made of steel attached to the wall.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"corpse">,
     .when = allOf<rifleOnCorpse, vestOnCorpse>,
     .run = say<"It is wearing a badly damaged Kevlar vest and gripping an assault rifle.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"corpse">,
     .run = say<"It appears to have been here for a while.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"rifle">, .when = rifleOnCorpse,
     .run = say<"It is a semi-auto AK-74 assault rifle.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"hatch">,
     .run = say<"It is an electronically sealed metal hatch. There is no keypad on this side.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"papers">, .run = say<
        "You grab one of the papers and read it:",
        "Zevavododer Erededid Times",
        "NOTICE: This area is now the property of the Zevavododer Erededid Corporation.",
        "All able-bodied citizens must report to the nearest Reassimilation Center",
        "for placement. Refusal to report is punishable by death.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"house">,
     .run = say<"The house is depressing to look at. No life could thrive there.">},
    {.at = places<"telephonea", "telephoneb">, .words = words<"booth">, .run = say<
        "The glass of the booth is broken, and the phone hangs off its hook.",
        "The receiver is dead: there is no dial tone.">},
    {.at = places<"blockade">, .words = words<"guard">, .when = blockadeGuardAtPost, .run = say<
        "The guard wears a PSC uniform with a Kevlar vest over it. He carries an",
        "assault rifle and keeps it ready.">},
    {.at = places<"blockade">, .words = words<"graffiti">,
     .run = say<"The graffiti is a tag that reads: DeVoureR oF SoulS.">},
    {.at = places<"bumra", "bumrb">, .words = words<"bum">, .when = bumThere,
     .run = say<"He looks pathetic. He is wearing rags and is sick.">},
    {.at = places<"RACa", "RACb">, .words = words<"clerk">,
     .run = say<"The clerk looks like a pompous jerk.">},
    {.at = places<"RACa", "RACb">, .words = words<"line", "people">,
     .run = say<"The line of people is long and full of sick and weak people.">},
    {.at = places<"bathroom">, .words = words<"person">, .when = isNot<passHeld>,
     .run = say<"He is wearing a Zevavododer Erededid jumpsuit and has a PSC pass.">},
    {.at = places<"endofroad">, .words = words<"fence">,
     .run = say<"It is a recent addition. It is topped off with barbed wire.">},
    {.at = places<"wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod">, .words = words<"citizen", "citizens">,
     .run = say<
        "The townspeople wear a mix of ragged and decent clothes. They watch you",
        "with open dislike and look away when you meet their eyes.">},
    {.at = places<"wasteshop">, .words = words<"storekeeper">,
     .run = say<"He is well dressed and attentive.">},
    {.at = places<"wasteshop">, .words = words<"shop">, .run = say<
        "The shop is clean and well kept. Its wares run from food to clothes to",
        "trinkets, all laid out neatly on planks and crates.">},
    {.at = places<"wastemil">, .words = words<"man">, .run = say<"He looks military and is in fatigues.">},
    {.at = places<"wastemil">, .words = words<"tent">, .run = say<"It looks like a military tent.">},
    {.at = places<"wastemil">, .words = words<"fire">,
     .run = say<"The fire is quite large and beautiful. You stop and watch its flickering.">},
    {.at = places<"wastecapa", "wastecapb">, .words = words<"man">,
     .run = say<"He is well dressed compared to his surroundings and almost looks out of place.">},
    {.at = places<"wastecapa", "wastecapb">, .words = words<"shack", "shacks">,
     .run = say<"They look sturdy and rather nice considering they are in a junk yard.">},
    {.at = places<"wasteopen">, .words = words<"girl">, .run = say<
        "She is a teenage girl, busy at her laptop and paying you no attention.",
        "The lid of her laptop bears the faded logo of a long-dead technology firm.">},
    {.at = places<"wasteopen">, .words = words<"man">,
     .run = say<"He looks lazy. He doesn't seem to have a care in the world.">},
    {.at = places<"wasteopen">, .words = words<"guy">,
     .run = say<"He is a young man busy at work on his grey laptop.">},
    {.at = places<"sewer2a", "sewer2b", "sewer2c">, .words = words<"ladder">,
     .run = say<"It is a steel ladder.">},
    {.at = places<"sconnect">, .words = words<"switch">,
     .run = say<"The switch is rather large and rusty, but it looks as if it still works.">},
    {.at = places<"sconnect">, .words = words<"grate">, .run = say<
        "A large rusted grate blocks a pathway. Its bars are sturdy and set too",
        "close together for you to squeeze through.">},
    {.at = places<"neogenea", "neogeneb">, .words = words<"computer", "desk">, .run = sayNothing},
};
// clang-format on

}  // namespace

std::span<const RuleRow> examineRules() { return table; }

}  // namespace vantrell
