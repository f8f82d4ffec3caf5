// What lies at each place, as examine describes it.
#include "interaction/examine_objects.h"

#include "core/prose.h"

namespace vantrell {

namespace {

// Only the value 1 counts as sounding. Together with alarmOff this splits every value between the
// two alarm rows: 1 gives the active reply, and 0 or 2 gives the disabled one.
bool alarmSounding(const GameState& s) { return s.alarm == 1; }
// Written as the exact opposite of alarmSounding rather than as a test for 0, so no value of alarm
// leaves the security station without a reply.
bool alarmOff(const GameState& s) { return s.alarm != 1; }
// One field serves two places: the guard rows of recroom and blockade both test it. Setting guard
// to anything but 1 hides whichever guard is being looked at, and it has to be 1 again before the
// next one can be seen.
bool guardAtPost(const GameState& s) { return s.guard == 1; }
// With civ at any other value the bum's row drops out, and the table has no second row for that
// word to take its place.
bool bumThere(const GameState& s) { return s.civ == 1; }
// Whether the rifle still lies there is read from what the player carries, not from a flag of its
// own. The name has to be exactly "AK" for the row to drop out.
bool rifleOnCorpse(const GameState& s) { return s.primaryWeapon != "AK"; }
// The reply names both the vest and the rifle, so one of them gone is enough to rule it out: "AK"
// with armor 0 fails, and so does another weapon with armor 50. The corpse row below it has no
// condition and would fit as well, so this row has to stay ahead of it for a first-match search to
// reach it.
bool corpseUntouched(const GameState& s) { return s.primaryWeapon != "AK" && s.armor == 0; }

// clang-format off
constexpr LocationObject table[]{
    {.at = {"security"}, .words = {"alarm"}, .when = alarmSounding, .reply = say("The alarm is active.")},
    {.at = {"security"}, .words = {"alarm"}, .when = alarmOff,      .reply = say("The alarm is disabled")},
    {.at = {"security"}, .words = {"computers"}, .reply = say(
        "All of the computers are on. Some show camera footage from around the",
        "building, others rows of statistics, and one is running a computer game.")},
    {.at = {"recroom"}, .words = {"tv", "TV"},
     .reply = say("It is a plasma TV, and the current channel is the Gameshow Network.")},
    {.at = {"recroom"}, .words = {"weights"}, .reply = say("It is a standard weight set.")},
    {.at = {"recroom"}, .words = {"guard"}, .when = guardAtPost,
     .reply = say("The guard is fully focused on the TV. You notice he has a gun.")},
    {.at = {"elevator"}, .words = {"controls"},
     .reply = say("There are several buttons, but only two are for different floors.")},
    {.at = {"shalla", "shallb", "sewerea", "sewereb", "sewerec"}, .words = {"ladder"},
     .reply = say("It is a rusty, but sturdy ladder.")},
    {.at = {"deadend1"}, .words = {"markings"}, .reply = say("The markings read: 869")},
    {.at = {"deadend1", "s5"}, .words = {"grate"},
     .reply = say("It is a large rusted sewer grate that won't allow you to pass.")},
    {.at = {"sewerexit"}, .words = {"markings"}, .reply = say("The markings read: 9f80 nJ")},
    {.at = {"sewerexit"}, .words = {"ladder"},
     .reply = say("It it a strong ladder made of steel attached to the wall.")},
    {.at = {"surfacea", "surfaceb"}, .words = {"corpse"}, .when = corpseUntouched,
     .reply = say("It is wearing a badly damaged Kevlar vest and gripping an assault rifle.")},
    {.at = {"surfacea", "surfaceb"}, .words = {"corpse"},
     .reply = say("It appears to have been here for a while.")},
    {.at = {"surfacea", "surfaceb"}, .words = {"rifle"}, .when = rifleOnCorpse,
     .reply = say("It is an semi-auto AK-74 assualt rife")},
    {.at = {"surfacea", "surfaceb"}, .words = {"hatch"},
     .reply = say("It is an electronically sealed metal hatch. There is no keypad on this side.")},
    {.at = {"opena", "openb", "openc"}, .words = {"papers"}, .reply = say(
        "You grab one of the papers and read it:",
        "Zevavododer Erededid Times",
        "NOTICE: This area is now the property of the Zevavododer Erededid Corporation.",
        "All able-bodied citizens must report to the nearest Reassimilation Center",
        "for placement. Refusal to report is punishable by death.")},
    {.at = {"opena", "openb", "openc"}, .words = {"house"},
     .reply = say("The house is depressing to look at. No life could thrive there.")},
    {.at = {"telephonea", "telephoneb"}, .words = {"booth"}, .reply = say(
        "The glass of the booth is broken, and the phone hangs off its hook.",
        "The receiver is dead: there is no dial tone.")},
    {.at = {"blockade"}, .words = {"guard"}, .when = guardAtPost, .reply = say(
        "The guard wears a PSC uniform with a Kevlar vest over it. He carries an",
        "assault rifle and keeps it ready.")},
    {.at = {"blockade"}, .words = {"graffiti"}, .reply = say("The graffiti is a tag that reads: DeVoureR oF SoulS.")},
    {.at = {"bumra", "bumrb"}, .words = {"bum"}, .when = bumThere,
     .reply = say("He looks pathetic. He is wearing rags and is sick.")},
    {.at = {"RACa", "RACb"}, .words = {"clerk"}, .reply = say("The clerk looks like a pompus jerk.")},
    {.at = {"RACa", "RACb"}, .words = {"line", "people"},
     .reply = say("The line of people is long and full of sick and weak people.")},
    {.at = {"bathroom"}, .words = {"person"},
     .reply = say("He is wearing a Zevavododer Erededid jumpsuit and has a PSC pass.")},
    {.at = {"endofroad"}, .words = {"fence"},
     .reply = say("It is a recent addition. It is topped off with barbed wire.")},
    {.at = {"wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod"}, .words = {"citizen"}, .reply = say(
        "The townspeople wear a mix of ragged and decent clothes. They watch you",
        "with open dislike and look away when you meet their eyes.")},
    {.at = {"wasteshop"}, .words = {"storekeeper"}, .reply = say("He is well dressed and attentive.")},
    {.at = {"wasteshop"}, .words = {"shop"}, .reply = say(
        "The shop is clean and well kept. Its wares run from food to clothes to",
        "trinkets, all laid out neatly on planks and crates.")},
    {.at = {"wastemil"}, .words = {"man"}, .reply = say("He looks miltiary and is in fatigues.")},
    {.at = {"wastemil"}, .words = {"tent"}, .reply = say("It looks like a military tent.")},
    {.at = {"wastemil"}, .words = {"fire"},
     .reply = say("The fire is quite large and beautiful. You stop and watch its flickering.")},
    {.at = {"wastecapa", "wastecapb"}, .words = {"man"},
     .reply = say("He is well dress compared to his surroundings and almost looks out of place.")},
    {.at = {"wastecapa", "wastecapb"}, .words = {"shack", "shacks"},
     .reply = say("They look sturdy and rather nice considering they are in a junk yard.")},
    {.at = {"wasteopen"}, .words = {"girl"}, .reply = say(
        "She is a teenage girl, busy at her laptop and paying you no attention.",
        "The lid of her laptop bears the faded logo of a long-dead technology firm.")},
    {.at = {"wasteopen"}, .words = {"man"}, .reply = say("He looks lazy. He doesn't seem to have a care in the world.")},
    {.at = {"wasteopen"}, .words = {"guy"}, .reply = say("He is young man busy at work on his grey laptop.")},
    {.at = {"sewer2a", "sewer2b", "sewer2c"}, .words = {"ladder"}, .reply = say("It is a steel ladder.")},
    {.at = {"sconnect"}, .words = {"switch"},
     .reply = say("The switch is rather large and rusty, but it looks as if it still works")},
    {.at = {"sconnect"}, .words = {"grate"}, .reply = say(
        "A large rusted grate blocks a pathway. Its bars are sturdy and set too",
        "close together for you to squeeze through.")},
    {.at = {"neogenea", "neogeneb"}, .words = {"computer", "desk"}, .reply = silence()},
};
// clang-format on

constexpr bool fitsConsole(const Reply& reply) {
    // A line of exactly consoleWidth characters passes and one more fails. An empty line fails
    // too, so a reply cannot hold a blank spacer line. The size counts chars, so a character
    // stored in several bytes uses up more of the width than it shows.
    for (std::string_view line : reply.text())
        if (line.empty() || line.size() > consoleWidth) return false;
    // A reply with no lines at all never enters the loop and counts as fitting, which one with an
    // empty line does not.
    return true;
}
static_assert(std::all_of(std::begin(table), std::end(table), [](const LocationObject& row) { return fitsConsole(row.reply); }));

}  // namespace

// The table is local to this file, and this is the way to it from outside. It lives as long as the
// program, so the span stays valid and the caller frees nothing. Rows come in the order written,
// which matters where two fit the same place and word, as with the corpse.
std::span<const LocationObject> locationObjects() { return table; }

}  // namespace vantrell
