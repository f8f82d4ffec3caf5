// Every place of the game, one row per key and facing, and the passages that describe it.
// A line that an ending goes on from is checked to leave room for what the ending adds.
#include "world/location_table.h"

#include <algorithm>
#include <array>

#include "core/end_screens.h"
#include "core/key_index.h"
#include "core/passage.h"
#include "core/story.h"
#include "world/places.h"

namespace vantrell {

namespace {


// clang-format off

// The lab building.

constexpr Passage securityStation({
    "   You are in a security station. The chairs stand empty and nobody is on",
    "duty; at the back of the room a bank of computers and monitors flickers with",
    "camera feeds and scrolling figures. On the left wall is an alarm shut-off.",
    "Behind you, beside the door you came through, there is another door.",
});

// recroomPart leaves the last line of this open, and either recroomShot or recroomUnnoticed goes
// on from "the room!". That line has 66 characters, so rewording or rewrapping it changes how much
// room both endings have; the static_assert on the pair below the table catches an overflow.
constexpr Passage recroomGuarded({
    "   You enter a recreation room. A rack of weights stands on your right, and in",
    "front of you a large TV blares a game show. Next to the TV is a door, and your",
    "heart lurches, because there is also a security guard in the room!",
});

// The first line starts with a space and is cut short because it lands behind the open line of
// recroomGuarded: 66 + 9 = 75 characters. The lines after it start at the left edge as usual.
constexpr Passage recroomShot({
    " He turns",
    "from the TV and looks you straight in the eyes. Then he draws his pistol and",
    "shoots you three times in the chest. You slide down the wall, and the laughter",
    "of the game show is the last thing you ever hear.",
}, Layout::continued);

// Takes the place of recroomShot when the alarm is silent. Its first line has 10 characters, which
// makes 76 with the open line before it, the tighter fit of the two.
constexpr Passage recroomUnnoticed({
    " The guard",
    "does not notice you. He is engrossed in the lame game show.",
}, Layout::continued);

// A whole description rather than a continuation, since nothing of recroomGuarded is written when
// the guard is gone. The furniture is therefore told twice: the weights on the right, the TV ahead
// and the door beside it have to stay the same in both passages.
constexpr Passage recroomEmpty({
    "   You are in the recreation room. The rack of weights stands on your right,",
    "and in front of you the TV still blares its game show to an empty chair. Next",
    "to the TV is a door.",
});

constexpr Passage longHallway({
    "   You are in a long hallway. Doors with keycard locks line both sides, every",
    "one of them shut tight, and at the far end of the hall is an elevator.",
});

constexpr Passage elevatorCar({
    "   You are in the elevator. Its doors stand open behind you, and in front of",
    "you are the controls.",
});

// The subway, where the Forgiven shelter.

constexpr Passage subwayFromLift({
    "   You are in a large underground subway hall. Fires burn in rusted barrels",
    "along the old platform, and ragged people warm their hands at them. Two men",
    "guard an unmarked door on your left. The sewer access tunnel is on your right.",
});

// The same hall after a turn to the left from subwayFromLift: the guarded door, on the left there,
// is now in front, and the tunnel, on the right there, is behind.
constexpr Passage subwayFromTunnel({
    "   You are back in the great subway hall. The fires still burn in their",
    "barrels, and the ragged people around them watch you pass. In front of you",
    "is the unmarked door, still under guard; behind you is the sewer access tunnel.",
});

constexpr Passage accessHallDown({
    "   You are in a dark hallway. The bulb of its only light is broken, and the",
    "gloom thickens with every step. At the end of the hall a ladder leads down",
    "into the dark. Behind you is the door you came in through.",
});

// The way back through the hallway of accessHallDown, so the ends change places: the ladder that
// lay ahead is behind, and the door that was behind lies ahead.
constexpr Passage accessHallUp({
    "   You are back in the dark hallway. Above you the broken bulb dangles from",
    "its wire, useless. At the end of the hall is a door, and the ladder you",
    "climbed up is behind you.",
});

// The first sewer.

constexpr Passage ladderSpotFacingWall({
    "   You are in a dimly lit sewer, and the stink of it makes your eyes water.",
    "The ladder is behind you. Ahead the passage dead-ends, but it branches off to",
    "the left and to the right.",
});

// One of three views of a single spot, which have to agree on where the ladder is. In
// ladderSpotFacingWall it is behind the player; a turn to the right from there puts it on his
// right, as here.
constexpr Passage ladderSpotFacingPath({
    "   You are back at the bottom of the ladder, in the dim and stinking sewer.",
    "The ladder is on your right, and the passage goes on in front of you, deeper",
    "into the dark.",
});

// The opposite turn: to the left from ladderSpotFacingWall, which puts the ladder on the player's
// left.
constexpr Passage ladderSpotFacingGrate({
    "   You are back at the foot of the ladder. The stench down here never eases.",
    "The ladder is on your left, and the passage goes on in front of you, brown",
    "water trickling along its floor.",
});

constexpr Passage markedDeadEnd({
    "   The passage ends at a giant rusty grate that bars the way from wall to wall.",
    "There are markings scratched into the wall on your left.",
});

constexpr Passage sidePassageIn({
    "   You wade into a side passage. Cold water sloshes around your ankles, and",
    "something brushes against your leg and is gone. There is a light ahead, but",
    "from here you can't make out what is there.",
});

// The reverse of sidePassageIn, so the light that lay ahead there is behind here.
constexpr Passage sidePassageOut({
    "   You wade back along the side passage, water sloshing around your ankles.",
    "The light is behind you now, and the dark closes in ahead.",
});

// Three views of one junction, where the side passage meets a path running across. From the side
// passage the path goes left and right. Coming along the path, one of the two ways named is the
// side passage: on the left in crossingFromDeadEnd, on the right in crossingFromExit.
constexpr Passage crossingFromPassage({
    "   You step into the light. You stand on a sewer path that runs off to your",
    "left and to your right.",
});

// With the side passage on the left, the player has come from what is the right-hand end in
// crossingFromPassage.
constexpr Passage crossingFromDeadEnd({
    "   You step into the light. You can move forward or to your left.",
});

// With the side passage on the right, the player has come from what is the left-hand end in
// crossingFromPassage.
constexpr Passage crossingFromExit({
    "   You step into the light. You can move forward or to your right.",
});

constexpr Passage boneDeadEnd({
    "   The path ends at a solid wall. Bones litter the floor, the gnawed remains",
    "of creatures and of humans heaped in the filth all around.",
});

constexpr Passage exitLadder({
    "   You follow the passage down to its end, where a ladder climbs the wall.",
    "There are markings painted on the wall next to it.",
});

// The city of the Zevavododer Erededid corporation.

constexpr Passage alleyFromHatch({
    "   You stand in an alley walled in on three sides, without a door or a window.",
    "A corpse lies slumped near the hatch to the sewer. You can move forward.",
});

// alleyPart shows this instead of alleyFromHatch once the corpse has fallen. Only the corpse
// differs, so a change to the walls or to the way out belongs in both.
constexpr Passage alleyCorpseFallen({
    "   You stand in an alley walled in on three sides, without a door or a window.",
    "The corpse lies sprawled where it fell, beside the hatch to the sewer. You can",
    "move forward.",
});

// This view has a single text for both states of the corpse: "still lies by the hatch" holds
// whether it is slumped or sprawled, so its row needs no ending. Wording that told the two apart
// would need one, as in alleyPart.
constexpr Passage alleyFromStreet({
    "   You are back in the dead-end alley, blank walls on three sides. The corpse",
    "still lies by the hatch to the sewer. You can move back.",
});

constexpr Passage burnedHouseAhead({
    "   The sky is black, and a cold rain is falling. The wind sweeps loose papers",
    "down the street. In front of you stand the burned-out remains of a house, its",
    "windows boarded up and a condemned sign nailed to the door. The road runs",
    "left and right, and the alley is behind you.",
});

// Seen after a turn to the right from burnedHouseAhead: the house moves from the front to the
// left, and the alley from behind to the right.
constexpr Passage burnedHouseOnLeft({
    "   Rain falls from a black sky, and the wind drives loose papers along the",
    "road. On your left the burned-out house stands boarded up, a condemned sign",
    "on its door. The road runs on in front of you and behind you, and the alley",
    "is on your right.",
});

// The mirror of burnedHouseOnLeft, with the sides of house and alley exchanged. An edit to one of
// the two usually has to be made in the other with left and right swapped.
constexpr Passage burnedHouseOnRight({
    "   Rain falls from a black sky, and the wind drives loose papers along the",
    "road. On your right the burned-out house stands boarded up, a condemned sign",
    "on its door. The road runs on in front of you and behind you, and the alley",
    "is on your left.",
});

// bumPart ends this description, so the last line has to leave room for the first line of either
// bum text. It has 59 characters and those have 19 each, which makes 78.
constexpr Passage bumCornerFromHouse({
    "   You follow the right branch of the road. A brick wall runs along your",
    "right, and on your left the buildings sag and crumble. Ahead the road turns",
    "ninety degrees to the left. You can go back along the road.",
});

// The mirror of bumCornerFromHouse: the wall changes from right to left, the crumbling buildings
// from left to right, and the bend ahead turns the other way. bumPart goes on from this one too,
// at 58 + 19 = 77 characters.
constexpr Passage bumCornerFromCenter({
    "   You walk down the road. A brick wall runs along your left, and on your",
    "right the buildings sag and crumble. Ahead the road turns ninety degrees to",
    "the right. You can go back down the road the way you came.",
});

constexpr Passage longRoadOut({
    "   The road stretches on through the rain. On your right an open field lies",
    "flooded and dead; on your left looms a large building without a single door",
    "or window. Far off to the right, lightning splits the sky. The road goes on",
    "in front of you and behind you.",
});

// Seen in the other direction from longRoadOut, so the field is now on the left and the windowless
// building on the right.
constexpr Passage longRoadBack({
    "   You trudge back along the road through the rain. On your left the open",
    "field lies flooded and dead; on your right looms the large building without",
    "a door or window, and far beyond its roof lightning flickers. The road goes",
    "on in front of you and behind you.",
});

constexpr Passage phoneBoothOut({
    "   Fields stretch away on both sides of the road. On your right stands a",
    "telephone booth. Ahead the road meets another road, walled in along its",
    "sides. The road goes on behind you.",
});

// The reverse of phoneBoothOut: the booth changes from the right side to the left, and the walled
// road from ahead to behind.
constexpr Passage phoneBoothBack({
    "   You walk back along the road between the sodden fields. The telephone",
    "booth stands on your left. Behind you lies the walled road, and in front of",
    "you the road goes on.",
});

// blockadeGuardPart finishes the last line. The guard's sentence is one line of 52 characters, and
// it fits only because this line is short: 23 + 52 = 75.
constexpr Passage roadBlock({
    "   You stand at the intersection. Both ends of the road are barricaded with",
    "concrete and wire, and tall brick walls rise on both sides. The wall in front",
    "is covered in graffiti.",
});

// The first of three views of one bend in the road, with the building at the corner. Here the
// building is on the right, and the road leaves to the left and behind. The other two follow by
// turning the player on the spot.
constexpr Passage centerOnRight({
    "   On your right rises a large building. A sign names it the Zevavododer",
    "Erededid Reassimilation Center 786, and a PSC officer in a rain-slick uniform",
    "stands guard in front of it. The road goes on to your left and behind you.",
});

// A turn to the left from centerOnRight: the building comes to lie behind, the road that was on
// the left is now in front, and the one that was behind is on the left.
constexpr Passage centerBehind({
    "   The rain hits you as you step back out onto the road. Behind you stands",
    "the large building of the Zevavododer Erededid Reassimilation Center 786, and",
    "its officer still keeps watch out front. The road goes on to your left and",
    "in front of you.",
});

// A turn to the right from centerOnRight: the building is in front, the road that was behind is on
// the right, and the one that was on the left is behind.
constexpr Passage centerAhead({
    "   You walk back down the road. In front of you stands the large building of",
    "the Zevavododer Erededid Reassimilation Center 786, its sign streaked with",
    "rain, and an officer keeps watch in front of it. The road goes on to your",
    "right and behind you.",
});

// The last line is only "door." because centerVisitorPart adds a sentence of 64 characters to it,
// for 69 in all. Rewrapping the paragraph into a fuller last line would stop the build.
constexpr Passage centerHallFromStreet({
    "   You are inside the Reassimilation Center. The air is stale and the lights",
    "buzz. At the back a clerk sits behind a desk before a long line of ragged,",
    "coughing people. A restroom is on your right, and on your left is an unmarked",
    "door.",
});

// The hall after a turn to the left from centerHallFromStreet: the restroom moves from right to
// behind, the unmarked door from left to front, the line from ahead to the right, and the street
// lies to the left. The last line has 10 characters, so the visitor's sentence brings it to 74.
constexpr Passage centerHallFromRestroom({
    "   You stand in the hall of the Reassimilation Center, the restroom behind",
    "you. The unmarked door is in front of you, and on your right the ragged line",
    "shuffles toward the clerk's desk one slow step at a time. The way out is on",
    "your left.",
});

// sickPersonPart goes on from the last line, 54 characters long; its first line adds 18 and makes
// 72.
constexpr Passage restroom({
    "   The restroom is surprisingly clean: one sink, two urinals and four stalls,",
    "all scrubbed and shining. The exit door is behind you.",
});

// Both guardroada and guardroadb use this text, so it has to read right from either direction and
// names no side.
constexpr Passage officersRoad({
    "   The road leads past heaps of burning trash and the rubble of collapsed",
    "buildings, and the smoke stings your eyes. You stop in front of another PSC",
    "Officer. The road goes on in front of you and behind you.",
});

// Shared by emptyroada and emptyroadb, and for that reason it mentions nothing that lies on one
// side only.
constexpr Passage emptyRoad({
    "   The road runs between the shells of what used to be buildings, gutted and",
    "black in the rain. It goes on in front of you and behind you.",
});

constexpr Passage endOfTheRoad({
    "   The road ends among buildings that are still standing. Between them a chain",
    "link fence closes off the way, and in the wall on your right there is a door.",
    "Nothing moves but the rain.",
});

// Wasteland, the town in the junk yard.

constexpr Passage townGate({
    "   You are just inside the town's gate, among walls of junk and rusted cars.",
    "The citizens eye you suspiciously. A shop stands on your left, a tent on",
    "your right, and the town hall ahead. You can move right, left or forward.",
});

// The three courtyard views follow the layout given in townGate: shop to the left, tent to the
// right, hall ahead. Walking out of the shop, the player faces the tent, with the hall on his left
// and the entrance on his right. In all three views the entrance is described but is not among the
// moves listed.
constexpr Passage courtyardFromShop({
    "   You stand in the town's main courtyard, a square of packed dirt hemmed in",
    "by towers of scrap. The town entrance is on your right. The town hall lies to",
    "your left, the tent in front of you and the shop behind you. You can move",
    "back, left or forward.",
});

// Seen the other way round from courtyardFromShop: shop and tent exchange front and back, and hall
// and entrance exchange sides.
constexpr Passage courtyardFromTent({
    "   You stand in the town's main courtyard, a square of packed dirt hemmed in",
    "by towers of scrap. The town entrance is on your left. The town hall lies to",
    "your right, the shop in front of you and the tent behind you. You can move",
    "back, right or forward.",
});

// Here the player faces the entrance, so the sides are the reverse of those in townGate: tent on
// the left, shop on the right.
constexpr Passage courtyardFromHall({
    "   You stand in the town's main courtyard, a square of packed dirt hemmed in",
    "by towers of scrap. The town entrance is in front of you, the tent on your",
    "left, the shop on your right and the town hall behind you. You can move back,",
    "right or left.",
});

constexpr Passage junkShop({
    "   You duck into a makeshift shop of sheet metal and crates. The storekeeper",
    "looks up at once, eager for business. You can move back.",
});

constexpr Passage campTent({
    "   A canvas tent stands here with a large fire crackling out front. A man sits",
    "by the flames, lost in thought, smoking a cigarette lit from a burning twig.",
    "You can move back.",
});

constexpr Passage townHallFromCourtyard({
    "   You stand before the town hall, a patchwork of scrap and salvaged brick. A",
    "clean-cut man waits in front of it, and shacks crowd in on both sides. You",
    "can move back, or forward to a large opening.",
});

// Seen from the other side than townHallFromCourtyard, so the large opening is the way back here
// and the way forward there.
constexpr Passage townHallFromOpening({
    "   You are back at the town hall, its shacks huddled on either side. The",
    "clean-cut man stands nearby and nods to you. You can move forward, or back to",
    "the large opening.",
});

constexpr Passage largeOpening({
    "   You come out into a large opening in the junk. On your left a girl sits",
    "hunched over a laptop. In the distance a man lounges beside a large pole, and",
    "on your right a guy is typing away on a laptop of his own. You can move",
    "back.",
});

// The second sewer, a maze.

constexpr Passage secondSewerStart({
    "   You are in a dark, dank sewer. The ladder you came down is behind you, and",
    "the stench is thick enough to taste. You can move forward or left.",
});

// The ladder is in front of the player both here and in ladderOnLeft. What differs is the way on,
// to the right here and to the left there.
constexpr Passage ladderOnRight({
    "   In front of you is a ladder. You can move right or back.",
});

constexpr Passage ladderOnLeft({
    "   In front of you is a ladder. You can move left or back.",
});

// Sixteen rows share this text: both facings of s1, s4, s9, s10, s14, s15, s17 and s18. Anything
// that sets one corridor apart needs a passage of its own, since an edit here shows in all of
// them.
constexpr Passage plainCorridor({
    "   The sewer corridor runs on, wet and stinking, with nothing special about",
    "it. You can move forward or backwards.",
});

// A junction of three ways takes three views: one facing the crossing path, with left and right
// open, and two along that path, with the third way on the left or on the right. For s2 those are
// this one, pathJoinsLeft and pathJoinsRight; s8, s11 and s19 follow the same pattern.
constexpr Passage pathMeetsPath({
    "   The path dead-ends where it meets another path crossing in front of you.",
    "You can move right, left, or back.",
});

constexpr Passage pathJoinsLeft({
    "   Water drips from the ceiling of the sewer corridor. A path joins it on your",
    "left. You can move left, forward, or back.",
});

constexpr Passage pathJoinsRight({
    "   Water drips from the ceiling of the sewer corridor. A path joins it on your",
    "right. You can move right, forward, or back.",
});

// A dead end has one way in and so one row, s3, without a letter for the facing. The same goes for
// grateDeadEnd in s5 and clawedDeadEnd in s13.
constexpr Passage bareDeadEnd({
    "   The sewer dead-ends; there are no openings or anything. You can move back.",
});

constexpr Passage grateDeadEnd({
    "   A large grate is in front of you. You can move back.",
});

// A bend has two views, and a turn to the left one way is a turn to the right on the way back.
// wallPathLeft and wallPathRight are such a pair for s6; s7, s12, s16, s20 and s21 have theirs
// below.
constexpr Passage wallPathLeft({
    "   A wall of slimy brick rises in front of you, and the path goes on to your",
    "left. You can move left or backwards.",
});

constexpr Passage wallPathRight({
    "   A wall of slimy brick rises in front of you, and the path goes on to your",
    "right. You can move right or backwards.",
});

// Paired with wallWithPathLeft as the two directions through s7, so the side named here must stay
// the opposite of the one named there.
constexpr Passage turnsRightAgain({
    "   The sewer turns again, this time to the right, and the stink grows worse.",
    "You can move right or back.",
});

constexpr Passage wallWithPathLeft({
    "   The path ends at a wall, but another path runs beside it on your left.",
    "You can move left or backwards.",
});

constexpr Passage passageJoinsLeft({
    "   A passage joins the sewer on your left, a cold draft breathing out of it.",
    "You can move forwards, left, or back.",
});

// The view of s8 that faces the crossing path; passageJoinsLeft and pathOnRight are the two along
// it.
constexpr Passage leftRightJunction({
    "   You reach an intersection, where the sewer goes on to the left and to the",
    "right. You can move left, right, or back.",
});

constexpr Passage pathOnRight({
    "   A path intersects on your right. You can move forwards, right, or back.",
});

// The view of s11 with ways to the left and right; intersectsLeft and newPathRight look along the
// crossing path. The scurrying is part of the fixed text and appears each time this view is
// described.
constexpr Passage ratRunJunction({
    "   You come to an intersection. Something scurries away into the dark as you",
    "approach. You can move left, right, or back.",
});

constexpr Passage intersectsLeft({
    "   A path intersects on your left. You can move forward, left, or back.",
});

constexpr Passage newPathRight({
    "   A new path starts on your right. You can move forward, right, or back.",
});

constexpr Passage turnsOnYouRight({
    "   The path turns on your right. You can move right or back.",
});

constexpr Passage turnsOnYourLeft({
    "   The path turns on your left. You can move left or back.",
});

constexpr Passage clawedDeadEnd({
    "   The tunnel ends at a solid wall, slick with filth and scored with claw",
    "marks. You can move back.",
});

constexpr Passage bendRight({
    "   The sewer bends, and the path goes on around the corner to your right.",
    "You can move right or back.",
});

constexpr Passage bendLeft({
    "   The sewer bends, and the path goes on around the corner to your left.",
    "You can move left or back.",
});

// The view of s19 with both sides open; intersectsRight and convergesLeft are the views along the
// path.
constexpr Passage intersection({
    "   You come to an intersection in the sewer. You can move left, right, or back.",
});

constexpr Passage intersectsRight({
    "   A path intersects on your right. You can move forward, right, or back.",
});

constexpr Passage convergesLeft({
    "   A path converges on your left. You can move forward, left, or back.",
});

constexpr Passage turnsToYourLeft({
    "   The path turns to your left. You can move left or backwards.",
});

constexpr Passage turnsToYourRight({
    "   The path turns to your right. You can move right or backwards.",
});

constexpr Passage bendsAgainRight({
    "   The path bends again, this time on your right. You can move right or back.",
});

constexpr Passage bendsOnLeft({
    "   The path bends on your left. You can move left or backwards.",
});

// Both srubblea and srubbleb show this and rubbleCleared, so neither text may name something that
// is seen from one side only.
constexpr Passage rubbleBlocking({
    "   A great mass of rubble has caved in and blocks the path. You can only move",
    "back.",
});

// The counterpart of rubbleBlocking once the rubble is out of the way. It lists a way forward,
// which the blocked text leaves out.
constexpr Passage rubbleCleared({
    "   Rubble lines both sides of the passage now, but its center is clear enough",
    "to pass through. You can move forward or backward.",
});

constexpr Passage grateAndSwitch({
    "   The sewer turns here. In front of you a rusted switch juts from the wall,",
    "and on your left a large grate bars a passage. You can move back.",
});

// The VizAru office, beyond the end of the demo.

constexpr Passage officeAhead({
    "   You are in an empty office. In front of you stand a desk and a computer,",
    "and beyond the desk is a door. You can move forward.",
});

constexpr Passage officeBehind({
    "   You are back in the empty office, its desk and computer dark and silent.",
    "You can move back.",
});

// What the endings add to the last line of a description.
constexpr Passage bumStaggersOut({
    " A bum staggers out",
    "of the rubble of a fallen building and collapses at your feet, mumbling.",
}, Layout::continued);
// As long in its first line as bumStaggersOut, 19 characters, so it fits behind the same two
// descriptions, at 78 and 77.
constexpr Passage bumLies({
    " The bum still lies",
    "at your feet, mumbling to himself.",
}, Layout::continued);
// One line only, so the whole sentence has to fit behind the last line of roadBlock.
constexpr Passage blockadeGuardPatrols({" There is a well-equipped guard patrolling the area."}, Layout::continued);
// At 64 characters the longest first line among these endings; it depends on the very short last
// lines of the two hall descriptions.
constexpr Passage centerVisitorPasses({" Someone comes out of the unmarked door and enters the bathroom."},
                                      Layout::continued);
constexpr Passage sickPersonVomits({
    " There is a person",
    "vomiting in the last stall.",
}, Layout::continued);

// clang-format on

// The guard in the rec room shoots on sight while the alarm is still sounding.
void recroomPart(Game& game) {
    Console& console = game.console;
    // The guard's absence is settled first, because the alarm matters only while he is there. This
    // path writes a closed passage and returns, so neither continuation can follow it.
    if (!recRoomGuardAtPost(game.state)) {
        writeLines(console, recroomEmpty);
        return;
    }
    // The line has to stay open here: both texts that may follow begin in the middle of it.
    writeOpen(console, recroomGuarded);
    if (alarmSounding(game.state)) {
        writeLines(console, recroomShot);
        // This branch has no return and relies on gameOver not coming back; otherwise the text of
        // the unnoticed guard would follow the player's death. The shooting is written before the
        // call, so that the player gets to read it.
        gameOver(game);
    }
    writeLines(console, recroomUnnoticed);
}

// The first time he is seen he falls at the player's feet, and there he stays.
void bumPart(Game& game) {
    // Asked before bumThere, so that a bum who has already collapsed gets the lying text even if
    // he also counts as there, and does not stagger out a second time.
    if (bumFallenAtYourFeet(game.state)) {
        writeLines(game.console, bumLies);
    } else if (bumThere(game.state)) {
        writeLines(game.console, bumStaggersOut);
        // Describing this place changes the game: the next description takes the first branch. The
        // change comes after the text has been chosen and written, and both facings, bumra and
        // bumrb, share it.
        bumCollapses(game.state);
    } else {
        // With nothing to add, the ending still has to close the line that the description left
        // open, or whatever is written next would run on behind it. The other endings that may add
        // nothing do the same.
        game.console.writeLine();
    }
}

// Writes the whole description, as its row has no text of its own: the corpse is mentioned in the
// middle of the paragraph, where an addition at the end could not change it.
void alleyPart(Game& game) {
    // One passage has two lines and the other three; turning both into Lines gives the conditional
    // a single type for either choice.
    writeLines(game.console, corpseFallen(game.state) ? Lines(alleyCorpseFallen) : Lines(alleyFromHatch));
}

void blockadeGuardPart(Game& game) {
    // Exactly one of the two branches ends the open line: the guard's sentence while he is at his
    // post, an empty writeLine otherwise.
    if (blockadeGuardAtPost(game.state))
        writeLines(game.console, blockadeGuardPatrols);
    else
        game.console.writeLine();
}

void centerVisitorPart(Game& game) {
    // The visitor is seen only while the player does not hold the pass. sickPersonPart asks the
    // same question, so the person who enters the bathroom here and the one who is sick in there
    // appear and vanish together. A change to one condition has to be made in both.
    if (passHeld(game.state))
        game.console.writeLine();
    else
        writeLines(game.console, centerVisitorPasses);
}

void sickPersonPart(Game& game) {
    // Has to stay the same test as in centerVisitorPart; otherwise someone could be seen going
    // into the restroom and not be found there, or the reverse.
    if (passHeld(game.state))
        game.console.writeLine();
    else
        writeLines(game.console, sickPersonVomits);
}

void rubblePart(Game& game) {
    // The choice is made anew at each description, so clearing the rubble changes the text of both
    // facings at once.
    writeLines(game.console, rubbleInPlace(game.state) ? rubbleBlocking : rubbleCleared);
}

// clang-format off
constexpr auto rows = std::to_array<LocationRow>({
    {.key = "security",    .place = "Security station",       .text = securityStation},
    {.key = "recroom",     .place = "Recreation room",        .ending = recroomPart},
    {.key = "hall",        .place = "Long hallway",           .text = longHallway},
    {.key = "elevator",    .place = "Elevator",               .text = elevatorCar},

    {.key = "subwaya",     .place = "Subway hall",            .text = subwayFromLift},
    {.key = "subwayb",     .place = "Subway hall",            .text = subwayFromTunnel},
    {.key = "shalla",      .place = "Dark hallway",           .text = accessHallDown},
    {.key = "shallb",      .place = "Dark hallway",           .text = accessHallUp},

    {.key = "sewerea",     .place = "Sewer, at the ladder",   .text = ladderSpotFacingWall},
    {.key = "sewereb",     .place = "Sewer, at the ladder",   .text = ladderSpotFacingPath},
    {.key = "sewerec",     .place = "Sewer, at the ladder",   .text = ladderSpotFacingGrate},
    {.key = "deadend1",    .place = "Sewer, rusty grate",     .text = markedDeadEnd},
    {.key = "sewerpatha",  .place = "Sewer side passage",     .text = sidePassageIn},
    {.key = "sewerpathb",  .place = "Sewer side passage",     .text = sidePassageOut},
    {.key = "sintersecta", .place = "Sewer, lit path",        .text = crossingFromPassage},
    {.key = "sintersectb", .place = "Sewer, lit path",        .text = crossingFromDeadEnd},
    {.key = "sintersectc", .place = "Sewer, lit path",        .text = crossingFromExit},
    {.key = "deadend2",    .place = "Sewer, wall of bones",   .text = boneDeadEnd},
    {.key = "sewerexit",   .place = "Sewer, exit ladder",     .text = exitLadder},

    {.key = "surfacea",    .place = "Dead-end alley",         .ending = alleyPart},
    {.key = "surfaceb",    .place = "Dead-end alley",         .text = alleyFromStreet},
    {.key = "opena",       .place = "Burned house",           .text = burnedHouseAhead},
    {.key = "openb",       .place = "Burned house",           .text = burnedHouseOnLeft},
    {.key = "openc",       .place = "Burned house",           .text = burnedHouseOnRight},
    {.key = "bumra",       .place = "Road by the brick wall", .text = bumCornerFromHouse,     .ending = bumPart},
    {.key = "bumrb",       .place = "Road by the brick wall", .text = bumCornerFromCenter,    .ending = bumPart},
    {.key = "longroada",   .place = "Long road",              .text = longRoadOut},
    {.key = "longroadb",   .place = "Long road",              .text = longRoadBack},
    {.key = "telephonea",  .place = "Telephone booth",        .text = phoneBoothOut},
    {.key = "telephoneb",  .place = "Telephone booth",        .text = phoneBoothBack},
    {.key = "blockade",    .place = "Barricaded crossing",    .text = roadBlock,              .ending = blockadeGuardPart},
    {.key = "turna",       .place = "Reassimilation Center",  .text = centerOnRight},
    {.key = "turnb",       .place = "Reassimilation Center",  .text = centerBehind},
    {.key = "turnc",       .place = "Reassimilation Center",  .text = centerAhead},
    {.key = "RACa",        .place = "Inside the Center",      .text = centerHallFromStreet,   .ending = centerVisitorPart},
    {.key = "RACb",        .place = "Inside the Center",      .text = centerHallFromRestroom, .ending = centerVisitorPart},
    {.key = "bathroom",    .place = "Center restroom",        .text = restroom,               .ending = sickPersonPart},
    {.key = "guardroada",  .place = "Road of burning trash",  .text = officersRoad},
    {.key = "guardroadb",  .place = "Road of burning trash",  .text = officersRoad},
    {.key = "emptyroada",  .place = "Road of gutted shells",  .text = emptyRoad},
    {.key = "emptyroadb",  .place = "Road of gutted shells",  .text = emptyRoad},
    {.key = "endofroad",   .place = "End of the road",        .text = endOfTheRoad},

    {.key = "wasteintroa", .place = "Town gate",              .text = townGate},
    {.key = "wasteintrob", .place = "Town courtyard",         .text = courtyardFromShop},
    {.key = "wasteintroc", .place = "Town courtyard",         .text = courtyardFromTent},
    {.key = "wasteintrod", .place = "Town courtyard",         .text = courtyardFromHall},
    {.key = "wasteshop",   .place = "Junk shop",              .text = junkShop},
    {.key = "wastemil",    .place = "Tent by the fire",       .text = campTent},
    {.key = "wastecapa",   .place = "Town hall",              .text = townHallFromCourtyard},
    {.key = "wastecapb",   .place = "Town hall",              .text = townHallFromOpening},
    {.key = "wasteopen",   .place = "Large opening",          .text = largeOpening},

    {.key = "sewer2a",     .place = "Second sewer, ladder",   .text = secondSewerStart},
    {.key = "sewer2b",     .place = "Second sewer, ladder",   .text = ladderOnRight},
    {.key = "sewer2c",     .place = "Second sewer, ladder",   .text = ladderOnLeft},
    {.key = "s1a",         .place = "Second sewer",           .text = plainCorridor},
    {.key = "s1b",         .place = "Second sewer",           .text = plainCorridor},
    {.key = "s2a",         .place = "Second sewer",           .text = pathMeetsPath},
    {.key = "s2b",         .place = "Second sewer",           .text = pathJoinsLeft},
    {.key = "s2c",         .place = "Second sewer",           .text = pathJoinsRight},
    {.key = "s3",          .place = "Second sewer",           .text = bareDeadEnd},
    {.key = "s4a",         .place = "Second sewer",           .text = plainCorridor},
    {.key = "s4b",         .place = "Second sewer",           .text = plainCorridor},
    {.key = "s5",          .place = "Second sewer",           .text = grateDeadEnd},
    {.key = "s6a",         .place = "Second sewer",           .text = wallPathLeft},
    {.key = "s6b",         .place = "Second sewer",           .text = wallPathRight},
    {.key = "s7a",         .place = "Second sewer",           .text = turnsRightAgain},
    {.key = "s7b",         .place = "Second sewer",           .text = wallWithPathLeft},
    {.key = "s8a",         .place = "Second sewer",           .text = passageJoinsLeft},
    {.key = "s8b",         .place = "Second sewer",           .text = leftRightJunction},
    {.key = "s8c",         .place = "Second sewer",           .text = pathOnRight},
    {.key = "s9a",         .place = "Second sewer",           .text = plainCorridor},
    {.key = "s9b",         .place = "Second sewer",           .text = plainCorridor},
    {.key = "s10a",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s10b",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s11a",        .place = "Second sewer",           .text = ratRunJunction},
    {.key = "s11b",        .place = "Second sewer",           .text = intersectsLeft},
    {.key = "s11c",        .place = "Second sewer",           .text = newPathRight},
    {.key = "s12a",        .place = "Second sewer",           .text = turnsOnYouRight},
    {.key = "s12b",        .place = "Second sewer",           .text = turnsOnYourLeft},
    {.key = "s13",         .place = "Second sewer",           .text = clawedDeadEnd},
    {.key = "s14a",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s14b",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s15a",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s15b",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s16a",        .place = "Second sewer",           .text = bendRight},
    {.key = "s16b",        .place = "Second sewer",           .text = bendLeft},
    {.key = "s17a",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s17b",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s18a",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s18b",        .place = "Second sewer",           .text = plainCorridor},
    {.key = "s19a",        .place = "Second sewer",           .text = intersection},
    {.key = "s19b",        .place = "Second sewer",           .text = intersectsRight},
    {.key = "s19c",        .place = "Second sewer",           .text = convergesLeft},
    {.key = "s20a",        .place = "Second sewer",           .text = turnsToYourLeft},
    {.key = "s20b",        .place = "Second sewer",           .text = turnsToYourRight},
    {.key = "s21a",        .place = "Second sewer",           .text = bendsAgainRight},
    {.key = "s21b",        .place = "Second sewer",           .text = bendsOnLeft},
    {.key = "srubblea",    .place = "Second sewer, rubble",   .ending = rubblePart},
    {.key = "srubbleb",    .place = "Second sewer, rubble",   .ending = rubblePart},
    {.key = "sconnect",    .place = "Second sewer, switch",   .text = grateAndSwitch},

    {.key = "neogenea",    .place = "Empty office",           .text = officeAhead},
    {.key = "neogeneb",    .place = "Empty office",           .text = officeBehind},
});
// clang-format on

// A line that an ending goes on from leaves room for the longest text the ending adds.
constexpr bool fitsBefore(Lines text, Lines ending) {
    // Only the line where the two texts meet is measured: the last line of the description plus
    // the first line of the ending, with its leading space. A sum of exactly consoleWidth still
    // passes. Both texts need at least one line, and the ending's further lines are not looked at
    // here.
    return text.back().size() + ending.front().size() <= consoleWidth;
}
// These pairs are listed by hand, and nothing derives them from the table. A new row with both a
// text and an ending, or a new text in an existing ending, needs its own check here. The tightest
// pair is bumCornerFromHouse with either bum text, at 59 + 19 = 78.
static_assert(fitsBefore(bumCornerFromHouse, bumStaggersOut) && fitsBefore(bumCornerFromCenter, bumStaggersOut));
static_assert(fitsBefore(bumCornerFromHouse, bumLies) && fitsBefore(bumCornerFromCenter, bumLies));
static_assert(fitsBefore(roadBlock, blockadeGuardPatrols));
// Both facings of the hall are checked, since they end in different lines: 5 + 64 = 69 from the
// street and 10 + 64 = 74 from the restroom.
static_assert(fitsBefore(centerHallFromStreet, centerVisitorPasses) &&
              fitsBefore(centerHallFromRestroom, centerVisitorPasses));
static_assert(fitsBefore(restroom, sickPersonVomits));
// The recreation room's row has no text, but recroomPart joins these passages itself, so they need
// the check as well. alleyPart and rubblePart write complete passages and join nothing, so they
// have no pair here.
static_assert(fitsBefore(recroomGuarded, recroomShot) && fitsBefore(recroomGuarded, recroomUnnoticed));
// A row that leaves out .text has empty Lines, and one that leaves out .ending has nothing to
// call. Either may be missing, as in recroom or security, but a row without both would show the
// player nothing.
static_assert(std::ranges::all_of(rows,
                                  [](const LocationRow& row) { return !row.text.empty() || row.ending; }),
              "a location without words");
static_assert(std::ranges::all_of(rows,
                                  [](const LocationRow& row) {
                                      // The longest name at present is "Road by the brick wall"
                                      // with 22 characters, so placeWidth cannot go below that
                                      // without shortening names in the table.
                                      return !row.place.empty() && row.place.size() <= placeWidth;
                                  }),
              "a location without a short name, or with a long one");

// Building the index checks that no key has two rows.
constexpr KeyIndex<rows.size()> rowOfKey([](std::size_t i) { return rows[i].key; });
// Together with the next check this keeps the table and the list of places in step in both
// directions: a mistyped or outdated key in a row stops the build here, and a place that was
// forgotten stops it there.
static_assert(std::ranges::all_of(rows, [](const LocationRow& row) { return isPlaceKey(row.key); }),
              "a row for a key that is no place");
// "intro" is the one place allowed to have no row, so findLocation returns null for it. A new
// place key without a row fails here at compile time rather than when the player walks in.
static_assert(std::ranges::all_of(placeKeys,
                                  [](std::string_view key) { return key == "intro" || rowOfKey.find(key); }),
              "a place without a row");

}  // namespace

// A view of the constant table in the order it is written, not a copy. The rows last as long as
// the program, so the span and pointers into it may be kept.
std::span<const LocationRow> locationTable() { return rows; }

// Returns null for a key without a row, which includes "intro", so the result has to be checked
// unless the key is known to have one. The pointer leads into the constant table, and the caller
// does not own it.
const LocationRow* findLocation(std::string_view key) {
    const auto at = rowOfKey.find(key);
    // The test asks whether a row was found, not whether its number is other than zero: "security"
    // is row 0 and is found like the rest.
    return at ? &rows[*at] : nullptr;
}

}  // namespace vantrell
