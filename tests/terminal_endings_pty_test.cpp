// Every way the program ends on a terminal, by key or by signal, under a shell or not: the
// terminal as found, the true status, and the transcript as the screen showed it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include "terminal/codes.h"

#include "pty_game.h"

namespace vantrell::testing {
namespace {

struct Ending {
    const char* name;
    std::vector<Step> steps;  // the last one ends the program
    int status;
};

void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

class TerminalEndings : public ::testing::TestWithParam<Ending> {};

TEST_P(TerminalEndings, EndTheProgramAtOnceWithTheTerminalAsFound) {
    PtyGame game;
    play(game, GetParam().steps);
    expectExitAsFound(game, GetParam().status);
    EXPECT_EQ(game.output().find("Invalid Command."), std::string::npos);
    // Ended by a signal, the game was ended by the key typed last.
    const bool bySignal = GetParam().status >= 1000;
    expectLeftForTheShell(game.output(), bySignal ? GetParam().steps.back().input.back() : 0);
}


// Under AddressSanitizer the game's handler passes a fault on to the sanitizer's, which
// reports it and exits with a status of its own.
bool sanitizerTakes(int signal) {
    return sanitized && (signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE);
}

class TerminalSignals : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (sanitizerTakes(GetParam())) GTEST_SKIP() << "AddressSanitizer reports this signal itself";
    }
};

// Whoever started the game sees it end by the signal itself, and the shell's prompt comes on a
// line of its own in the shell's colours.
TEST_P(TerminalSignals, RestoreTheTerminalAndEndTheGameByTheSameSignal) {
    const int signal = GetParam();
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.press("");  // only to wait for key mode, the one the game must undo
    game.signal(signal);
    expectExitAsFound(game, 1000 + signal);
    expectLeftForTheShell(game.output());
}

