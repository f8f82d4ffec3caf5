#include "shell/command_loop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "interaction/action.h"
#include "interaction/examine.h"
#include "interaction/talk.h"
#include "save/save_file.h"
#include "save/save_menu.h"
#include "shell/debug_mode.h"
#include "core/game_end.h"
#include "shell/inventory.h"
#include "core/choice.h"
#include "core/end_screens.h"
#include "core/key_index.h"
#include "core/letter_case.h"
#include "core/passage.h"
#include "shell/screens.h"
#include "world/locations.h"
#include "world/movement.h"

namespace vantrell {

namespace {

enum class When { always, debugOff, debugOn };

struct CommandRow {
    std::string_view word;
    void (*run)(Game&, Session&);
};

struct HiddenRow {
    std::string_view word;
    When when;
    void (*run)(Game&, Session&);
};

template <LineLiteral direction>
void clearAndMove(Game& game, Session&) {
    game.console.clearScreen();
    move(game, direction.view());
}

// Until the player has seen it a few times, the refusal says where the commands are listed.
void invalidCommand(Game& game, Session& session) {
    static constexpr Passage invalid({"Invalid Command."}, Layout::asWritten);
    static constexpr Passage pointToHelp({"Type help to see the commands."}, Layout::asWritten);
    game.console.clearScreen();
    writeLines(game.console, invalid);
    if (session.refusals < Session::refusalsPointingToHelp) writeLines(game.console, pointToHelp);
    ++session.refusals;
}

constexpr std::array<std::string_view, 4> directions{"forward", "back", "left", "right"};

// "go" and "walk" say nothing of their own: the direction after them moves, and Enter alone
// at their prompt goes back with nothing done.
void goDirection(Game& game, Session& session) {
    game.console.writeText("Direction: ");
    std::string answer = game.console.readAnswer();
    makeLowerCase(answer);
    if (answer.empty()) return;
    const std::size_t end = answer.find_first_of(" \t");
    const std::string direction = answer.substr(0, end);
    if (end != std::string::npos) game.console.unreadWords(answer.substr(end + 1));
    game.console.clearScreen();
    if (std::ranges::find(directions, direction) == directions.end()) {
        invalidCommand(game, session);
        return;
    }
    move(game, direction);
}

void takeBackMove(Game& game, Session&) {
    // One step back is the prompt before this one: this prompt is the newest recorded.
    if (!game.history.restore(game, 1)) {
        game.console.clearScreen();
        game.console.writeLine("There is nothing to undo.");
        return;
    }
    describeLocation(game);
}

// A screen of its own leaves the player where they were, and the place says where that is.
template <void (*screen)(Game&)>
void thenDescribe(Game& game, Session&) {
    screen(game);
    describeLocation(game);
}

void save(Game& game, Session& session) {
    if (saveMenu(game)) session.kept = writeSave(game.state);
}

// Nothing done since the last save or load is nothing lost, and needs no question.
void quit(Game& game, Session& session) {
    if (writeSave(game.state) != session.kept) {
        game.console.writeLine("Quit to the main menu? What you did since your last save is lost. (y/n)");
        if (readChoice(game, {"y", "n"}) == "n") {
            describeLocation(game);
            return;
        }
    }
    endGame();
}

// The words the player is told of, in any letter case. Each word has one row.
// clang-format off
constexpr std::array<CommandRow, 16> commandTable{{
    {"help",      thenDescribe<showHelp>},
    {"save",      save},
    {"credits",   thenDescribe<showCredits>},
    {"quit",      quit},
    {"location",  [](Game& g, Session&) { describeLocation(g); }},
    {"inventory", thenDescribe<showInventory>},
    {"action",    [](Game& g, Session&) { action(g); }},
    {"talk",      [](Game& g, Session&) { talk(g); }},
    {"examine",   [](Game& g, Session&) { examine(g); }},
    {"undo",      takeBackMove},
    {"right",     clearAndMove<"right">},
    {"left",      clearAndMove<"left">},
    {"forward",   clearAndMove<"forward">},
    {"back",      clearAndMove<"back">},
    {"go",        goDirection},
    {"walk",      goDirection},
}};

// The words players of text games reach for, each with the command it stands for. A letter
// alone is never a direction: "l" is look.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> synonyms{{
    {"look", "location"}, {"l", "location"}, {"i", "inventory"}, {"inv", "inventory"},
    {"x", "examine"}, {"use", "action"}, {"take", "action"}, {"get", "action"},
}};

