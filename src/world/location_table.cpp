// Every place of the game, one row per key and facing, and the words that describe it.
// One string per console line; a line that an ending continues is kept short enough
// for the longest text the ending can add.
#include "world/location_table.h"

#include <algorithm>
#include <array>

#include "core/end_screens.h"

namespace vantrell {

namespace {

using Lines = std::string_view;

// clang-format off

// The lab building.

constexpr auto securityStation = std::to_array<Lines>({
    "   You are in a security station. The chairs stand empty and nobody is on",
    "duty; at the back of the room a bank of computers and monitors flickers with",
    "camera feeds and scrolling figures. On the left wall is an alarm shut-off.",
    "Behind you, beside the door you came through, there is another door.",
});

constexpr auto recroomGuarded = std::to_array<Lines>({
    "   You enter a recreation room. A rack of weights stands on your right, and in",
    "front of you a large TV blares a game show. Next to the TV is a door, and your",
    "heart lurches, because there is also a security guard in the",
});

// Together with "room! " the first line fills the whole width of the console.
constexpr auto recroomShot = std::to_array<Lines>({
    "He turns from the TV and looks you straight in the eyes. Then he draws his",
    "pistol and shoots you three times in the chest. You slide down the wall, and",
    "the laughter of the game show is the last thing you ever hear.",
});

constexpr auto recroomEmpty = std::to_array<Lines>({
    "   You are in the recreation room. The rack of weights stands on your right,",
    "and in front of you the TV still blares its game show to an empty chair. Next",
    "to the TV is a door.",
});

constexpr auto longHallway = std::to_array<Lines>({
    "   You are in a long hallway. Doors with keycard locks line both sides, every",
    "one of them shut tight, and at the far end of the hall is an elevator.",
});

constexpr auto elevatorCar = std::to_array<Lines>({
    "   You press the call button. Somewhere above you cables groan, and at last",
    "the elevator arrives with a tired chime. The doors slide open; you step inside",
    "and turn to face the controls.",
});

// The subway, where the Forgiven shelter.

constexpr auto subwayFromLift = std::to_array<Lines>({
    "   You are in a large underground subway hall. Fires burn in rusted barrels",
    "along the old platform, and ragged people warm their hands at them. Two men",
    "guard an unmarked door on your left. The sewer access tunnel is on your right.",
});

constexpr auto subwayFromTunnel = std::to_array<Lines>({
    "   You are back in the great subway hall. The fires still burn in their",
    "barrels, and the ragged people around them watch you pass. In front of you",
    "is the unmarked door, still under guard; behind you is the sewer access tunnel.",
});

constexpr auto accessHallDown = std::to_array<Lines>({
    "   You are in a dark hallway. The bulb of its only light is broken, and the",
    "gloom thickens with every step. At the end of the hall a ladder leads down",
    "into the dark. Behind you is the door you came in through.",
});

constexpr auto accessHallUp = std::to_array<Lines>({
    "   You are back in the dark hallway. Above you the broken bulb dangles from",
    "its wire, useless. At the end of the hall is a door, and the ladder you",
    "climbed up is behind you.",
});

// The first sewer.

constexpr auto ladderSpotFacingWall = std::to_array<Lines>({
    "   You are in a dimly lit sewer, and the stink of it makes your eyes water.",
    "The ladder is behind you. Ahead the passage dead-ends, but it branches off to",
    "the left and to the right.",
});

constexpr auto ladderSpotFacingPath = std::to_array<Lines>({
    "   You are back at the bottom of the ladder, in the dim and stinking sewer.",
    "The ladder is on your right, and the passage goes on in front of you, deeper",
    "into the dark.",
});

constexpr auto ladderSpotFacingGrate = std::to_array<Lines>({
    "   You are back at the foot of the ladder. The stench down here never eases.",
    "The ladder is on your left, and the passage goes on in front of you, brown",
    "water trickling along its floor.",
});

constexpr auto markedDeadEnd = std::to_array<Lines>({
    "   The passage ends at a giant rusty grate that bars the way from wall to wall.",
    "There are markings scratched into the wall on your left.",
});

constexpr auto sidePassageIn = std::to_array<Lines>({
    "   You wade into a side passage. Cold water sloshes around your ankles, and",
    "something brushes against your leg and is gone. There is a light ahead, but",
    "from here you can't make out what is there.",
});

constexpr auto sidePassageOut = std::to_array<Lines>({
    "   You wade back along the side passage, water sloshing around your ankles.",
    "The light is behind you now, and the dark closes in ahead.",
});

constexpr auto crossingFromPassage = std::to_array<Lines>({
    "   You step into the light. You stand on a sewer path that runs off to your",
    "left and to your right.",
});

constexpr auto crossingFromDeadEnd = std::to_array<Lines>({
    "   You step into the light. You can move forward or to your left.",
});

constexpr auto crossingFromExit = std::to_array<Lines>({
    "   You step into the light. You can move forward or to your right.",
});

constexpr auto boneDeadEnd = std::to_array<Lines>({
    "   The path ends at a solid wall. Bones litter the floor, the gnawed remains",
    "of creatures and of humans heaped in the filth all around. You hear a screech.",
});

constexpr auto exitLadder = std::to_array<Lines>({
    "   You follow the passage down to its end, where a ladder climbs the wall.",
    "There are markings painted on the wall next to it.",
});

// The city of the Zevavododer Erededid corporation.

constexpr auto alleyFromHatch = std::to_array<Lines>({
    "   You stand in an alley walled in on three sides, without a door or a window.",
    "A corpse lies slumped near the hatch to the sewer. You can move forward.",
});

constexpr auto alleyFromStreet = std::to_array<Lines>({
    "   You are back in the dead-end alley, blank walls on three sides. The corpse",
    "still lies by the hatch to the sewer. You can move back.",
});

constexpr auto burnedHouseAhead = std::to_array<Lines>({
    "   The sky is black, and a cold rain is falling. The wind sweeps loose papers",
    "down the street. In front of you stand the burned-out remains of a house, its",
    "windows boarded up and a condemned sign nailed to the door. The road runs",
    "left and right, and the alley is behind you.",
});

constexpr auto burnedHouseOnLeft = std::to_array<Lines>({
    "   Rain falls from a black sky, and the wind drives loose papers along the",
    "road. On your left the burned-out house stands boarded up, a condemned sign",
    "on its door. The road runs on in front of you and behind you, and the alley",
    "is on your right.",
});

constexpr auto burnedHouseOnRight = std::to_array<Lines>({
    "   Rain falls from a black sky, and the wind drives loose papers along the",
    "road. On your right the burned-out house stands boarded up, a condemned sign",
    "on its door. The road runs on in front of you and behind you, and the alley",
    "is on your left.",
});

constexpr auto bumCornerFromHouse = std::to_array<Lines>({
    "   You follow the right branch of the road. A brick wall runs along your",
    "right, and on your left the buildings sag and crumble. Ahead the road turns",
    "ninety degrees to the left. You can go back along the road.",
});

constexpr auto bumCornerFromCenter = std::to_array<Lines>({
    "   You walk down the road. A brick wall runs along your left, and on your",
    "right the buildings sag and crumble. Ahead the road turns ninety degrees to",
    "the right. You can go back the way you came.",
});

constexpr auto longRoadOut = std::to_array<Lines>({
    "   The road stretches on through the rain. On your right an open field lies",
    "flooded and dead; on your left looms a large building without a single door",
    "or window. Far off to the right, lightning splits the sky. The road goes on",
    "in front of you and behind you.",
});

constexpr auto longRoadBack = std::to_array<Lines>({
    "   You trudge back along the road through the rain. On your left the open",
    "field lies flooded and dead; on your right looms the large building without",
    "a door or window, and far beyond its roof lightning flickers. The road goes",
    "on in front of you and behind you.",
});

constexpr auto phoneBoothOut = std::to_array<Lines>({
    "   Fields stretch away on both sides of the road. On your right stands a",
    "telephone booth. Ahead the road meets another road, walled in along its",
    "sides. The road goes on behind you.",
});

constexpr auto phoneBoothBack = std::to_array<Lines>({
    "   You walk back along the road between the sodden fields. The telephone",
    "booth stands on your left. Behind you lies the walled road, and in front of",
    "you the road goes on.",
});

constexpr auto roadBlock = std::to_array<Lines>({
    "   You stand at the intersection. Both ends of the road are barricaded with",
    "concrete and wire, and tall brick walls rise on both sides. The wall in front",
    "is covered in graffiti.",
});

constexpr auto centerOnRight = std::to_array<Lines>({
    "   On your right rises a large building. A sign names it the Zevavododer",
    "Erededid Reassimilation Center 786, and a PSC officer in a rain-slick uniform",
    "stands guard in front of it. The road goes on to your left and behind you.",
});

constexpr auto centerBehind = std::to_array<Lines>({
    "   The rain hits you as you step back out onto the road. Behind you stands",
    "the large building of the Zevavododer Erededid Reassimilation Center 786, and",
    "its officer still keeps watch out front. The road goes on to your left and",
    "in front of you.",
});

constexpr auto centerAhead = std::to_array<Lines>({
    "   You walk back down the road. In front of you stands the large building of",
    "the Zevavododer Erededid Reassimilation Center 786, its sign streaked with",
    "rain, and an officer keeps watch in front of it. The road goes on to your",
    "right and behind you.",
});

constexpr auto centerHallFromStreet = std::to_array<Lines>({
    "   You are inside the Reassimilation Center. The air is stale and the lights",
    "buzz. At the back a clerk sits behind a desk before a long line of ragged,",
    "coughing people. A restroom is on your right, and on your left is an unmarked",
    "door.",
});

constexpr auto centerHallFromRestroom = std::to_array<Lines>({
    "   You stand in the hall of the Reassimilation Center, the restroom behind",
    "you. The unmarked door is in front of you, and on your right the ragged line",
    "shuffles toward the clerk's desk one slow step at a time. The way out is on",
    "your left.",
});

constexpr auto restroom = std::to_array<Lines>({
    "   The restroom is surprisingly clean: one sink, two urinals and four stalls,",
    "all scrubbed and shining. The exit door is behind you.",
});

constexpr auto officersRoad = std::to_array<Lines>({
    "   The road leads past heaps of burning trash and the rubble of collapsed",
    "buildings, and the smoke stings your eyes. You stop in front of another PSC",
    "Officer. The road goes on in front of you and behind you.",
});

constexpr auto emptyRoad = std::to_array<Lines>({
    "   The road runs between the shells of what used to be buildings, gutted and",
    "black in the rain. It goes on in front of you and behind you.",
});

constexpr auto endOfTheRoad = std::to_array<Lines>({
    "   The road ends among buildings that are still standing. Between them a chain",
    "link fence closes off the way, and in the wall on your right there is a door.",
    "Nothing moves but the rain.",
});

// Wasteland, the town in the junk yard.

constexpr auto townGate = std::to_array<Lines>({
    "   You are just inside the town's gate, among walls of junk and rusted cars.",
    "The citizens eye you suspiciously. A shop stands on your left, a tent on",
    "your right, and the town hall ahead. You can move right, left or forward.",
});

constexpr auto courtyardFromShop = std::to_array<Lines>({
    "   You stand in the town's main courtyard, a square of packed dirt hemmed in",
    "by towers of scrap. The town entrance is on your right. The town hall lies to",
    "your left, the tent in front of you and the shop behind you. You can move",
    "back, left or forward.",
});

constexpr auto courtyardFromTent = std::to_array<Lines>({
    "   You stand in the town's main courtyard, a square of packed dirt hemmed in",
    "by towers of scrap. The town entrance is on your left. The town hall lies to",
    "your right, the shop in front of you and the tent behind you. You can move",
    "back, right or forward.",
});

constexpr auto courtyardFromHall = std::to_array<Lines>({
    "   You stand in the town's main courtyard, a square of packed dirt hemmed in",
    "by towers of scrap. The town entrance is in front of you, the tent on your",
    "left, the shop on your right and the town hall behind you. You can move back,",
    "right or left.",
});

constexpr auto junkShop = std::to_array<Lines>({
    "   You duck into a makeshift shop of sheet metal and crates. The storekeeper",
    "looks up at once, eager for business. You can move back.",
});

constexpr auto campTent = std::to_array<Lines>({
    "   A canvas tent stands here with a large fire crackling out front. A man sits",
    "by the flames, lost in thought, smoking a cigarette lit from a burning twig.",
    "You can move back.",
});

constexpr auto townHallFromCourtyard = std::to_array<Lines>({
    "   You stand before the town hall, a patchwork of scrap and salvaged brick. A",
    "clean-cut man waits in front of it, and shacks crowd in on both sides. You",
    "can move back, or forward to a large opening.",
});

constexpr auto townHallFromOpening = std::to_array<Lines>({
    "   You are back at the town hall, its shacks huddled on either side. The",
    "clean-cut man stands nearby and nods to you. You can move forward, or back to",
    "the large opening.",
});

constexpr auto largeOpening = std::to_array<Lines>({
    "   You come out into a large opening in the junk. On your left a girl sits",
    "hunched over a laptop. In the distance a man lounges beside a large pole, and",
    "on your right a guy is typing away on a laptop of his own. You can move",
    "back.",
});

// The second sewer, a maze.

constexpr auto secondSewerStart = std::to_array<Lines>({
    "   You are in a dark, dank sewer. The ladder you came down is behind you, and",
    "the stench is thick enough to taste. You can move forward or left.",
});

constexpr auto ladderOnRight = std::to_array<Lines>({
    "   In front of you is a ladder. You can move right or back.",
});

constexpr auto ladderOnLeft = std::to_array<Lines>({
    "   In front of you is a ladder. you can move left or back.",
});

constexpr auto plainCorridor = std::to_array<Lines>({
    "   The sewer corridor runs on, wet and stinking, with nothing special about",
    "it. You can move forward or backwards.",
});

constexpr auto pathMeetsPath = std::to_array<Lines>({
    "   The path dead-ends where it meets another path crossing in front of you.",
    "You can move right, left, or back.",
});

constexpr auto pathJoinsLeft = std::to_array<Lines>({
    "   Water drips from the ceiling of the sewer corridor. A path joins it on your",
    "left. You can move left, forward, or back.",
});

constexpr auto pathJoinsRight = std::to_array<Lines>({
    "   Water drips from the ceiling of the sewer corridor. A path joins it on your",
    "right. You can move right, forward, or back.",
});

constexpr auto bareDeadEnd = std::to_array<Lines>({
    "   The sewer dead ends, there is no openings or anything. You can move back.",
});

constexpr auto grateDeadEnd = std::to_array<Lines>({
    "   A large grate is in front of you. You can move back.",
});

constexpr auto wallPathLeft = std::to_array<Lines>({
    "   A wall of slimy brick rises in front of you, and the path goes on to your",
    "left. You can move left or backwards.",
});

constexpr auto wallPathRight = std::to_array<Lines>({
    "   A wall of slimy brick rises in front of you, and the path goes on to your",
    "right. You can move right or backwards.",
});

constexpr auto turnsRightAgain = std::to_array<Lines>({
    "   The sewer turns again, this time to the right, and the stink grows worse.",
    "You can move right or back.",
});

constexpr auto wallWithPathLeft = std::to_array<Lines>({
    "   The path ends at a wall, but another path runs beside it on your left.",
    "You can move left or backwards.",
});

constexpr auto passageJoinsLeft = std::to_array<Lines>({
    "   A passage joins the sewer on your left, a cold draft breathing out of it.",
    "You can move forwards, left, or back.",
});

constexpr auto leftRightJunction = std::to_array<Lines>({
    "   You reach an intersection, where the sewer goes on to the left and to the",
    "right. You can move left, right, or back.",
});

constexpr auto pathOnRight = std::to_array<Lines>({
    "   A path intersects on your right. You can move forwards, right, or back.",
});

constexpr auto ratRunJunction = std::to_array<Lines>({
    "   You come to an intersection. Something scurries away into the dark as you",
    "approach. You can move left, right, or back.",
});

constexpr auto intersectsLeft = std::to_array<Lines>({
    "   A path intersects on your left. You can move forward, left, or back.",
});

constexpr auto newPathRight = std::to_array<Lines>({
    "   A new path starts on your right. You can move forward, right, or back.",
});

constexpr auto turnsOnYouRight = std::to_array<Lines>({
    "   The path turns on you right. You can move right or back.",
});

constexpr auto turnsOnYourLeft = std::to_array<Lines>({
    "   The path turns on your left. You can move left or back.",
});

constexpr auto clawedDeadEnd = std::to_array<Lines>({
    "   The tunnel ends at a solid wall, slick with filth and scored with claw",
    "marks. You can move back.",
});

constexpr auto bendRight = std::to_array<Lines>({
    "   The sewer bends, and the path goes on around the corner to your right.",
    "You can move right or back.",
});

constexpr auto bendLeft = std::to_array<Lines>({
    "   The sewer bends, and the path goes on around the corner to your left.",
    "You can move left or back.",
});

constexpr auto itersection = std::to_array<Lines>({
    "   You come to an itersection in the sewer. You can move left, right, or back.",
});

constexpr auto intersectsRight = std::to_array<Lines>({
    "   A path intersects on your right. You can move forward, right, or back.",
});

constexpr auto convergesLeft = std::to_array<Lines>({
    "   A path converges on your left. You can move forward, left, or back.",
});

constexpr auto turnsToYourLeft = std::to_array<Lines>({
    "   The path turns to your left. You can move left or backwards.",
});

constexpr auto turnsToYourRight = std::to_array<Lines>({
    "   The path turns to your right. You can move right or backwards.",
});

constexpr auto bendsAgainRight = std::to_array<Lines>({
    "   The path bends again, this time on your right. You can move right or back.",
});

constexpr auto bendsOnLeft = std::to_array<Lines>({
    "   The path bends on your left. You can move left or backwards.",
});

constexpr auto rubbleBlocking = std::to_array<Lines>({
    "   A great mass of rubble has caved in and blocks the path. You can only move",
    "back.",
});

constexpr auto rubbleCleared = std::to_array<Lines>({
    "   Rubble lines both sides of the passage now, but its center is clear enough",
    "to pass through. You can move forward or backward.",
});

constexpr auto grateAndSwitch = std::to_array<Lines>({
    "   The sewer turns here. In front of you a rusted switch juts from the wall,",
    "and on your left a large grate bars a passage. You can move back.",
});

// The VizAru office, beyond the end of the demo.

constexpr auto officeAhead = std::to_array<Lines>({
    "   You are in an empty office. In front of you stand a desk and a computer,",
    "and beyond the desk is a door. You can move forward.",
});

constexpr auto officeBehind = std::to_array<Lines>({
    "   You are back in the empty office, its desk and computer dark and silent.",
    "You can move back",
});

// clang-format on

bool holdsPass(const Game& game) { return game.state.item2 == "PSC-Pass"; }

// The guard in the rec room shoots on sight while the alarm is still sounding.
void recroomPart(Game& game) {
    Console& console = game.console;
    if (game.state.guard != 1) {
        writeLines(console, recroomEmpty);
        return;
    }
    writeLines(console, recroomGuarded);
    console.writeText("room! ");
    if (game.state.alarm == 1) {
        writeLines(console, recroomShot);
        gameOver(game);
    }
    console.writeLine("The guard does not notice you. He is engrossed in the lame game show.");
}

void bumPart(Game& game) {
    if (game.state.civ != 1) {
        game.console.writeLine();
        return;
    }
    game.console.writeLine(" A bum staggers");
    game.console.writeLine("out of the rubble of a fallen building and collapses at your feet, mumbling.");
}

void blockadeGuardPart(Game& game) {
    if (game.state.guard == 1) game.console.writeText(" There is a well equiped guard patrolling the area.");
    game.console.writeLine();
}

void centerVisitorPart(Game& game) {
    if (!holdsPass(game))
        game.console.writeText(" Some one comes out of the unmarked door and enters the bathroom.");
    game.console.writeLine();
}

void sickPersonPart(Game& game) {
    if (holdsPass(game)) {
        game.console.writeLine();
        return;
    }
    game.console.writeLine(" There is a person");
    game.console.writeLine("vomiting in the last stall.");
}

void rubblePart(Game& game) {
    writeLines(game.console, game.state.civ == 1 ? rubbleBlocking : rubbleCleared);
}

// clang-format off
constexpr auto rows = std::to_array<LocationRow>({
    {.key = "security",    .lines = securityStation},
    {.key = "recroom",     .ending = recroomPart},
    {.key = "hall",        .lines = longHallway},
    {.key = "elevator",    .lines = elevatorCar},

    {.key = "subwaya",     .lines = subwayFromLift},
    {.key = "subwayb",     .lines = subwayFromTunnel},
    {.key = "shalla",      .lines = accessHallDown},
    {.key = "shallb",      .lines = accessHallUp},

    {.key = "sewerea",     .lines = ladderSpotFacingWall},
    {.key = "sewereb",     .lines = ladderSpotFacingPath},
    {.key = "sewerec",     .lines = ladderSpotFacingGrate},
    {.key = "deadend1",    .lines = markedDeadEnd},
    {.key = "sewerpatha",  .lines = sidePassageIn},
    {.key = "sewerpathb",  .lines = sidePassageOut},
    {.key = "sintersecta", .lines = crossingFromPassage},
    {.key = "sintersectb", .lines = crossingFromDeadEnd},
    {.key = "sintersectc", .lines = crossingFromExit},
    {.key = "deadend2",    .lines = boneDeadEnd},
    {.key = "sewerexit",   .lines = exitLadder},

    {.key = "surfacea",    .lines = alleyFromHatch},
    {.key = "surfaceb",    .lines = alleyFromStreet},
    {.key = "opena",       .lines = burnedHouseAhead},
    {.key = "openb",       .lines = burnedHouseOnLeft},
    {.key = "openc",       .lines = burnedHouseOnRight},
    {.key = "bumra",       .lines = bumCornerFromHouse,     .ending = bumPart},
    {.key = "bumrb",       .lines = bumCornerFromCenter,    .ending = bumPart},
    {.key = "longroada",   .lines = longRoadOut},
    {.key = "longroadb",   .lines = longRoadBack},
    {.key = "telephonea",  .lines = phoneBoothOut},
    {.key = "telephoneb",  .lines = phoneBoothBack},
    {.key = "blockade",    .lines = roadBlock,              .ending = blockadeGuardPart},
    {.key = "turna",       .lines = centerOnRight},
    {.key = "turnb",       .lines = centerBehind},
    {.key = "turnc",       .lines = centerAhead},
    {.key = "RACa",        .lines = centerHallFromStreet,   .ending = centerVisitorPart},
    {.key = "RACb",        .lines = centerHallFromRestroom, .ending = centerVisitorPart},
    {.key = "bathroom",    .lines = restroom,               .ending = sickPersonPart},
    {.key = "guardroada",  .lines = officersRoad},
    {.key = "guardroadb",  .lines = officersRoad},
    {.key = "emptyroada",  .lines = emptyRoad},
    {.key = "emptyroadb",  .lines = emptyRoad},
    {.key = "endofroad",   .lines = endOfTheRoad},

    {.key = "wasteintroa", .lines = townGate},
    {.key = "wasteintrob", .lines = courtyardFromShop},
    {.key = "wasteintroc", .lines = courtyardFromTent},
    {.key = "wasteintrod", .lines = courtyardFromHall},
    {.key = "wasteshop",   .lines = junkShop},
    {.key = "wastemil",    .lines = campTent},
    {.key = "wastecapa",   .lines = townHallFromCourtyard},
    {.key = "wastecapb",   .lines = townHallFromOpening},
    {.key = "wasteopen",   .lines = largeOpening},

    {.key = "sewer2a",     .lines = secondSewerStart},
    {.key = "sewer2b",     .lines = ladderOnRight},
    {.key = "sewer2c",     .lines = ladderOnLeft},
    {.key = "s1a",         .lines = plainCorridor},
    {.key = "s1b",         .lines = plainCorridor},
    {.key = "s2a",         .lines = pathMeetsPath},
    {.key = "s2b",         .lines = pathJoinsLeft},
    {.key = "s2c",         .lines = pathJoinsRight},
    {.key = "s3",          .lines = bareDeadEnd},
    {.key = "s4a",         .lines = plainCorridor},
    {.key = "s4b",         .lines = plainCorridor},
    {.key = "s5",          .lines = grateDeadEnd},
    {.key = "s6a",         .lines = wallPathLeft},
    {.key = "s6b",         .lines = wallPathRight},
    {.key = "s7a",         .lines = turnsRightAgain},
    {.key = "s7b",         .lines = wallWithPathLeft},
    {.key = "s8a",         .lines = passageJoinsLeft},
    {.key = "s8b",         .lines = leftRightJunction},
    {.key = "s8c",         .lines = pathOnRight},
    {.key = "s9a",         .lines = plainCorridor},
    {.key = "s9b",         .lines = plainCorridor},
    {.key = "s10a",        .lines = plainCorridor},
    {.key = "s10b",        .lines = plainCorridor},
    {.key = "s11a",        .lines = ratRunJunction},
    {.key = "s11b",        .lines = intersectsLeft},
    {.key = "s11c",        .lines = newPathRight},
    {.key = "s12a",        .lines = turnsOnYouRight},
    {.key = "s12b",        .lines = turnsOnYourLeft},
    {.key = "s13",         .lines = clawedDeadEnd},
    {.key = "s14a",        .lines = plainCorridor},
    {.key = "s14b",        .lines = plainCorridor},
    {.key = "s15a",        .lines = plainCorridor},
    {.key = "s15b",        .lines = plainCorridor},
    {.key = "s16a",        .lines = bendRight},
    {.key = "s16b",        .lines = bendLeft},
    {.key = "s17a",        .lines = plainCorridor},
    {.key = "s17b",        .lines = plainCorridor},
    {.key = "s18a",        .lines = plainCorridor},
    {.key = "s18b",        .lines = plainCorridor},
    {.key = "s19a",        .lines = itersection},
    {.key = "s19b",        .lines = intersectsRight},
    {.key = "s19c",        .lines = convergesLeft},
    {.key = "s20a",        .lines = turnsToYourLeft},
    {.key = "s20b",        .lines = turnsToYourRight},
    {.key = "s21a",        .lines = bendsAgainRight},
    {.key = "s21b",        .lines = bendsOnLeft},
    {.key = "srubblea",    .ending = rubblePart},
    {.key = "srubbleb",    .ending = rubblePart},
    {.key = "sconnect",    .lines = grateAndSwitch},

    {.key = "neogenea",    .lines = officeAhead},
    {.key = "neogeneb",    .lines = officeBehind},
});
// clang-format on

constexpr bool keysAreUnique() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].key == rows[j].key) return false;
    return true;
}
static_assert(keysAreUnique(), "a location key appears twice");
static_assert(rows.size() == 102, "the world has 102 described keys beside \"intro\"");
static_assert(std::all_of(rows.begin(), rows.end(),
                          [](const LocationRow& row) { return !row.lines.empty() || row.ending; }),
              "a location without words");

}  // namespace

std::span<const LocationRow> locationTable() { return rows; }

}  // namespace vantrell
