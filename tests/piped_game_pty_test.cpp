// The game with a script on its input and its output on a pipe: transcripts, the end of the
// script, pipes that fail or block, and input too long to hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "pty_game.h"

namespace vantrell::testing {
namespace {

TEST(PipedGame, PlaysAScriptAndWritesATranscript) {
    // Keys and words in one stream: menu, choice, the pause, two commands, menu.
    const PipedRun run = runPiped("1\nr\n \nlocation\nquit\n5\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "escape sequence in a transcript";
    EXPECT_NE(run.output.find("Run or Stay?\n\f"), std::string::npos);
    EXPECT_NE(run.output.find(std::string(pausePrompt) + "\n\f"), std::string::npos);
    EXPECT_NE(run.output.find("Command: location\n"), std::string::npos);
    EXPECT_NE(run.output.find("Command: quit\n"), std::string::npos);
    EXPECT_EQ(count(run.output, menuEnd), 2u);
    EXPECT_NE(run.output.find(block), std::string::npos);
    ASSERT_FALSE(run.output.empty());
    EXPECT_EQ(run.output.front(), '\f');
    EXPECT_EQ(run.output.back(), '\f') << "quit clears the screen";
}

TEST(PipedGame, EndOfTheScriptEndsTheProgramAtTheNextPrompt) {
    const PipedRun atPrompt = runPiped("1\nr\n \n\n\n");
    EXPECT_EQ(atPrompt.status, 0);
    EXPECT_TRUE(atPrompt.output.ends_with("Command: \n"));
    EXPECT_EQ(count(atPrompt.output, "Invalid Command."), 0u);

    const PipedRun atKey = runPiped("1\n");
    EXPECT_EQ(atKey.status, 0);
    EXPECT_TRUE(atKey.output.ends_with("Run or Stay?\n"));
}

// The one story action that ends the program does so with status 1, through main() as a
// script sees it, and after its own pause.
TEST(PipedGame, TheStoryEndingTheProgramExitsWithStatusOne) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "transcripts" / "hard_way.in");
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(script.empty());
    const PipedRun run = runPiped(script);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(run.output.ends_with(join({"he turns off his computer.\n", pausePrompt, "\n\f"})))
        << ::testing::PrintToString(run.output.substr(run.output.size() - std::min<std::size_t>(run.output.size(), 120)));
}

std::string toFirstCommandPiped(std::string_view commands) {
    return join({"1\nr\n \n", commands, "quit\n5\n"});
}

// Many times the pipes' capacity each way, so that both reads and writes find them not ready.
TEST(PipedGame, PlaysAWholeScriptOnNonBlockingPipes) {
    const PipedRun run = runPiped(toFirstCommandPiped(times(2000, "location\n")), {.nonBlocking = true});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(count(run.output, described), 1u + 2000u);  // the first as the game begins
    EXPECT_EQ(count(run.output, menuEnd), 2u);
    EXPECT_EQ(run.errors, "");
}

// An output that fails is never taken for one that was shown.
TEST(PipedGame, AFailedOutputEndsWithStatusOneAndOneLineOnStandardError) {
    for (const Piping& piping : {Piping{.outputFile = "/dev/full"}, Piping{.closed = 1}}) {
        SCOPED_TRACE(piping.closed == 1 ? "closed" : piping.outputFile);
        const PipedRun run = runPiped("1\nr\n \nquit\n5\n", piping);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.errors.starts_with("vantrell: ")) << run.errors;
        EXPECT_EQ(count(run.errors, "\n"), 1u) << run.errors;
        EXPECT_TRUE(run.errors.ends_with("\n")) << run.errors;
    }
}

// A reader that goes away still ends the game as it always has.
TEST(PipedGame, AnOutputClosedByItsReaderEndsTheGameBySigpipe) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    // The reader is gone before the game starts: its first write must end it, however soon
    // it comes (the menu's keys, all ignored, write nothing after it).
    close(out[0]);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/zero", O_RDONLY);  // endless keys at the menu
        dup2(in, 0);
        dup2(out[1], 1);
        close(out[1]);
        execGame();
    }
    close(out[1]);
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    EXPECT_EQ(shellStatus(raw), 1000 + SIGPIPE);
}