// Where a line editor may hold the terminal in modes of its own, and a line is open.
TEST_P(TerminalSignals, RestoreTheTerminalAtAWordPromptToo) {
    const int signal = GetParam();
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.send("loc");
    ASSERT_TRUE(game.waitFor("loc"));
    game.signal(signal);
    expectExitAsFound(game, 1000 + signal);
    expectLeftForTheShell(game.output());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Endings, TerminalEndings, ::testing::Values(
    Ending{"CtrlDAtTheCommandPrompt",
           {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}, {"Command: ", "\x04", Step::line}}, 0},
    Ending{"CtrlDOnALineEmptiedWithCtrlU",
           {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}, {"Command: ", "loc\x15\x04", Step::line}}, 0},
    Ending{"CtrlDAtTheMenu", {{menuEnd, "\x04"}}, 0},
    Ending{"CtrlDAtAPause", {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, "\x04"}}, 0},
    Ending{"CtrlCAtTheMenu", {{menuEnd, "\x03"}}, 1000 + SIGINT},
    Ending{"CtrlBackslashAtTheMenu", {{menuEnd, "\x1c"}}, 1000 + SIGQUIT},
    Ending{"CtrlCAtTheCommandPrompt",
           {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}, {"Command: ", "loc\x03", Step::line}},
           1000 + SIGINT},
    Ending{"QuitFromTheMenu", {{menuEnd, "5"}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignals, ::testing::Values(
    SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2,
    SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO, SIGSYS, SIGPWR, SIGRTMIN),
    [](const auto& info) { return std::string(sigabbrev_np(info.param) ? sigabbrev_np(info.param) : "RT"); });
// clang-format on

// The game's own process, when it runs under a shell: the shell's one child.
pid_t onlyChildOf(pid_t parent) {
    const auto deadline = SteadyClock::now() + patience;
    while (SteadyClock::now() < deadline) {
        std::ifstream children("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                               "/children");
        pid_t child = 0;
        if (children >> child) return child;
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

class SignalsUnderDash : public TerminalSignals {};

// dash, as `sh -c`, mends nothing of the terminal after its child dies, and tells its status.
TEST_P(SignalsUnderDash, LeaveTheTerminalAsFoundAndTheTrueStatus) {
    const int signal = GetParam();
    PtyGame game(Launch{.throughShell = true});
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    const pid_t child = onlyChildOf(game.pid());
    ASSERT_GT(child, 0);
    kill(child, signal);
    // dash may say how the game ended in between.
    const auto ending = game.until(join({"[status ", std::to_string(128 + signal), "]"}));
    ASSERT_TRUE(ending) << ::testing::PrintToString(game.outputSinceWait());
    EXPECT_TRUE(ending->starts_with(join({"\r\n", colourReset}))) << ::testing::PrintToString(*ending);
    expectExitAsFound(game, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Signals, SignalsUnderDash, ::testing::Values(SIGTERM, SIGHUP, SIGUSR1, SIGABRT, SIGSEGV, SIGPIPE),
    [](const auto& info) { return std::string(sigabbrev_np(info.param)); });
// clang-format on

TEST(TerminalGame, CtrlCUnderDashLeavesTheTerminalAsFound) {
    PtyGame game(Launch{.throughShell = true});
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.send("loc\x03");
    EXPECT_TRUE(game.waitForExit());
    EXPECT_TRUE(sameModes(game.modes(), game.found())) << "terminal modes not restored";
    expectLeftForTheShell(game.output(), '\x03');
}

// Escape sequences out, each clear a form feed, line ends as written; what the player typed is
// left where the terminal echoed it.
std::string plainScreen(std::string_view screen) {
    std::string plain;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        if (screen.substr(i).starts_with(clearSequenceShown)) {
            plain += '\f';
            i += clearSequenceShown.size() - 1;
        } else if (screen[i] == '\x1b') {
            const KeyScan scan = scanKey(screen.substr(i), true);
            i += scan.length - 1;
        } else if (screen[i] != '\r') {
            plain += screen[i];
        }
    }
    return plain;
}

TEST(TerminalGame, TheTranscriptHoldsWhatTheScreenShowedWhenASignalEndsTheGame) {
    TempDirectory directory;
    const std::filesystem::path path = directory.path() / "game.txt";
    std::ofstream(path) << "an earlier game\n";
    PtyGame game(Launch{.arguments = {"-t", path.string()}});
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    EXPECT_NE(answer(game, "examine door\r").find("Object: "), std::string::npos);
    ASSERT_TRUE(game.waitUntilIdle());
    game.signal(SIGTERM);
    expectExitAsFound(game, 1000 + SIGTERM);

    std::ifstream in(path, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(written.starts_with("an earlier game\n")) << "not added to the end";
    const std::string transcript = written.substr(std::string_view("an earlier game\n").size());
    // Word for word what piped play writes, with the keys pressed after their prompts; its
    // input ends where the signal came.
    const PipedRun piped = runPiped("1\nr\n \nlocation\nexamine door\n");
    std::string expected = piped.output;
    const std::pair<std::string, std::string> keysAfterPrompts[] = {
        {"5. Quit\n", "5. Quit 1\n"},
        {"Run or Stay?\n", "Run or Stay? r\n"},
        {"Press any key to continue . . .\n", "Press any key to continue . . . \u2423\n"}};
    for (const auto& [prompt, withKey] : keysAfterPrompts) {
        const std::size_t at = expected.find(prompt);
        ASSERT_NE(at, std::string::npos) << prompt;
        expected.replace(at, prompt.size(), withKey);
    }
    EXPECT_EQ(transcript + "\n", expected);
    // And line by line what the terminal showed, but for the words a pipe echoes after
    // their prompts where the player typed them on one line.
    const std::string screen = plainScreen(game.output());
    std::size_t at = 0;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        if (line == "Command: examine") line = "Command: examine door";
        if (line == "Object: door") continue;
        for (const auto& [prompt, withKey] : keysAfterPrompts)
            if ((line + "\n").ends_with(withKey)) line.resize(line.size() - (withKey.size() - prompt.size()));
        const std::size_t found = screen.find(line, at);
        ASSERT_NE(found, std::string::npos)
            << "not on the screen in order: " << ::testing::PrintToString(line);
        at = found + line.size();
    }
    EXPECT_TRUE(transcript.ends_with("Command: ")) << "the last prompt was not written out";
}

}  // namespace
}  // namespace vantrell::testing
