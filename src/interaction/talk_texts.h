// What the people of the game say: every passage of two or more lines, one string per line.
#pragma once

#include "interaction/rule_row.h"

namespace vantrell::talkText {

// clang-format off

// The recreation room's guard, who is not one for conversation.
inline constexpr Passage gassedInACell({
    "   You clear your throat. The guard spins around in his chair, and his hand",
    "goes straight to his gun. 'How did you get in here?' he demands.",
    "   Before you can answer, he is on his feet with the barrel in your back. He",
    "marches you back through the security room and down the flooded hallway where",
    "you woke, and throws you into a cell. The lock clicks shut behind you.",
    "   Hours later something hisses in a vent in the ceiling, and the cell slowly",
    "fills with a poisonous gas.",
});

// The blockade's guard.
inline constexpr Passage noEntry({
    "   Before you can say a word, the guard barks, 'This area belongs to",
    "Zevavododer Erededid. No citizen may enter. Move along!'",
});
// Reply to "l" in askForRations. No item changes hands, yet endRationsErrand still runs
// afterwards, just as it does after the truth, so a lie uses up the errand too.
inline constexpr Passage poisonedRations({
    "   'Your rations are poisoned,' you lie. 'Someone told me. Hand them over and",
    "I'll get rid of them for you.'",
    "   'Poisoned? Who told you that?' You have no answer. 'Get out of here before",
    "I take you in,' the guard growls.",
});

// The bum.
inline constexpr Passage bumTakesRations({
    "   'Food! Please, please, give it to me!' he begs. You hand him the rations,",
    "and he tears into them. 'Bless you. Take this key, it opens the door at the",
    "end of the road. Go and see the Holy Sage. He knows things,' he mumbles.",
});
// Reached when the bum is there but the rationsHeld row above it did not match. The rule function
// has the same name, so it must write text::bumIsHungry with the qualifier, and it calls
// sendForRations right after.
inline constexpr Passage bumIsHungry({
    "   'So hungry...' the bum moans. 'The guard at the blockade has food, down the",
    "long road past the phone booth. He eats like a king and never shares.'",
});

// The officers.
inline constexpr Passage checkpointTurnsYouBack({
    "   'Only PSC citizens may pass,' the guard says without looking at you. 'The",
    "Reassimilation Center is right behind me. Report there for placement.'",
});
// Its row carries no condition: pass holders are answered by the row before it, and swapping the
// two would send them back as well. tell takes the passage as a reference template argument, which
// needs the static storage a namespace-scope constant has.
inline constexpr Passage officerSendsYouBack({
    "   'You don't belong on this road,' the officer snaps. 'Report for",
    "reassimilation at the RAC, now, or I'll take you there myself.'",
});

// The storekeeper.
inline constexpr Passage storekeeperOnVizAru({
    "   'Welcome to my shop, stranger! Food, clothes, trinkets, whatever you need.'",
    "   'I don't have any money,' you admit. 'But maybe you can tell me something.",
    "What do you know about VizAru?'",
    "   His smile fades. 'I was born into a PSC family, you know. I grew up inside",
    "Zevavododer Erededid. VizAru is no different, just another Corpo-Nation with",
    "a nicer logo. To people like them, people like us are property. You work",
    "until you break, and then they replace you.'",
    "   He shrugs. 'That's all I know. Stay away from them if you can.'",
    "   'Thank you,' you tell him.",
});
// The storekeeper's second row, reached once lighterNotSought is false, which is why the player
// opens by asking for lighters. tell just writes text, so the matches offered here never become an
// item.
inline constexpr Passage noLighters({
    "   'Do you sell lighters?' you ask.",
    "   'Sold my last one a week ago,' the storekeeper says. 'I can let you have a",
    "box of matches, though. Good price.'",
    "   'Thanks, but no thanks,' you reply.",
});

// The man at the tent.
inline constexpr Passage lostLighter({
    "   The man doesn't even look up. He pats the pockets of his fatigues, then",
    "checks them again.",
    "   'Not now, I'm busy,' he mutters. 'Where did I leave that lighter? I had it",
    "this morning...'",
});

// The mayor.
inline constexpr Passage mayorWelcomes({
    "   'Welcome to Wasteland, friend,' the man says, shaking your hand. 'I'm the",
    "mayor here, for whatever that's worth in a junk yard.'",
    "   You ask him about VizAru.",
    "   'Can't help you there, I'm afraid. But if you have any questions about our",
    "town, just ask.'",
    "   'Maybe later,' you respond.",
});

// The open square: Helen, and the man with the lighter.
inline constexpr Passage helenAgain({
    "   'Mr. Amnesia, back again,' she says without looking up from her laptop.",
    "'Need anything else?'",
    "   'No, I'm fine,' you say.",
    "   'Then let me work.'",
});
// handOver writes this, then the gain line between two blank lines, and then sets item2 to
// "Phone", replacing whatever that slot held. The gain is announced there, so the passage itself
// only tells the story.
inline constexpr Passage meetingHelen({
    "   The girl looks up from her laptop as you come closer. For a moment her face",
    "seems strangely familiar, then the feeling slips away. 'I'm Helen,' she says.",
    "'You're the one the sage brought in. What do you want?'",
    "   'My name is Edward, I think,' you say. 'VizAru did something to me. I woke",
    "up in one of their labs, and I can't remember anything before I escaped from",
    "their building. Not where I come from, not even my real name.'",
    "   She studies you, chewing her lip, then cracks her knuckles. 'Let's see",
    "what they've got on you.' Her fingers fly over the keys. Lines of code race",
    "past faster than you can follow, until a red box fills the screen.",
    "   'Their database is locked up tight,' she mutters. 'Three layers of ice, and",
    "the last one bites back. I can't get through from here.'",
    "   'So that's it?'",
    "   'I didn't say that.' She grins. 'Their alarm system is a lot dumber than",
    "their database. Once you're inside, I can take it off-line from here. No",
    "sirens, no guards come running.'",
    "   She digs in her bag and tosses you a battered cell-phone. 'My number is the",
    "only one in it. When you get to VizAru and the alarms start screaming, call",
    "me. And don't call just to chat, Mr. Amnesia.'",
    "   You turn the phone over in your hands. 'Why are you helping me?'",
    "   'Because I hate them more than you do,' she says, and goes back to work.",
});
// Ends on a question that the next passage must answer: nothingToTrade or offerHypo follows at
// once, depending on hypoHeld, and both begin with the player's reply.
inline constexpr Passage lighterForSale({
    "   'I'm looking for a lighter,' you say. 'Do you know where I can get one?'",
    "   He leans back against the pole, pulls a sturdy metal lighter out of his",
    "pocket and flicks it open and shut. 'Might be I've got one for sale.'",
    "   'How much?'",
    "   'Everything has a price in Wasteland.' He looks you up and down.",
    "   'What you got?' he asks.",
});

// The shorter lines and choice prompts of the talk rules, in the order the rules come.
inline constexpr Passage askingForRations({
    "   You ask the guard if you can have some of his rations.",
    "   'Why?' the guard asks.",
});
// The initials T and L are the keys askForRations passes to readChoice as "t" and "l"; reword the
// prompt and those must change with it.
inline constexpr Passage truthOrLie({"Tell him Truth or Lie?"}, Layout::asWritten);
// Written after the screen is cleared. The promised food becomes an item only if item1 is not
// "Key": the slot holds one item, so Rations would overwrite the key.
inline constexpr Passage truthAboutTheBum({
    "   You tell him about the bum.",
    "   'I used to be just like that guy. Take him this food.'",
});
// Kept apart from bumTakesRations because handOver puts the key's gain line between the two;
// bumLeaves follows.
inline constexpr Passage bumWandersOff({"   He wanders back into the shadows."});
// Written before any condition is checked, so each path through bargainForLighter has to read on
// naturally from it.
inline constexpr Passage yesHeAsks({"   'Yes?' he asks."});
// The path for a player not yet looking for a lighter; it returns with no item or search changed.
inline constexpr Passage nothingOnVizAru({
    "   'What do you know about VizAru?' you ask.",
    "   'Nothin,' he replies.",
});
// Answers "What you got?" when no hypo is held, and returns before the trade prompt can appear.
inline constexpr Passage nothingToTrade({
    "   'Nothing,' you answer.",
    "   'Too bad,' he says.",
    "   Maybe he stole it, you think.",
});
// Two strings, so two lines. Despite the "Deal!", nothing has changed hands yet: the prompt comes
// next, and the player can still back out.
inline constexpr Passage offerHypo({"   'I've got a Med-Hypo,' you tell him.", "   'Deal!' he shouts."});
// Here "n" is the key tested and the other one trades, whereas askForRations tests for "t" and
// treats the rest as the lie.
inline constexpr Passage tradeOrNot({"Trade or Not?"}, Layout::asWritten);
// bargainForLighter returns after this, before handOver, the hypo count and endLighterSearch, so
// the search stays open.
inline constexpr Passage declineTrade({"   'No thanks,' you say. Maybe he stole it, you think."});
// Passed to handOver, which then puts "Lighter" in item1 over its old content. The hypo is paid
// separately afterwards: with 3 held, medHypos drops to 2.
inline constexpr Passage tradeHypo({"   You give him the hypo and he hands you a lighter."});

// clang-format on

}  // namespace vantrell::talkText