class BoundedInput : public ::testing::TestWithParam<Flood> {};

// No input, however long, costs the game more than a few megabytes.
TEST_P(BoundedInput, KeepsMemoryWithinAFewMegabytes) {
    const PipedRun run = runPiped("", {.flood = &GetParam()});
    EXPECT_EQ(run.status, 0) << run.errors;
    // Forty megabytes came in; the sanitizers' own memory comes on top of the game's.
    ASSERT_GT(run.peakKib, 0) << "the flood never read whole";
    EXPECT_LT(run.peakKib, (sanitized ? 32 : 8) * 1024) << "kB at the peak";
    EXPECT_EQ(count(run.output, menuEnd), 2u) << "a word of the flood was taken for a command";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Floods, BoundedInput, ::testing::Values(
    Flood{"LineEndsAtAPrompt", "1\nr\n \n", '\n', 40 << 20, "location\n"},
    Flood{"BlanksAtAPrompt", "1\nr\n \n", ' ', 40 << 20, "\nlocation\n"},
    Flood{"LineEndsAtTheMenu", "", '\n', 40 << 20, "1\nr\n \nlocation\n"},
    Flood{"AnEndlessWord", "1\nr\n \n", 'x', 40 << 20, "\nlocation\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PipedGame, CutsAnEndlessWordAndDropsTheRestOfIt) {
    const PipedRun run = runPiped(toFirstCommandPiped(std::string(200000, 'x') + " location\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find(join({"Command: ", std::string(64 * 1024, 'x'), "\n"})), std::string::npos);
    EXPECT_EQ(count(run.output, "Invalid Command."), 1u) << "the rest of the word taken as another";
    EXPECT_EQ(count(run.output, described), 2u);
}

class StalledOutput : public ::testing::TestWithParam<int> {};

// A reader that stops reading holds up a write for good; the signals that end the game still
// end it then, at once and as themselves.
TEST_P(StalledOutput, EndsTheGameByASignalAtOnce) {
    TempDirectory directory;
    const std::filesystem::path script = directory.path() / "script";
    std::ofstream(script) << toFirstCommandPiped(times(20000, "location\n"));
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(script.c_str(), O_RDONLY);
        dup2(in, 0);
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execGame();
    }
    close(out[1]);
    std::this_thread::sleep_for(500ms);  // long past a pipe's worth of output
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, WNOHANG), 0) << "the game ended with its output unread";
    const auto sent = SteadyClock::now();
    kill(pid, GetParam());
    while (waitpid(pid, &raw, WNOHANG) == 0 && SteadyClock::now() - sent < 3s) std::this_thread::sleep_for(10ms);
    const bool ended = waitpid(pid, &raw, WNOHANG) != 0;
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
    }
    close(out[0]);
    EXPECT_TRUE(ended) << "still running 3 s after the signal";
    if (ended) {
        EXPECT_EQ(shellStatus(raw), 1000 + GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, StalledOutput, ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A standard descriptor found closed is never taken by the transcript: closed input reads as
// empty, and an output closed ends the game before it starts.
TEST(PipedGame, AClosedStandardDescriptorIsNeverTakenByTheTranscript) {
    for (int fd : {0, 1, 2}) {
        SCOPED_TRACE(fd);
        TempDirectory directory;
        const std::filesystem::path transcript = directory.path() / "t.txt";
        const PipedRun run = runPiped("1\nr\n \nlocation\nquit\n5\n",
                                      {.closed = fd, .launch = {.arguments = {"-t", transcript.string()}}});
        const std::string written = contentsOf(transcript);
        if (fd == 0) {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(count(run.output, menuEnd), 1u);
            EXPECT_TRUE(written == run.output) << "the transcript is not what was shown";
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(written.size(), 0u) << "the screen went into the transcript";
            EXPECT_EQ(run.output.size(), 0u);
        }
        if (fd == 1) {
            EXPECT_EQ(run.errors, "vantrell: could not write the game's output: Bad file descriptor\n");
        }
    }
}

}  // namespace
}  // namespace vantrell::testing
