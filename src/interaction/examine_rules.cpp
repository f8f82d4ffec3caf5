// The examine rules, tried in order: the player, what he carries, doors, then what lies at
// each place, as examine describes it.
#include "interaction/examine_rules.h"

#include <string>

#include "core/story.h"

namespace vantrell {

namespace {

void describePlayer(Game& game) {
    // The number has to become a string before the join: a string literal plus an integer would
    // move a pointer along the literal instead of appending digits. With health at 80 the line
    // reads "Health: 80". The figure is written as it is held, with no rounding, limit or special
    // wording, so a health of 0 shows as "Health: 0".
    game.console.writeLine("Health: " + std::to_string(game.state.health));
    // Armor has no condition either: at 0 the player still reads "Armor: 0", so the reply is two
    // lines long whatever he wears. Both lines belong in this one function because only the first
    // matching row answers; a second row for the same words, with the armor alone, would not be
    // reached.
    game.console.writeLine("Armor: " + std::to_string(game.state.armor));
}

// Used by the row that gives one general reply for "water", "walls", "filth" and the like
// throughout these eleven places. That row must stay below the narrower ones that share a word
// with it. At deadend1, "wall" is taken first by the row that hints at markings, while "walls" is
// not listed there and falls through to the general reply; at sewerpatha both words get the
// general reply. Were the general row moved up, the hint at deadend1 and sewerexit would be lost.
// A place added to this sewer gets the general reply only once its key is listed here.
constexpr Names firstSewer = places<"sewerea", "sewereb", "sewerec", "deadend1", "sewerpatha", "sewerpathb",
                                    "sintersecta", "sintersectb", "sintersectc", "deadend2", "sewerexit">;
// Lettered places are spelled out one by one: s8a, s8b and s8c are here but a bare "s8" is not,
// while s3, s5, s13 and sconnect have no letter. No key is shared with firstSewer, so the two
// general sewer rows can't compete, though they list many of the same words. Some rows for single
// places, such as the ladder at sewer2a and the switch at sconnect, stand below this list's
// general row. That works because their words are not in it; a special "wall" or "tunnel" for one
// of these places has to go above it.
constexpr Names secondSewer =
    places<"sewer2a", "sewer2b", "sewer2c", "s1a", "s1b", "s2a", "s2b", "s2c", "s3", "s4a", "s4b", "s5", "s6a", "s6b",
           "s7a", "s7b", "s8a", "s8b", "s8c", "s9a", "s9b", "s10a", "s10b", "s11a", "s11b", "s11c", "s12a", "s12b",
           "s13", "s14a", "s14b", "s15a", "s15b", "s16a", "s16b", "s17a", "s17b", "s18a", "s18b", "s19a", "s19b",
           "s19c", "s20a", "s20b", "s21a", "s21b", "srubblea", "srubbleb", "sconnect">;
// The city's streets under the rain, from the burned house to the end of the road.
constexpr Names cityRoads =
    places<"opena", "openb", "openc", "bumra", "bumrb", "longroada", "longroadb", "telephonea", "telephoneb",
           "blockade", "turna", "turnb", "turnc", "guardroada", "guardroadb", "emptyroada", "emptyroadb", "endofroad">;
// Shared by the rows for the gate, the junk, the shop and the tent. The citizens' row and the town
// hall's row write the same four keys out for themselves, so a place added here has to be added
// there too if it is to answer to those words. Order matters for "scrap", which both the junk row
// and the later town hall row list: in the yard the junk row takes it, and the town hall's reply
// to "scrap" is reached only at wastecapa and wastecapb. "hall" and "brick" are not in the junk
// row and reach the town hall from the yard as well.
constexpr Names townYard = places<"wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod">;
// These three keys are also in cityRoads, so a turn answers to two sets of words: "officer" or
// "sign" through the rows that use this list, "rain" or "sky" through the road row further down.
// The sets have no word in common, so neither hides the other. Other places have a "guard" or a
// "sign" with a different reply, and the place alone tells them apart: "sign" at opena is the
// condemned notice, at turna the name of the center. The rows here have no condition, so the
// officer can be examined at any time.
constexpr Names centerTurn = places<"turna", "turnb", "turnc">;

// Each carried item is looked at in the slot it is kept in.
template <LineLiteral item>
bool inFirstSlot(const GameState& s) {
    // The item is a template argument because a row's condition is a plain function pointer, which
    // can carry no data: inFirstSlot<"Key"> and inFirstSlot<"Lighter"> are two separate functions.
    // Both look at item1, so at most one of them holds at a time. With item1 at "Lighter", the
    // word "lighter" is answered, while "key" fails its condition and the search goes on down the
    // table. The text compared is the name the state holds, "Key" with its capital, and not the
    // typed word, which the row lists as "key".
    return s.item1 == item.view();
}
// The same test for item2, which the pass and the phone rows use; an item held in the other slot
// does not count. The phone row shows why the carried items stand above the places. At telephonea,
// "phone" is listed by the booth's row too: with "Phone" in item2 the player gets the cell-phone,
// and he reaches the one in the booth by "receiver" or "booth". Without the cell-phone the
// condition fails, and "phone" falls through to the booth's row.
template <LineLiteral item>
bool inSecondSlot(const GameState& s) {
    // The name must agree with the stored one to the letter, hyphen included: "PSC-Pass" holds,
    // "PSC Pass" or "Pass" does not. If the name kept in item2 is ever changed, the argument in
    // the table has to change with it; nothing fails to compile, the row just stops answering. The
    // slot is read afresh on each call, so an item gained or lost counts from the next look.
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
    // Doors, where a door is to be seen: each as it stands.
    {.at = places<"endofroad">,    .words = words<"door">, .run = say<"It is locked with a padlock.">},
    {.at = places<"RACa", "RACb">, .words = words<"door">, .run = say<"It is locked.">},
    {.at = places<"hall">, .words = words<"door", "doors">,
     .run = say<"Every door has a keycard lock, and every one of them is shut tight.">},
    {.at = places<"elevator">, .words = words<"door", "doors">,
     .run = say<"The elevator doors stand open behind you.">},
    {.at = places<"subwaya", "subwayb">, .words = words<"door">,
     .run = say<"The unmarked door is shut, and the two men guarding it watch your every move.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"door">,
     .run = say<"It is boarded shut, and a condemned sign is nailed across the boards.">},
    {.at = places<"intro", "security", "recroom", "shalla", "shallb", "bathroom", "neogenea">, .words = words<"door">,
     .run = say<"It is unlocked.">},
    // What lies at each place.
    {.at = places<"intro">, .words = words<"tubes", "tube">, .run = say<
        "Man-sized tubes of murky liquid line the walls, humming softly. Whatever",
        "floats inside them is too clouded to make out.">},
    {.at = places<"intro">, .words = words<"terminal">,
     .run = say<"At the far end of the hallway the terminal still flashes its one word: ERROR.">},
    {.at = places<"intro">, .words = words<"water">,
     .run = say<"A shallow layer of cold water covers the floor of the hallway.">},
    {.at = places<"intro">, .words = words<"hallway">,
     .run = say<"A long lab hallway, lined with humming tubes and awash with water.">},
    {.at = places<"security">, .words = words<"alarm", "shut-off">, .when = alarmSounding,
     .run = say<"The alarm is active.">},
    {.at = places<"security">, .words = words<"alarm", "shut-off">, .when = isNot<alarmSounding>,
     .run = say<"The alarm is disabled.">},
    {.at = places<"security">, .words = words<"chairs", "chair">,
     .run = say<"The chairs stand empty, pushed back as if their owners left in a hurry.">},
    {.at = places<"security">, .words = words<"monitors", "monitor", "cameras", "feeds">,
     .run = say<"The monitors cycle through camera feeds of empty corridors and stairwells.">},
    {.at = places<"security">, .words = words<"computers">, .run = say<
        "All of the computers are on. Some show camera footage from around the",
        "building, others rows of statistics, and one is running a computer game.">},
    {.at = places<"recroom">, .words = words<"tv", "TV">,
     .run = say<"It is a plasma TV, and the current channel is the Gameshow Network.">},
    {.at = places<"recroom">, .words = words<"weights", "rack">, .run = say<"It is a standard weight set.">},
    {.at = places<"recroom">, .words = words<"chair">, .when = isNot<recRoomGuardAtPost>,
     .run = say<"The guard's chair stands empty in front of the TV.">},
    {.at = places<"recroom">, .words = words<"guard">, .when = recRoomGuardAtPost,
     .run = say<"The guard is fully focused on the TV. You notice he has a gun.">},
    {.at = places<"hall">, .words = words<"locks", "lock">,
     .run = say<"The locks take a keycard, and you have none.">},
    {.at = places<"hall">, .words = words<"elevator">,
     .run = say<"The elevator waits at the far end of the hall, its doors shut.">},
    {.at = places<"elevator">, .words = words<"controls">,
     .run = say<"There are several buttons, but only two are for different floors.">},
    {.at = places<"elevator">, .words = words<"buttons", "button">,
     .run = say<"Most of the buttons are dead. The two for the floors, up and down, still light.">},
    {.at = places<"elevator">, .words = words<"elevator">,
     .run = say<"It is a cramped steel car, scuffed by years of carts and boots.">},
    {.at = places<"subwaya", "subwayb">, .words = words<"men", "guards", "guard">,
     .run = say<"The two men are armed and alert. They stand before the door as if rooted there.">},
    {.at = places<"subwaya", "subwayb">, .words = words<"people">,
     .run = say<"They are ragged and thin, and they eye you warily over the fires.">},
    {.at = places<"subwaya", "subwayb">, .words = words<"fires", "fire", "barrels", "barrel">,
     .run = say<"Scraps of wood and trash burn in the rusted barrels, more smoke than heat.">},
    {.at = places<"subwaya", "subwayb">, .words = words<"platform", "hall">,
     .run = say<"The old platform is cracked and filthy, but the people here call it home.">},
    {.at = places<"subwaya", "subwayb">, .words = words<"tunnel">,
     .run = say<"The sewer access tunnel leads off into the dark.">},
    {.at = places<"shalla", "shallb">, .words = words<"hallway", "hall">,
     .run = say<"The hallway is dark and damp, and it smells of the sewer below.">},
    {.at = places<"shalla", "shallb">, .words = words<"bulb", "light">,
     .run = say<"The bulb is broken and gives no light at all.">},
    {.at = places<"shalla", "shallb", "sewerea", "sewereb", "sewerec">, .words = words<"ladder">,
     .run = say<"It is a rusty, but sturdy ladder.">},
    {.at = places<"deadend1">, .words = words<"markings">, .run = say<"The markings read: 869">},
    {.at = places<"deadend1", "sewerexit">, .words = words<"wall">,
     .run = say<"There are markings on the wall. Perhaps you should examine them.">},
    {.at = places<"deadend1", "s5">, .words = words<"grate">,
     .run = say<"It is a large rusted sewer grate that won't allow you to pass.">},
    {.at = places<"sewerexit">, .words = words<"markings">, .run = say<"The markings read: 9f80 nJ">},
    {.at = places<"sewerexit">, .words = words<"ladder">,
     .run = say<"It is a strong ladder made of steel attached to the wall.">},
    {.at = places<"deadend2">, .words = words<"bones", "remains">,
     .run = say<"The bones are gnawed clean, and some of them are human.">},
    {.at = places<"sewerpatha", "sewerpathb", "sintersecta", "sintersectb", "sintersectc">, .words = words<"light">,
     .run = say<"A weak light filters down from a grating far above.">},
    {.at = places<"s13">, .words = words<"marks", "claw">,
     .run = say<"Deep claw marks score the brick, as if something big tried to dig its way out.">},
    {.at = places<"srubblea", "srubbleb">, .words = words<"rubble">, .when = rubbleInPlace,
     .run = say<"Broken concrete and brick fill the tunnel from floor to ceiling.">},
    {.at = places<"srubblea", "srubbleb">, .words = words<"rubble">, .when = rubbleBlasted,
     .run = say<"The blast has thrown the rubble against the walls, clear of the path.">},
    {.at = firstSewer, .words = words<"sewer", "water", "wall", "walls", "passage", "path", "filth">,
     .run = say<"Slimy brick and stinking brown water. The sewer is the same wherever you turn.">},
    {.at = secondSewer, .words = words<"sewer", "wall", "walls", "path", "corridor", "tunnel", "passage", "water", "filth">,
     .run = say<"Slimy brick and stinking water. Every turn of this sewer looks like the last.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"corpse">,
     .when = allOf<rifleOnCorpse, vestOnCorpse>,
     .run = say<"It is wearing a badly damaged Kevlar vest and gripping an assault rifle.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"corpse">,
     .run = say<"It appears to have been here for a while.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"rifle">, .when = rifleOnCorpse,
     .run = say<"It is a semi-auto AK-74 assault rifle.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"vest">, .when = vestOnCorpse,
     .run = say<"It is a badly damaged Kevlar vest, still strapped to the corpse.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"alley", "walls", "wall">,
     .run = say<"Blank walls close in on three sides, without a door or a window.">},
    {.at = places<"surfacea", "surfaceb">, .words = words<"hatch", "sewer">,
     .run = say<"It is an electronically sealed metal hatch. There is no keypad on this side.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"papers">, .run = say<
        "You grab one of the papers and read it:",
        "Zevavododer Erededid Times",
        "NOTICE: This area is now the property of the Zevavododer Erededid Corporation.",
        "All able-bodied citizens must report to the nearest Reassimilation Center",
        "for placement. Refusal to report is punishable by death.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"house">,
     .run = say<"The house is depressing to look at. No life could thrive there.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"alley">,
     .run = say<"The dead-end alley you came out of, walled in on three sides.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"sign">,
     .run = say<"CONDEMNED, it reads, in red letters half washed away by the rain.">},
    {.at = places<"opena", "openb", "openc">, .words = words<"windows", "window">,
     .run = say<"The windows are boarded up, the boards blackened by the fire.">},
    {.at = places<"bumra", "bumrb">, .words = words<"wall">,
     .run = say<"It is an old brick wall, too high to climb.">},
    {.at = places<"bumra", "bumrb", "guardroada", "guardroadb", "emptyroada", "emptyroadb", "endofroad">,
     .words = words<"buildings", "shells">,
     .run = say<"Nobody has lived in them for years. The rain runs in where the roofs were.">},
    {.at = places<"longroada", "longroadb">, .words = words<"field">,
     .run = say<"The field is flooded with grey water, and nothing grows in it.">},
    {.at = places<"longroada", "longroadb">, .words = words<"building">,
     .run = say<"It is a huge block of concrete without a single door or window.">},
    {.at = places<"longroada", "longroadb">, .words = words<"lightning">,
     .run = say<"Lightning flickers far off to the right, too far to hear the thunder.">},
    {.at = places<"telephonea", "telephoneb">, .words = words<"fields">,
     .run = say<"Sodden fields stretch away on both sides of the road.">},
    {.at = places<"telephonea", "telephoneb">, .words = words<"booth">, .run = say<
        "The glass of the booth is broken, and the phone hangs off its hook.",
        "The receiver is dead: there is no dial tone.">},
    {.at = places<"telephonea", "telephoneb">, .words = words<"phone", "receiver">,
     .run = say<"The phone hangs off its hook. The receiver is dead: there is no dial tone.">},
    {.at = places<"blockade">, .words = words<"guard">, .when = blockadeGuardAtPost, .run = say<
        "The guard wears a PSC uniform with a Kevlar vest over it. He carries an",
        "assault rifle and keeps it ready.">},
    {.at = places<"blockade">, .words = words<"graffiti", "wall">,
     .run = say<"The graffiti is a tag that reads: DeVoureR oF SoulS.">},
    {.at = places<"blockade">, .words = words<"barricades", "barricade", "wire", "concrete">,
     .run = say<"Concrete blocks and coils of wire close off both ends of the road.">},
    {.at = centerTurn, .words = words<"officer", "guard">, .run = say<
        "He wears a rain-slick PSC uniform and holds his rifle across his chest,",
        "watching the road.">},
    {.at = centerTurn, .words = words<"building", "center", "sign">,
     .run = say<"The sign reads: Zevavododer Erededid Reassimilation Center 786.">},
    {.at = places<"bumra", "bumrb">, .words = words<"bum">, .when = bumThere,
     .run = say<"He looks pathetic. He is wearing rags and is sick.">},
    {.at = places<"RACa", "RACb">, .words = words<"clerk">,
     .run = say<"The clerk looks like a pompous jerk.">},
    {.at = places<"RACa", "RACb">, .words = words<"line", "people">,
     .run = say<"The line of people is long and full of sick and weak people.">},
    {.at = places<"RACa", "RACb">, .words = words<"desk">,
     .run = say<"The clerk's desk is piled high with forms.">},
    {.at = places<"RACa", "RACb">, .words = words<"restroom">,
     .run = say<"A sign on its door reads RESTROOM.">},
    {.at = places<"bathroom">, .words = words<"sink">, .run = say<"The sink is spotless.">},
    {.at = places<"bathroom">, .words = words<"urinals", "urinal">, .run = say<"They are scrubbed and shining.">},
    {.at = places<"bathroom">, .words = words<"stalls", "stall">, .when = isNot<passHeld>,
     .run = say<"Four stalls. Someone is being sick in the last one.">},
    {.at = places<"bathroom">, .words = words<"stalls", "stall">, .run = say<"Four stalls, all of them empty now.">},
    {.at = places<"bathroom">, .words = words<"person">, .when = isNot<passHeld>,
     .run = say<"He is wearing a Zevavododer Erededid jumpsuit and has a PSC pass.">},
    {.at = places<"guardroada", "guardroadb">, .words = words<"officer", "guard">,
     .run = say<"Another PSC Officer, rifle at the ready. He blocks the road ahead.">},
    {.at = places<"guardroada", "guardroadb">, .words = words<"trash", "rubble", "smoke">,
     .run = say<"Heaps of trash smoulder among the rubble, and the smoke stings your eyes.">},
    {.at = places<"endofroad">, .words = words<"fence", "wire">,
     .run = say<"It is a recent addition. It is topped off with barbed wire.">},
    {.at = places<"endofroad">, .words = words<"wall">,
     .run = say<"The door is set into the wall of a building that still has its roof.">},
    {.at = places<"endofroad">, .words = words<"padlock">,
     .run = say<"A heavy padlock holds the door shut. It takes a key.">},
    {.at = cityRoads, .words = words<"road", "street", "rain", "sky">,
     .run = say<"Cold rain falls from a black sky onto the ruined road.">},
    {.at = places<"wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod">, .words = words<"citizen", "citizens">,
     .run = say<
        "The townspeople wear a mix of ragged and decent clothes. They watch you",
        "with open dislike and look away when you meet their eyes.">},
    {.at = townYard, .words = words<"gate", "entrance">,
     .run = say<"The gate is welded together from scrap. A guard with a rifle stands by it.">},
    {.at = townYard, .words = words<"junk", "cars", "scrap", "walls", "courtyard">,
     .run = say<"Rusted cars, sheet metal and tires are piled high and wired together.">},
    {.at = townYard, .words = words<"shop">,
     .run = say<"A makeshift shop of sheet metal and crates. Someone has swept its doorstep.">},
    {.at = townYard, .words = words<"tent">, .run = say<"It looks like a military tent.">},
    {.at = places<"wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod", "wastecapa", "wastecapb">,
     .words = words<"hall", "brick", "scrap">,
     .run = say<"The town hall is a patchwork of scrap and salvaged brick, and it looks sturdy.">},
    {.at = places<"wasteshop">, .words = words<"storekeeper">,
     .run = say<"He is well dressed and attentive.">},
    {.at = places<"wasteshop">, .words = words<"shop", "crates">, .run = say<
        "The shop is clean and well kept. Its wares run from food to clothes to",
        "trinkets, all laid out neatly on planks and crates.">},
    {.at = places<"wastemil">, .words = words<"man">, .run = say<"He looks military and is in fatigues.">},
    {.at = places<"wastemil">, .words = words<"tent">, .run = say<"It looks like a military tent.">},
    {.at = places<"wastemil">, .words = words<"fire", "flames">,
     .run = say<"The fire is quite large and beautiful. You stop and watch its flickering.">},
    {.at = places<"wastemil">, .words = words<"cigarette", "twig">,
     .run = say<"He lit his cigarette from a burning twig, as if he had nothing else to use.">},
    {.at = places<"wastecapa", "wastecapb">, .words = words<"man">,
     .run = say<"He is well dressed compared to his surroundings and almost looks out of place.">},
    {.at = places<"wastecapa", "wastecapb">, .words = words<"shack", "shacks">,
     .run = say<"They look sturdy and rather nice considering they are in a junk yard.">},
    {.at = places<"wasteopen">, .words = words<"girl">, .run = say<
        "She is a teenage girl, busy at her laptop and paying you no attention.",
        "The lid of her laptop bears the faded logo of a long-dead technology firm.">},
    {.at = places<"wasteopen">, .words = words<"man">, .when = lighterOwnerBeaten,
     .run = say<"He nurses a split lip and keeps a wary eye on you.">},
    {.at = places<"wasteopen">, .words = words<"man">,
     .run = say<"He looks lazy. He doesn't seem to have a care in the world.">},
    {.at = places<"wasteopen">, .words = words<"guy">,
     .run = say<"He is a young man busy at work on his grey laptop.">},
    {.at = places<"wasteopen">, .words = words<"laptop", "laptops">,
     .run = say<"The girl's laptop bears a faded logo; the guy's is plain grey and well worn.">},
    {.at = places<"wasteopen">, .words = words<"pole">,
     .run = say<"A tall steel pole, planted in the junk. The man lounges against it.">},
    {.at = places<"wasteopen", "wastecapa", "wastecapb">, .words = words<"junk", "opening">,
     .run = say<"Walls of junk ring the opening, piled high with scrap and wrecks.">},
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

// The span points into the table itself, which lasts as long as the program, so callers may keep
// it, and its length follows the rows by itself. Order carries meaning: at the bathroom, "stalls"
// first meets the row that needs the pass not to be held, then a row without a condition. Swapped,
// the second would hide the first; the corpse and the man at wasteopen depend on order in the same
// way. readObjectName ignores conditions when it looks for names in such a list: at endofroad,
// "the rusty padlock" becomes "padlock", because the last word is listed there.
std::span<const RuleRow> examineRules() { return table; }

}  // namespace vantrell
