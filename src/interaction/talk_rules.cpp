// The talk rules, tried in order: who answers where, the items that change hands, and the
// conversation that leads out of Wasteland. A place that answers every word ends its rows
// with a catch-all row.
#include "interaction/talk_rules.h"

#include <array>

#include "interaction/talk.h"
#include "scenes/scenes.h"
#include "interaction/talk_texts.h"
#include "core/choice.h"
#include "core/end_screens.h"
#include "core/story.h"
#include "world/locations.h"

namespace vantrell {

namespace {

namespace text = talkText;

void gassedInACell(Game& game) {
    writeLines(game.console, text::gassedInACell);
    gameOver(game);
}

void askForRations(Game& game) {
    Console& console = game.console;
    writeLines(console, text::askingForRations);
    console.writeLine();
    writeLines(console, text::truthOrLie);
    const std::string key = readChoice(game, {"t", "l"});
    console.clearScreen();
    if (key == "t") {
        writeLines(console, text::truthAboutTheBum);
        // As after the fight: the bum's key, once given, is worth more than the food.
        if (game.state.item1 != "Key") {
            console.writeLine();
            writeGain(console, "You gain Rations.");
            game.state.item1 = "Rations";
        }
    } else {
        writeLines(console, text::poisonedRations);
    }
    endRationsErrand(game.state);
}

// The bum's hunger is what sends the player to the blockade for food.
void bumIsHungry(Game& game) {
    writeLines(game.console, text::bumIsHungry);
    sendForRations(game.state);
}

void lookForLighter(Game& game) {
    writeLines(game.console, text::lostLighter);
    seekLighter(game.state);
}

// A reply that hands the player an item: the gain set apart from it and from what follows.
void handOver(Game& game, Lines reply, FixedLine gain, std::string& slot, std::string_view item) {
    Console& console = game.console;
    writeLines(console, reply);
    console.writeLine();
    writeGain(console, gain);
    console.writeLine();
    slot = item;
}

void meetHelen(Game& game) {
    handOver(game, text::meetingHelen, "You gain a Phone.", game.state.item2, "Phone");
}

void bargainForLighter(Game& game) {
    Console& console = game.console;
    GameState& state = game.state;
    writeLines(console, text::yesHeAsks);
    if (!lighterSought(state)) {
        writeLines(console, text::nothingOnVizAru);
        return;
    }
    writeLines(console, text::lighterForSale);
    if (!hypoHeld(state)) {
        writeLines(console, text::nothingToTrade);
        return;
    }
    writeLines(console, text::offerHypo);
    console.writeLine();
    writeLines(console, text::tradeOrNot);
    if (readChoice(game, {"t", "n"}) == "n") {
        writeLines(console, text::declineTrade);
        return;
    }
    handOver(game, text::tradeHypo, "You gain a Lighter.", state.item1, "Lighter");
    state.medHypos -= 1;
    endLighterSearch(state);
}

// clang-format off
constexpr auto rules = std::to_array<RuleRow>({
    // In the lab:
    // The recreation room's guard, while at his post: a fatal word.
    {.at = places<"recroom">, .words = words<"guard">, .when = recRoomGuardAtPost, .run = gassedInACell},

    // In the subway: its guards and the people at the fires keep to themselves.
    {.at = places<"subwaya", "subwayb">, .words = words<"men", "guards", "guard">,
     .run = say<"   'Keep moving,' one of them says. 'Nobody goes through this door.'">},
    {.at = places<"subwaya", "subwayb">, .words = words<"people">,
     .run = say<"   They turn their backs on you and go on warming their hands.">},

    // In the city:
    // The blockade's guard, while he is there; the bum's plea opens his heart.
    {.at = places<"blockade">, .words = words<"guard">, .when = allOf<blockadeGuardAtPost, isNot<sentForRations>>,
     .run = tell<text::noEntry>},
    {.at = places<"blockade">, .words = words<"guard">, .when = blockadeGuardAtPost, .run = askForRations},
    // The bum, while he is there.
    {.at = places<"bumra", "bumrb">, .words = words<"bum">, .when = allOf<bumThere, rationsHeld>,
     .run = giveRations},
    {.at = places<"bumra", "bumrb">, .words = words<"bum">, .when = bumThere, .run = bumIsHungry},
    // The Reassimilation Center: every word.
    {.at = places<"RACa", "RACb">, .words = words<"clerk">, .when = passHeld,
     .run = say<"   'Have a nice day,' he says.">},
    {.at = places<"RACa", "RACb">, .words = words<"clerk">,
     .run = say<"   'Back of the line please!' the clerk shouts.">},
    {.at = places<"RACa", "RACb">, .words = words<"people">, .run = say<"They won't speak to you.">},
    {.at = places<"RACa", "RACb">, .words = everyWord,                         .run = cannotTalk},
    // The restroom.
    {.at = places<"bathroom">, .words = words<"person">, .when = isNot<passHeld>,
     .run = say<"He is too busy vomiting to talk.">},
    // The checkpoint.
    {.at = places<"turna", "turnb", "turnc">, .words = words<"guard", "officer">, .when = passHeld,
     .run = say<"   'Good day, citizen,' the officer says.">},
    {.at = places<"turna", "turnb", "turnc">, .words = words<"guard", "officer">,
     .run = tell<text::checkpointTurnsYouBack>},
    // The guarded road.
    {.at = places<"guardroada", "guardroadb">, .words = words<"guard", "officer">, .when = passHeld,
     .run = say<"   'Carry on,' he says.">},
    {.at = places<"guardroada", "guardroadb">, .words = words<"guard", "officer">,
     .run = tell<text::officerSendsYouBack>},

    // In Wasteland:
    // The town entrance.
    {.at = places<"wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod">, .words = words<"citizen", "citizens">,
     .run = say<"   'Hello,' you say, but you get no reply.">},
    // The shop.
    {.at = places<"wasteshop">, .words = words<"storekeeper">, .when = lighterNotSought,
     .run = tell<text::storekeeperOnVizAru>},
    {.at = places<"wasteshop">, .words = words<"storekeeper">, .run = tell<text::noLighters>},
    // The tent: the lighter's owner, and what he says before it is found.
    {.at = places<"wastemil">, .words = words<"man">, .when = lighterHeld,      .run = returnLighter},
    {.at = places<"wastemil">, .words = words<"man">, .when = lighterNotSought, .run = lookForLighter},
    {.at = places<"wastemil">, .words = words<"man">,                           .run = sayNothing},
    // The town hall.
    {.at = places<"wastecapa", "wastecapb">, .words = words<"man">, .run = tell<text::mayorWelcomes>},
    // The open square: every word.
    {.at = places<"wasteopen">, .words = words<"girl">, .when = phoneHeld, .run = tell<text::helenAgain>},
    {.at = places<"wasteopen">, .words = words<"girl">,                    .run = meetHelen},
    {.at = places<"wasteopen">, .words = words<"man">, .when = lighterOwnerBeaten,
     .run = say<"   He backs away from you, nursing a split lip. 'Stay away from me!'">},
    {.at = places<"wasteopen">, .words = words<"man">,                     .run = bargainForLighter},
    {.at = places<"wasteopen">, .words = words<"guy">,
     .run = say<"   'Can't you see I'm busy? At this rate I'll never finish,' he says.">},
    {.at = places<"wasteopen">, .words = everyWord,                        .run = cannotTalk},

    // Anyone else is the handler's fallback.
});
// clang-format on

}  // namespace

std::span<const RuleRow> talkRules() { return rules; }

void giveRations(Game& game) {
    handOver(game, text::bumTakesRations, "You gain a Key.", game.state.item1, "Key");
    writeLines(game.console, text::bumWandersOff);
    bumLeaves(game.state);
}

// The lighter's owner is Porter; his thanks carries the story out of Wasteland, and his
// gifts are counted here, once the scene is over.
void returnLighter(Game& game) {
    GameState& state = game.state;
    townScene(game);
    state.primaryWeapon = "AK";
    state.secondaryWeapon = "Magnum";
    state.item1 = "none";
    state.grenades = 2;
    state.medHypos += 2;
    state.primaryClips = 3;
    state.secondaryClips = 3;
    state.armor = 50;
    leaveWasteland(state);
    moveTo(game, "sewer2a");
}

}  // namespace vantrell
