// The talk rules, tried in order: who answers where, the items that change hands, and the
// conversation that leads out of Wasteland. A place that answers every word ends its rows
// with a catch-all row.
#include "interaction/talk_rules.h"

#include <array>

#include "interaction/talk.h"
#include "interaction/talk_texts.h"
#include "core/end_screens.h"
#include "core/text_block.h"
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
    console.writeLine("   You ask the guard if you can have some of his rations.");
    console.writeLine("   'Why?' the guard asks.");
    console.writeLine();
    console.writeLine("Tell him Truth or Lie?");
    const std::string key = takeChoice(game, {"t", "l"});
    console.clearScreen();
    if (key == "t") {
        console.writeLine("   You tell him about the bum.");
        console.writeLine("   'I used to be just like that guy. Take him this food.'");
        // As after the fight: the bum's key, once given, is worth more than the food.
        if (game.state.item1 != "Key") {
            console.writeLine();
            writeGain(console, "You gain Rations.");
            game.state.item1 = "Rations";
        }
    } else {
        writeLines(console, text::poisonedRations);
    }
    game.state.alarm = 0;
}

void giveRations(Game& game) {
    Console& console = game.console;
    writeLines(console, text::bumTakesRations);
    console.writeLine();
    writeGain(console, "You gain a Key.");
    console.writeLine();
    game.state.item1 = "Key";
    console.writeLine("   He wanders back into the shadows.");
    game.state.civ = 0;
}

// The bum's hunger is what sends the player to the blockade for food.
void bumIsHungry(Game& game) {
    writeLines(game.console, text::bumIsHungry);
    game.state.alarm = 1;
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
    state.alarm = 3;
    // The rubble in the second sewer stands until a grenade opens it.
    state.civ = 1;
    state.location = "sewer2a";
    describeLocation(game);
}

void lookForLighter(Game& game) {
    writeLines(game.console, text::lostLighter);
    game.state.civ = 1;
}

void meetHelen(Game& game) {
    Console& console = game.console;
    writeLines(console, text::meetingHelen);
    console.writeLine();
    writeGain(console, "You gain a Phone.");
    console.writeLine();
    game.state.item2 = "Phone";
}

void bargainForLighter(Game& game) {
    Console& console = game.console;
    GameState& state = game.state;
    console.writeLine("   'Yes?' he asks.");
    if (state.civ != 1) {
        console.writeLine("   'What do you know about VizAru?' you ask.");
        console.writeLine("   'Nothin,' he replies.");
        return;
    }
    writeLines(console, text::lighterForSale);
    if (state.medHypos <= 0) {
        console.writeLine("   'Nothing,' you answer.");
        console.writeLine("   'Too bad,' he says.");
        console.writeLine("   Maybe he stole it you think.");
        return;
    }
    console.writeLine("   'I've got a Med-Hypo,' you tell him.");
    console.writeLine("   'Deal!' he shouts.");
    console.writeLine();
    console.writeLine("Trade or Not?");
    if (takeChoice(game, {"t", "n"}) == "n") {
        console.writeLine("   'No thanks,' you say. Maybe he stole it you think.");
        return;
    }
    console.writeLine("   You give him the hypo and he hands you a lighter.");
    console.writeLine();
    writeGain(console, "You gain a Lighter.");
    console.writeLine();
    state.item1 = "Lighter";
    state.medHypos -= 1;
    state.civ = 0;
}

bool hasPass(const GameState& s) { return s.item2 == "PSC-Pass"; }

// clang-format off
constexpr auto rules = std::to_array<RuleRow>({
    // 1. The recreation room's guard: a fatal word.
    {.at = "recroom", .words = "guard", .run = gassedInACell},
    // 2. The blockade's guard, while he is there; the bum's plea opens his heart.
    {.at = "blockade", .words = "guard", .when = [](const GameState& s) { return s.guard == 1 && s.alarm == 0; },
     .run = [](Game& g) { writeLines(g.console, text::noEntry); }},
    {.at = "blockade", .words = "guard", .when = [](const GameState& s) { return s.guard == 1; },
     .run = askForRations},
    // 3. The bum, while he is there.
    {.at = "bumra bumrb", .words = "bum", .when = [](const GameState& s) { return s.civ == 1 && s.item1 == "Rations"; },
     .run = giveRations},
    {.at = "bumra bumrb", .words = "bum", .when = [](const GameState& s) { return s.civ == 1; },
     .run = bumIsHungry},
    // 4. The Reassimilation Center: every word.
    {.at = "RACa RACb", .words = "clerk",   .when = hasPass, .run = answer<"   'Have a nice day,' he says.">},
    {.at = "RACa RACb", .words = "clerk",   .run = answer<"   'Back of the line please!' the clerk shouts.">},
    {.at = "RACa RACb", .words = "people",  .run = answer<"They won't speak to you.">},
    {.at = "RACa RACb", .words = everyWord, .run = cannotTalk},
    // 5. The restroom.
    {.at = "bathroom", .words = "person", .run = answer<"He is too busy vomiting to talk.">},
    // 6. The checkpoint.
    {.at = "turna turnb turnc", .words = "guard officer", .when = hasPass,
     .run = answer<"   'Good day, citizen,' the officer says.">},
    {.at = "turna turnb turnc", .words = "guard officer",
     .run = [](Game& g) { writeLines(g.console, text::checkpointTurnsYouBack); }},
    // 7. The guarded road.
    {.at = "guardroada guardroadb", .words = "guard officer", .when = hasPass,
     .run = answer<"   'Carry on,' he says.">},
    {.at = "guardroada guardroadb", .words = "guard officer",
     .run = [](Game& g) { writeLines(g.console, text::officerSendsYouBack); }},
    // 8. The town entrance.
    {.at = "wasteintroa wasteintrob wasteintroc wasteintrod", .words = "citizen",
     .run = answer<"   'Hello,' you say, but you get no reply.">},
    // 9. The shop.
    {.at = "wasteshop", .words = "storekeeper", .when = [](const GameState& s) { return s.civ == 0; },
     .run = [](Game& g) { writeLines(g.console, text::storekeeperOnVizAru); }},
    {.at = "wasteshop", .words = "storekeeper",
     .run = [](Game& g) { writeLines(g.console, text::noLighters); }},
    // 10. The tent: the lighter's owner, and what he says before it is found.
    {.at = "wastemil", .words = "man", .when = [](const GameState& s) { return s.item1 == "Lighter"; },
     .run = returnLighter},
    {.at = "wastemil", .words = "man", .when = [](const GameState& s) { return s.civ == 0; },
     .run = lookForLighter},
    {.at = "wastemil", .words = "man", .run = sayNothing},
    // 11. The town hall.
    {.at = "wastecapa wastecapb", .words = "man", .run = [](Game& g) { writeLines(g.console, text::mayorWelcomes); }},
    // 12. The open square: every word.
    {.at = "wasteopen", .words = "girl", .when = [](const GameState& s) { return s.item2 == "Phone"; },
     .run = [](Game& g) { writeLines(g.console, text::helenAgain); }},
    {.at = "wasteopen", .words = "girl",    .run = meetHelen},
    {.at = "wasteopen", .words = "man",     .run = bargainForLighter},
    {.at = "wasteopen", .words = "guy",
     .run = answer<"   'Can't you see I'm busy. At this rate I'll never finish,' he says.">},
    {.at = "wasteopen", .words = everyWord, .run = cannotTalk},
    // 13. Anyone else is the handler's fallback.
});
// clang-format on

}  // namespace

std::span<const RuleRow> talkRules() { return rules; }

}  // namespace vantrell