// The hidden words, which work only exactly as they are spelled, each where its mode holds.
constexpr std::array<HiddenRow, 8> hiddenTable{{
    {"red_ravens_sing_odd_1", When::debugOff, [](Game& g, Session& s) { enableDebugMode(g, s.debug); }},
    {"red_ravens_sing_odd_0", When::debugOn,  [](Game& g, Session& s) { disableDebugMode(g, s.debug); }},
    {"vedjdtjvqfey",          When::debugOn,  [](Game& g, Session&) { flagSettingsMenu(g); }},
    {"wce",                   When::debugOn,  [](Game& g, Session&) { showPlaceAndFlags(g); }},
    {"fzieomgviibij",         When::debugOn,  [](Game& g, Session&) { debugFight(g); }},
    {"bkegtfdpqfgfphnofc",    When::debugOn,  [](Game& g, Session&) { healthCheat(g); }},
    {"mel",                   When::always,   [](Game& g, Session&) { niceTry(g); }},
    {"dpteyy",                When::always,   [](Game& g, Session&) { niceTry(g); }},
}};
// clang-format on

constexpr KeyIndex<commandTable.size()> rowOfWord([](std::size_t i) { return commandTable[i].word; });

// A word the loop knows, and the row of the command or hidden word it runs.
struct KnownWord {
    std::string_view word;
    bool hidden;
    std::uint8_t row;
};

// All the words of the three tables in one list, so that a typed word is looked up once.
constexpr auto knownWords = [] {
    std::array<KnownWord, commandTable.size() + synonyms.size() + hiddenTable.size()> words{};
    std::size_t at = 0;
    static_assert(commandTable.size() <= 256 && hiddenTable.size() <= 256);
    const auto row = [](std::size_t i) { return static_cast<std::uint8_t>(i); };
    for (std::size_t i = 0; i < commandTable.size(); ++i) words[at++] = {commandTable[i].word, false, row(i)};
    // A synonym of no command stops the build here.
    for (const auto& [synonym, command] : synonyms)
        words[at++] = {synonym, false, row(rowOfWord.find(command).value())};
    for (std::size_t i = 0; i < hiddenTable.size(); ++i) words[at++] = {hiddenTable[i].word, true, row(i)};
    return words;
}();
constexpr KeyIndex<knownWords.size()> rowOfKnownWord([](std::size_t i) { return knownWords[i].word; });

// What a found word runs, apart from the words (which the index holds): a table without
// pointers needs no fixing up when the game starts.
struct Target {
    bool hidden;
    std::uint8_t row;
};
constexpr auto targets = [] {
    std::array<Target, knownWords.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {knownWords[i].hidden, knownWords[i].row};
    return rows;
}();

// Words are found by their lower case: a word with a capital letter would never be.
static_assert(std::ranges::all_of(knownWords, [](const KnownWord& known) {
    return std::ranges::all_of(known.word, [](char c) { return lowerCase(c) == c; });
}));
constexpr std::size_t longestWord = [] {
    std::size_t longest = 0;
    for (const KnownWord& known : knownWords) longest = std::max(longest, known.word.size());
    return longest;
}();

bool holds(When when, const DebugMode& debug) {
    switch (when) {
        case When::always: return true;
        case When::debugOff: return !debug.on;
        case When::debugOn: return debug.on;
    }
    return false;
}

// A command and its synonyms in any letter case; a hidden word only as it is spelled, and
// where its mode holds.
void dispatch(Game& game, Session& session, std::string_view typed) {
    std::array<char, longestWord> lower;
    if (typed.size() <= lower.size()) {
        for (std::size_t i = 0; i < typed.size(); ++i) lower[i] = lowerCase(typed[i]);
        if (const auto at = rowOfKnownWord.find({lower.data(), typed.size()})) {
            const Target target = targets[*at];
            if (!target.hidden) {
                commandTable[target.row].run(game, session);
                return;
            }
            const HiddenRow& hidden = hiddenTable[target.row];
            if (typed == hidden.word && holds(hidden.when, session.debug)) {
                hidden.run(game, session);
                return;
            }
        }
    }
    invalidCommand(game, session);
}

}  // namespace

void startCommands(Game& game, bool loadFirst) {
    if (loadFirst)
        loadMenu(game);
    else  // not a passage: the line has always ended in a blank, which a passage refuses
        game.console.writeLine("You are at the end of the hallway. In front of you is a door. ");
}

void readCommands(Game& game, Session& session) {
    session = Session{.debug = {}, .kept = writeSave(game.state)};
    // Nothing before this game can be taken back; the main menu forgets this game's history
    // when it ends.
    game.history.clear();
    for (;;) {
        game.history.record(game);
        game.watcher.promptReached(game.state);
        game.console.writeText("Command: ");
        game.console.readWord(session.command);
        try {
            dispatch(game, session, session.command);
        } catch (const TakeBack&) {
            // The player died and took the fatal move back: the prompt before it comes again.
            game.history.restore(game, 0);
            describeLocation(game);
        }
    }
}

}  // namespace vantrell
