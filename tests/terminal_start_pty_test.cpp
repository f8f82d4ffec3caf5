// Starting on a terminal: the command line answered or refused, a slot loaded at start, and a
// save the file size limit refuses.
#include <gtest/gtest.h>

#include <fstream>
#include "core/game_state.h"
#include "save/save_file.h"
#include "shell/options.h"

#include "pty_game.h"

namespace vantrell::testing {
namespace {

// The command line, answered or refused before anything reaches the terminal.
struct CommandLine {
    const char* name;
    std::vector<std::string> arguments{};
    int status;
    std::string output;  // as the terminal shows it
    // Expected with bare line feeds, unlike output, which goes through onTerminal: the cases
    // launch with errorsApart.
    std::string errors;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages; without
// it a failure would print the struct's raw bytes.
void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.name; }

// A terminal's output processing sends a carriage return before each line feed, so "a\nb\n" is
// expected as "a\r\nb\r\n".
std::string onTerminal(std::string_view text) {
    std::string shown;
    for (char c : text) {
        if (c == '\n') shown += '\r';
        shown += c;
    }
    return shown;
}

std::string refused(std::string_view why) {
    return "vantrell: " + std::string(why) + "\nTry 'vantrell --help' for more information.\n";
}

// The parameterised cases register as Options/TerminalCommandLine, so the plain TESTs below can
// share the bare suite name without mixing fixtures, which GoogleTest rejects.
class TerminalCommandLine : public ::testing::TestWithParam<CommandLine> {};

// Output is compared whole, so a single stray escape sequence fails the case; a refusal must leave
// it empty and exit with 2.
TEST_P(TerminalCommandLine, AnswersOrRefusesWithTheTerminalAsFound) {
    PtyGame game(Launch{.arguments = GetParam().arguments, .errorsApart = true});
    expectExitAsFound(game, GetParam().status);
    EXPECT_EQ(game.output(), GetParam().output);
    EXPECT_EQ(game.errors(), GetParam().errors);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, TerminalCommandLine, ::testing::Values(
    CommandLine{"Help", {"--help"}, 0, onTerminal(helpText), ""},
    CommandLine{"H", {"-h"}, 0, onTerminal(helpText), ""},
    CommandLine{"Version", {"--version"}, 0, onTerminal(versionText), ""},
    CommandLine{"V", {"-V"}, 0, onTerminal(versionText), ""},
    CommandLine{"UnknownOption", {"--x"}, 2, "", refused("unrecognised option '--x'")},
    CommandLine{"StrayArgument", {"save1"}, 2, "", refused("unrecognised option 'save1'")},
    CommandLine{"BadSlot", {"--load=4"}, 2, "", refused("invalid slot '4' for '--load' (use 1, 2 or 3)")}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(TerminalCommandLine, ATranscriptThatCannotBeOpenedIsRefusedBeforeTheGameStarts) {
    TempDirectory directory;
    // Two ways to fail: a directory cannot be opened as a file to write, and a file cannot be
    // created under "no", which does not exist.
    for (const std::filesystem::path& path : {directory.path(), directory.path() / "no" / "game.txt"}) {
        SCOPED_TRACE(path);
        PtyGame game(Launch{.arguments = {"--transcript", path.string()}, .errorsApart = true});
        expectExitAsFound(game, 2);
        EXPECT_EQ(game.output(), "");
        const std::string errors = game.errors();
        // Only the start is fixed, since the reason after the colon differs between the two paths.
        EXPECT_TRUE(errors.starts_with("vantrell: cannot write the transcript '" + path.string() + "': "))
            << errors;
        // One line feed means one line: the hint about --help that refused() adds is not expected
        // here.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

// The first screen of a game loaded at start is in the game's colours, as after the menu.
TEST(TerminalGame, AGameLoadedAtStartIsInTheGamesColoursFromItsFirstScreen) {
    TempDirectory home;
    GameState saved;
    saved.location = "security";
    // The temporary stream is closed at the end of this statement, so the save is complete on disk
    // before the game starts.
    std::ofstream(home.path() / "vantrell.s1") << writeSave(saved);
    PtyGame game(Launch{.arguments = {"-l", "1", "--color=always"}}, false, home.path());
    ASSERT_TRUE(game.waitFor(commandPrompt));
    const std::string& out = game.output();
    const auto normal = out.find(normalColor);
    ASSERT_NE(normal, std::string::npos);
    EXPECT_LT(normal, out.find(clearScreen));
    EXPECT_LT(normal, out.find("security station"));
    // The search starts one past the colour's own sequence, so the next escape found must be the
    // clear itself: the screen is cleared in the normal colour.
    EXPECT_EQ(out.find("\x1b[", normal + 1), out.find(clearScreen)) << "another colour before the prompt";
}

struct StartSlot {
    const char* name;
    // With no value the file is not written at all, which is what makes the slot empty.
    std::optional<std::string> contents;  // of slot 2
    // A view, so it must point at text that outlives the case, as the literals below do. It also
    // picks the branch taken in the test.
    std::string_view shown;
};

void PrintTo(const StartSlot& c, std::ostream* os) { *os << c.name; }

std::string savedAtTheGate() {
    GameState state;
    newGame(state);
    // Set after newGame, so that the new game's own starting values cannot replace it.
    state.location = "wasteintroa";
    return writeSave(state);
}

class TerminalLoad : public ::testing::TestWithParam<StartSlot> {};

TEST_P(TerminalLoad, StartsInTheSlotOrSaysWhyNotAndShowsTheMenu) {
    TempDirectory home;
    // Slot 1 is good in every case, so the empty and damaged cases fail if the wrong slot is
    // loaded.
    std::ofstream(home.path() / "vantrell.s1") << savedAtTheGate();
    if (GetParam().contents) std::ofstream(home.path() / "vantrell.s2") << *GetParam().contents;
    PtyGame game(Launch{.arguments = {"--load=2"}}, false, home.path());
    ASSERT_TRUE(game.waitFor(GetParam().shown));
    // A failed load pauses for a key before the menu, while a good one goes straight to the
    // command prompt. A new failure message must be matched here, or its case will wait for a
    // prompt.
    if (GetParam().shown == "Slot 2 is empty." || GetParam().shown.starts_with("Invalid")) {
        ASSERT_TRUE(game.waitFor(pausePrompt));
        EXPECT_EQ(game.output().find(commandPrompt), std::string::npos);
        game.press(" ");
    } else {
        ASSERT_TRUE(game.waitFor(commandPrompt));
        EXPECT_EQ(game.output().find(menuEnd), std::string::npos) << "the menu came first";
        game.send("quit\r");
    }
    play(game, {{menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots, TerminalLoad, ::testing::Values(
    StartSlot{"Full", savedAtTheGate(), "You are just inside the town's gate"},
    StartSlot{"Empty", std::nullopt, "Slot 2 is empty."},
    StartSlot{"Damaged", std::string("7\n\x01garbage\n"), "Invalid Location/Save game, quit to menu."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Past the file size limit a save fails as any failed write does, and leaves nothing.
TEST(TerminalGame, ASaveBeyondTheFileSizeLimitIsReportedAndLeavesNoFile) {
    TempDirectory home;
    // With a limit of 0 the first byte of a save is already too many, while the terminal, not
    // being a regular file, still takes output.
    PtyGame game(Launch{.fileSizeLimit = 0}, false, home.path());
    play(game, toFirstCommand);
    play(game, {{commandPrompt, "save\r", Step::line}, {"4. Cancel", "1"}});
    ASSERT_TRUE(game.waitFor("The game could not be saved. Slot 1 is unchanged."));
    play(game, {{commandPrompt, "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    // The whole directory must be empty, so a temporary file left behind fails the test as well as
    // a partial slot.
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

// A transcript on a slot's file would lose all it holds at the first save into that slot, and
// the save with it: refused as one that cannot be written, by any name, and no slot made.
TEST(TerminalCommandLine, ATranscriptThatIsASlotFileIsRefused) {
    TempDirectory home;
    const std::string saved = savedAtTheGate();
    std::ofstream(home.path() / "vantrell.s1") << saved;
    std::filesystem::create_symlink("vantrell.s1", home.path() / "link.txt");
    std::filesystem::create_hard_link(home.path() / "vantrell.s1", home.path() / "same.txt");
    // The symbolic link leads to slot 1 and the hard link is the same file under an unrelated
    // name, so comparing names is not enough. Slots 2 and 3 do not exist yet, so comparing files
    // is not enough either.
    const std::vector<std::string> names{"vantrell.s1", "./link.txt", "same.txt", "vantrell.s2",
                                         (home.path() / "vantrell.s3").string()};
    for (const std::string& path : names) {
        SCOPED_TRACE(path);
        PtyGame game(Launch{.arguments = {"-t", path}, .errorsApart = true}, false, home.path());
        ASSERT_EQ(game.waitForExit(), 2) << "the game went on";
        EXPECT_EQ(game.output(), "");
        // The message repeats the path as typed, such as './link.txt', not the slot it leads to.
        EXPECT_EQ(game.errors(), "vantrell: cannot write the transcript '" + path + "': it is a save slot\n");
    }
    // Opening the transcript for writing before refusing it could have emptied slot 1 or created
    // slots 2 and 3, so the files are checked after all five runs.
    EXPECT_EQ(contentsOf(home.path() / "vantrell.s1"), saved);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "vantrell.s2"));
    EXPECT_FALSE(std::filesystem::exists(home.path() / "vantrell.s3"));
}

}  // namespace
}  // namespace vantrell::testing
