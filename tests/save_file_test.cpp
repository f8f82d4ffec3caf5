// The save format: the scramble, the shape of a file, exact round trips over every field's
// range, and damaged files that must load without harm.
#include "save/save_file.h"

#include "core/story.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

namespace vantrell::testing {
namespace {

// The scramble exactly as the format defines it, swap by swap.
std::string scrambleBySwaps(std::string text) {
    // Each pass moves character i to the front of those before it, so the result is everything but
    // the last character reversed. For "abc" only i = 1 runs, giving "bac". Writing i + 1 < size()
    // keeps an empty string from wrapping the unsigned length.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) std::swap(text[i], text[j]);
    return text;
}

TEST(ScrambleText, GivesTheKnownExamples) {
    EXPECT_EQ(scrambleText("abc"), "bac");
    // "non" reads the same backwards and the last letter stays put, so some words are stored
    // unchanged.
    EXPECT_EQ(scrambleText("none"), "none");
    EXPECT_EQ(scrambleText("AK"), "AK");
    EXPECT_EQ(scrambleText("9mm"), "m9m");
    EXPECT_EQ(scrambleText("PSC-Pass"), "saP-CSPs");
    EXPECT_EQ(scrambleText(""), "");
    EXPECT_EQ(scrambleText("x"), "x");
}

// Being its own inverse is what lets saving and loading share one function.
TEST(ScrambleText, MatchesTheSwapsAndUndoesItself) {
    std::mt19937 random(7);
    for (std::size_t length = 0; length < 40; ++length) {
        std::string text(length, '\0');
        // Any byte may come up, NUL and those above 127 included. The generator's fixed seed makes
        // a failure repeatable.
        for (char& c : text) c = static_cast<char>(random());
        EXPECT_EQ(scrambleText(text), scrambleBySwaps(text)) << "length " << length;
        EXPECT_EQ(scrambleText(scrambleText(text)), text) << "length " << length;
    }
}

using IntegerField = std::int32_t GameState::*;
// In the order of the file: entry i is line i + 1. The damaged-file tests rely on this to know
// which fields lie before the damage, so a new field must go where its line goes.
constexpr std::array<IntegerField, 11> integerFields{
    &GameState::health,         &GameState::grenades,    &GameState::medHypos,      &GameState::primaryClips,
    &GameState::secondaryClips, &GameState::primaryAmmo, &GameState::secondaryAmmo, &GameState::alarm,
    &GameState::guard,          &GameState::civ,         &GameState::armor,
};
using StringField = std::string GameState::*;
constexpr std::array<StringField, 5> stringFields{
    &GameState::primaryWeapon, &GameState::secondaryWeapon, &GameState::location,
    &GameState::item1,         &GameState::item2,
};

std::vector<std::string> linesOf(const std::string& contents) {
    std::vector<std::string> lines;
    std::istringstream in(contents);
    // getline drops the line end, and a newline at the very end adds no empty line, so the size is
    // the true number of lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares field by field, so a failure names the line of the file it comes from.
void expectPlayFieldsEqual(const GameState& loaded, const GameState& saved) {
    for (std::size_t i = 0; i < integerFields.size(); ++i)
        EXPECT_EQ(loaded.*integerFields[i], saved.*integerFields[i]) << "integer line " << i + 1;
    for (std::size_t i = 0; i < stringFields.size(); ++i)
        EXPECT_EQ(loaded.*stringFields[i], saved.*stringFields[i]) << "string line " << i + 12;
}

// Starts from a fresh game, so nothing from an earlier load can hide a field that was not read.
GameState loaded(std::string_view contents) {
    GameState state;
    readSave(contents, state);
    return state;
}

TEST(SaveFile, IsSixteenPlainLines) {
    GameState state;
    state.primaryWeapon = "AK";
    state.secondaryWeapon = "9mm";
    state.location = "security";
    state.item1 = "Key";
    state.item2 = "PSC-Pass";
    state.health = -15;
    const std::string contents = writeSave(state);
    ASSERT_EQ(contents.back(), '\n');
    const std::vector<std::string> lines = linesOf(contents);
    ASSERT_EQ(lines.size(), 16u);
    // Allows no plus sign, leading zero or space. The integers are stored disguised, so only their
    // form is checked here, not their values.
    const std::regex plainDecimal("-?(0|[1-9][0-9]*)");
    for (std::size_t i = 0; i < 11; ++i) EXPECT_TRUE(std::regex_match(lines[i], plainDecimal)) << lines[i];
    EXPECT_EQ(lines[11], "AK");
    EXPECT_EQ(lines[12], "m9m");
    // "security" with its first seven letters reversed and the final y left in place.
    EXPECT_EQ(lines[13], "tirucesy");
    EXPECT_EQ(lines[14], "eKy");
    EXPECT_EQ(lines[15], "saP-CSPs");
}

// What the lines of a file hold when every integer field is v.
std::vector<std::int64_t> integerLinesFor(std::int32_t v) {
    GameState state;
    for (IntegerField field : integerFields) state.*field = v;
    std::vector<std::int64_t> stored;
    for (const std::string& line : linesOf(writeSave(state))) {
        // The string lines come next, and stoll would throw on the first of them.
        if (stored.size() == integerFields.size()) break;
        stored.push_back(std::stoll(line));
    }
    return stored;
}

// Two samples settle a disguise of the form multiplier times value plus offset: the line for 0 is
// the offset, and the step from 0 to 1 is the multiplier.
TEST(SaveFile, GivesEachIntegerFieldItsOwnDisguise) {
    const std::vector<std::int64_t> at0 = integerLinesFor(0);
    const std::vector<std::int64_t> at1 = integerLinesFor(1);
    for (std::size_t i = 0; i < integerFields.size(); ++i) {
        EXPECT_GE(at1[i] - at0[i], 2) << "line " << i + 1 << ": the multiplier must be at least 2";
        // Two fields may share an offset or a multiplier, but not both, or their lines could be
        // exchanged unnoticed.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(at0[i] == at0[j] && at1[i] == at1[j]) << "lines " << j + 1 << " and " << i + 1;
    }
}

TEST(SaveFile, BringsBackEveryFieldExactlyOverItsWholeRange) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::int32_t> anyValue(savedIntegerMin, savedIntegerMax);
    std::uniform_int_distribution<std::int32_t> smallValue(-10, 1000);
    const std::array<std::int32_t, 8> landmarks{savedIntegerMin, savedIntegerMin + 1, -1, 0, 1, 100,
                                                999999,          savedIntegerMax};
    const std::array<std::string, 9> words{"none", "AK",       "9mm", "Magnum", "subwaya",
                                           "RACa", "PSC-Pass", "Key", "x"};
    for (int round = 0; round < 3000; ++round) {
        GameState state;
        for (std::size_t i = 0; i < integerFields.size(); ++i) {
            // Shifts with the round, so each field meets every kind of value within four rounds.
            // In round 0 the first field gets a landmark, the second a small number, and the third
            // and fourth anything in range.
            const int pick = (round + static_cast<int>(i)) % 4;
            state.*integerFields[i] = pick == 0   ? landmarks[random() % landmarks.size()]
                                      : pick == 1 ? smallValue(random)
                                                  : anyValue(random);
        }
        for (StringField field : stringFields) state.*field = words[random() % words.size()];
        SCOPED_TRACE("round " + std::to_string(round));
        expectPlayFieldsEqual(loaded(writeSave(state)), state);
        // Stops at the first bad round, since thousands of further failures would say nothing new.
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(SaveFile, SavesAValueBeyondItsRangeAsTheNearestOneWithoutWrapping) {
    for (std::int32_t extreme :
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        GameState state;
        for (IntegerField field : integerFields) state.*field = extreme;
        const GameState back = loaded(writeSave(state));
        for (std::size_t i = 0; i < integerFields.size(); ++i) {
            // Only the side is checked, because the value that comes back may be the limit or
            // beyond it. A value that wrapped would land on the wrong side.
            if (extreme > 0)
                EXPECT_GE(back.*integerFields[i], savedIntegerMax) << "line " << i + 1;
            else
                EXPECT_LE(back.*integerFields[i], savedIntegerMin) << "line " << i + 1;
        }
    }
}

TEST(SaveFile, LoadsWithWindowsLineEndsAndStrayWhitespace) {
    GameState state;
    state.health = 999999;
    state.secondaryClips = 3;
    state.location = "sconnect";
    state.item2 = "Phone";
    std::string crlf;
    // The carriage return must not become part of a name, or "sconnect" would come back with an
    // extra character.
    for (const std::string& line : linesOf(writeSave(state))) crlf += line + "\r\n";
    expectPlayFieldsEqual(loaded(crlf), state);

    std::string spaced = "  \t";
    // Blank lines, vertical tabs and form feeds between the values show that any run of whitespace
    // separates them, not exactly one line end.
    for (const std::string& line : linesOf(writeSave(state))) spaced += line + " \n\n\v\f";
    expectPlayFieldsEqual(loaded(spaced), state);
}

// A game in the middle of play: every field differs from a fresh game's.
GameState midGame() {
    GameState state;
    std::int32_t value = 250;
    // Gives 250 to 260 in file order, so a value read into a neighbouring field shows up as a
    // mismatch.
    for (IntegerField field : integerFields) state.*field = value++;
    state.primaryWeapon = "AK";
    state.secondaryWeapon = "Magnum";
    state.location = "security";
    state.item1 = "Lighter";
    state.item2 = "Phone";
    return state;
}

// midGame's file with line `index` (0-based) replaced by `text`, or cut off there.
std::string midGameFileWith(std::size_t index, std::optional<std::string> text) {
    std::vector<std::string> lines = linesOf(writeSave(midGame()));
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == index && !text) break;
        // A std::string carries its own length, so a replacement may hold NUL bytes.
        out += (i == index ? *text : lines[i]) + "\n";
    }
    return out;
}

// Reading stops at the first line that cannot be read, so one number describes the outcome, even
// where the lines after the damage are sound.
struct DamagedFile {
    const char* what;
    std::string contents;
    std::size_t linesRead;  // how many leading lines still load
};

TEST(SaveFile, LoadsDamagedFilesAsFarAsTheyCanBeRead) {
    // 4,194,304 characters, all alike, so unscrambling leaves the word as it was.
    const std::string enormous(1 << 22, 'x');
    const std::vector<DamagedFile> cases{
        {"empty file", "", 0},
        {"only whitespace", " \r\n\n\t", 0},
        {"cut after line 5", midGameFileWith(5, std::nullopt), 5},
        {"cut after line 13", midGameFileWith(13, std::nullopt), 13},
        {"cut inside line 14", midGameFileWith(13, std::nullopt) + "tiru", 14},
        {"letters on line 3", midGameFileWith(2, "abc"), 2},
        {"a lone minus on line 1", midGameFileWith(0, "-"), 0},
        {"a plus sign on line 4", midGameFileWith(3, "+5"), 3},
        {"number too large for 32 bits", midGameFileWith(0, "2147483648"), 0},
        {"number too small for 32 bits", midGameFileWith(6, "-2147483649"), 6},
        {"endless digits", midGameFileWith(1, std::string(100000, '9')), 1},
        {"binary bytes on line 2", midGameFileWith(1, std::string("\x01\xff\x80", 3)), 1},
        // A name with a byte the game never saves is damage, and could act on the terminal.
        {"NUL bytes in the location", midGameFileWith(13, std::string("se\0cu", 5)), 13},
        {"raw CSI and OSC bytes in item 1",
         midGameFileWith(14,
                         "Pass\x9b"
                         "2J\x9d"),
         14},
        {"UTF-8 CSI in the primary weapon",
         midGameFileWith(11,
                         "Rifle\xc2\x9b"
                         "31m"),
         11},
        {"escape in the secondary weapon", midGameFileWith(12, "\x1b[2J"), 12},
        {"DEL in item 2", midGameFileWith(15, "Card\x7f"), 15},
        {"a letter beyond ASCII in item 2", midGameFileWith(15, "caf\xc3\xa9"), 15},
        {"enormous location line", midGameFileWith(13, enormous), 16},
    };
    const GameState saved = midGame();
    for (const DamagedFile& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        const auto start = std::chrono::steady_clock::now();
        GameState state;  // a fresh game, as the load menu starts from
        readSave(damaged.contents, state);
        // Linear reading takes about a second here even under the sanitizers on a loaded
        // machine; reading that went quadratic on a 4 MB line would take hours.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

        const GameState fresh;
        for (std::size_t i = 0; i < integerFields.size(); ++i) {
            // A field that cannot be read keeps its fresh value.
            const GameState& expected = i < damaged.linesRead ? saved : fresh;
            EXPECT_EQ(state.*integerFields[i], expected.*integerFields[i]) << "line " << i + 1;
        }
        for (std::size_t i = 0; i < stringFields.size(); ++i) {
            const std::size_t line = i + 11;
            if (line >= damaged.linesRead) {
                // Unlike the integers, a string that was not reached must end up empty, so the
                // loaded game does not pass for one with a valid place.
                EXPECT_EQ(state.*stringFields[i], "") << "line " << line + 1;
            } else if (line != 13) {
                // The location is left out because two of the cases load one of their own, and
                // both are checked after the loop.
                EXPECT_EQ(state.*stringFields[i], saved.*stringFields[i]) << "line " << line + 1;
            }
        }
    }
    EXPECT_EQ(loaded(cases.back().contents).location, enormous);  // scrambled twice: the same long word
    EXPECT_EQ(loaded(cases[4].contents).location, "ritu");
}

TEST(SaveFile, ReadsAnyNumberOnALineWithoutOverflow) {
    // The ends of the 32-bit range test the arithmetic that undoes the disguise, above all where
    // it subtracts or negates. Minus zero and leading zeros are never written but must still be
    // accepted.
    for (const char* number : {"2147483647", "-2147483648", "0", "-0", "0000000000012", "1", "-1"}) {
        SCOPED_TRACE(number);
        for (std::size_t line = 0; line < integerFields.size(); ++line) {
            const GameState state = loaded(midGameFileWith(line, number));
            // The location comes after all the integers, so it can be right only if the number was
            // accepted and reading went on.
            EXPECT_EQ(state.location, "security") << "line " << line + 1 << " must not stop the reading";
        }
    }
}

// Saves written by earlier builds, one from each chapter (and one with values no chapter
// gives): each loads to the story facts of its chapter and saves again byte for byte.
struct ChapterSave {
    // Facts are plain function pointers, so the story's own predicates, and their negations
    // through isNot, can be listed directly.
    std::string_view chapter;
    std::string_view contents;
    std::vector<bool (*)(const GameState&)> facts;
};

// The contents are fixed text and not made by writeSave, so a change of format that alters writing
// and reading together still fails here, where a round trip would pass.
TEST(SaveFile, KeepsAnOldSaveFromEveryChapterByteForByte) {
    const std::vector<ChapterSave> saves{
        {"the lab, alarm sounding",
         "2613\n-287\n5309\n-4421\n733\n-1187\n2659\n-3540\n984\n6172\n-7877\nnone\nnone\ntirucesy\nnone\nnone\n",
         {alarmSounding, recRoomGuardAtPost}},
        {"the lab, guard knocked out",
         "2508\n-287\n5309\n-4421\n752\n-1187\n3007\n-3571\n947\n6172\n-7877\nnone\nm9m\nlahl\nnone\nnone\n",
         {isNot<alarmSounding>, recRoomGuardKnockedOut}},
        {"the first sewer",
         "2333\n-287\n5342\n-4421\n790\n-1187\n2862\n-3571\n984\n6172\n-7877\nnone\nm9m\nixerewest\nnone\nnone\n",
         {keypadWorks, blockadeGuardAtPost}},
        {"the city, sent for rations",
         "2228\n-287\n5320\n-4404\n771\n-497\n2920\n-3540\n984\n6172\n-7802\nAK\nm9m\nrmubb\nnone\nnone\n",
         {bumThere, sentForRations, blockadeGuardAtPost}},
        {"the city, bum gone and guard dead",
         "2123\n-287\n5309\n-4421\n771\n-773\n2659\n-3571\n947\n6131\n-7832\nAK\nm9m\ndakcolbe\neKy\nsaP-CSPs\n",
         {isNot<bumThere>, isNot<sentForRations>, isNot<blockadeGuardAtPost>, keyHeld, passHeld}},
        {"Wasteland, lighter sought",
         "2613\n-287\n5331\n-4421\n733\n-1187\n2659\n-3571\n984\n6172\n-7877\nnone\nnone\nepoetsawn\nnone\nnohPe\n",
         {lighterSought, guyStillPatient, isNot<pastWasteland>, phoneHeld}},
        {"the second sewer, rubble in place",
         "2613\n-261\n5353\n-4370\n790\n-497\n2833\n-3478\n947\n6172\n-7727\nAK\nungaMm\nelbbursa\nnone\nnohPe\n",
         {pastWasteland, rubbleInPlace, forgivenAlive, grenadeHeld}},
        {"the subway, rubble blasted",
         "2403\n-274\n5342\n-4387\n790\n-911\n2833\n-3478\n947\n6131\n-7772\nAK\nungaMm\nyawbusb\nnone\nnohPe\n",
         {pastWasteland, rubbleBlasted, isNot<forgivenAlive>}},
        {"odd flags and a cheat",
         "7001906\n-287\n5309\n-4421\n733\n-1256\n2659\n-3509\n1206\n6090\n-7892\nAK\nnone\nllahsa\nnoitaRs\neKy\n",
         {isNot<alarmSounding>, sentForRations, isNot<pastWasteland>, isNot<recRoomGuardAtPost>,
          isNot<recRoomGuardKnockedOut>, isNot<rubbleInPlace>, isNot<rubbleBlasted>, rationsHeld}},
    };
    for (const ChapterSave& save : saves) {
        const GameState state = loaded(save.contents);
        // The index in the message counts from 1 through the chapter's list, as a function pointer
        // has no name to print.
        for (std::size_t i = 0; i < save.facts.size(); ++i)
            EXPECT_TRUE(save.facts[i](state)) << save.chapter << ": fact " << i + 1;
        // Saving again must restore each number exactly, which also holds the last entry's unusual
        // values to being kept and not tidied up on loading.
        EXPECT_EQ(writeSave(state), save.contents) << save.chapter;
    }
}

}  // namespace
}  // namespace vantrell::testing
