// The terminal console in this process, on a pseudo-terminal and on a pipe: how it keeps typed
// words apart from key presses, and what it knows of the line being written.
#include "terminal/terminal_console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "core/game_end.h"

namespace vantrell {
namespace {

using namespace std::chrono_literals;

// A read that never comes back fails the test instead of blocking it.
class TerminalConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { alarm(10); }
    void TearDown() override { alarm(0); }

    static void send(int fd, std::string_view bytes) {
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    static std::string readAll(int fd) {
        std::string all(4096, '\0');
        const ssize_t n = pread(fd, all.data(), all.size(), 0);
        all.resize(n > 0 ? std::size_t(n) : 0);
        return all;
    }
};

class OnATerminal : public TerminalConsoleTest {
protected:
    void SetUp() override {
        TerminalConsoleTest::SetUp();
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    }
    void TearDown() override {
        close(master);
        close(slave);
        TerminalConsoleTest::TearDown();
    }
    std::string screen() {
        std::string all(4096, '\0');
        const ssize_t n = read(master, all.data(), all.size());
        all.resize(n > 0 ? std::size_t(n) : 0);
        return all;
    }
    // All the terminal has shown: its echo and the game's output come in reads of their own.
    std::string everythingShown() {
        std::string shown;
        for (pollfd ready{.fd = master, .events = POLLIN, .revents = 0}; poll(&ready, 1, 100) > 0;)
            shown += screen();
        return shown;
    }
    // The window's size, as the terminal tells it to the game.
    void resizeWindow(unsigned short rows, unsigned short columns) {
        const winsize size{.ws_row = rows, .ws_col = columns, .ws_xpixel = 0, .ws_ypixel = 0};
        ASSERT_EQ(ioctl(slave, TIOCSWINSZ, &size), 0);
    }
    int master = -1;
    int slave = -1;
};

struct ColorCase {
    const char* name;
    TerminalOptions::Colors colors;
    bool onTerminal;
    std::string_view expected;  // for a heading, a clear and a line in normal colour, then the end
};

void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class Colors : public OnATerminal, public ::testing::WithParamInterface<ColorCase> {};

// Colours come and go by the policy alone; the clear goes by where the output goes.
TEST_P(Colors, AreWrittenByThePolicyAndClearsByTheOutput) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int output = GetParam().onTerminal ? slave : pipeEnds[1];
    {
        TerminalConsole console(slave, output, {.colors = GetParam().colors});
        console.setColor(color::heading);
        console.clearScreen();
        console.setColor(color::normal);
        console.writeLine("x");
    }
    close(pipeEnds[1]);
    std::string written = GetParam().onTerminal ? screen() : std::string(64, '\0');
    if (!GetParam().onTerminal) written.resize(std::size_t(read(pipeEnds[0], written.data(), written.size())));
    close(pipeEnds[0]);
    EXPECT_EQ(written, GetParam().expected);
}

// The first colour is sent whatever it is, as nothing says what the terminal shows.
TEST(TerminalConsoleColors, TheFirstColourIsSentEvenIfItIsTheOneTheConsoleStartsIn) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    {
        TerminalConsole console(pipeEnds[0], pipeEnds[1], {.colors = TerminalOptions::Colors::always});
        console.setColor(color::highlight);
        console.writeLine("x");
    }
    close(pipeEnds[1]);
    std::string written(64, '\0');
    written.resize(std::size_t(read(pipeEnds[0], written.data(), written.size())));
    close(pipeEnds[0]);
    EXPECT_EQ(written, "\x1b[37;40mx\n\x1b[0m");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Policies, Colors, ::testing::Values(
    ColorCase{"AutoOnATerminal", TerminalOptions::Colors::whenTerminal, true, "\x1b[37;44m\x1b[2J\x1b[H\x1b[34;40mx\r\n\x1b[0m"},
    ColorCase{"AutoOnAPipe", TerminalOptions::Colors::whenTerminal, false, "\fx\n"},
    ColorCase{"NeverOnATerminal", TerminalOptions::Colors::never, true, "\x1b[2J\x1b[Hx\r\n"},
    ColorCase{"AlwaysOnAPipe", TerminalOptions::Colors::always, false, "\x1b[37;44m\f\x1b[34;40mx\n\x1b[0m"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// What piped play would have written, kept up to where the game waits for the player.
TEST_F(OnATerminal, TheTranscriptIsThePlainFormAndIsWrittenWhereTheGameWaits) {
    const int transcript = memfd_create("transcript", 0);
    send(transcript, "an earlier game\n");
    {
        TerminalConsole console(slave, slave, {.transcript = transcript});
        std::string word;
        console.setColor(color::heading);
        console.writeLine("Save Game");
        console.setColor(color::normal);
        console.writeText("Command: ");
        send(master, "examine door\n");
        console.readWord(word);
        EXPECT_EQ(readAll(transcript), "an earlier game\nSave Game\nCommand: ");
        console.clearScreen();
        console.writeText("Object: ");
        console.readWord(word);
        console.writeText("Last");
        send(master, "q");
        EXPECT_EQ(console.readKey(), "q");
        EXPECT_EQ(readAll(transcript), "an earlier game\nSave Game\nCommand: examine\n\fObject: door\nLast");
        console.writeLine(" end");
    }
    // The key after its prompt, as a word is.
    EXPECT_EQ(readAll(transcript), "an earlier game\nSave Game\nCommand: examine\n\fObject: door\nLast q end\n");
    close(transcript);
}

TEST_F(OnATerminal, MeasuresTheTerminalButNoPipe) {
    resizeWindow(20, 60);
    EXPECT_EQ(TerminalConsole(slave, slave).screenSize(), (ScreenSize{.columns = 60, .rows = 20}));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_EQ(TerminalConsole(slave, pipeEnds[1]).screenSize(), std::nullopt);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

TEST_F(OnATerminal, WordsTypedAheadWaitAcrossKeyPresses) {
    TerminalConsole console(slave, slave);
    std::string word;
    send(master, "save forward\n");
    console.readWord(word);
    EXPECT_EQ(word, "save");
    send(master, "1\x1b[A");
    EXPECT_EQ(console.readKey(), "1");
    EXPECT_EQ(console.readKey(), "");
    console.readWord(word);  // already typed: does not wait
    EXPECT_EQ(word, "forward");
}

// A drop of type-ahead drops what was read with the last key too: here the byte that broke
// off a cut character.
TEST_F(OnATerminal, ADropOfTypeAheadDropsTheBytesReadWithTheLastKey) {
    TerminalConsole console(slave, slave);
    send(master, "\xc3r");
    EXPECT_EQ(console.readKey(), "\xc3");
    console.dropTypeAhead();
    send(master, "x");
    EXPECT_EQ(console.readKey(), "x");
}

// The screen's bytes as lines: the clears taken out, the terminal's CR LF as a line end.
std::vector<std::string> shownLines(std::string bytes) {
    for (std::size_t at; (at = bytes.find("\x1b[2J\x1b[H")) != std::string::npos;) bytes.erase(at, 7);
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(bytes.substr(from, at - from));
    lines.push_back(bytes.substr(from));
    return lines;
}

TEST_F(OnATerminal, ANarrowWindowGetsItsLinesBrokenBetweenWords) {
    resizeWindow(25, 30);
    {
        TerminalConsole console(slave, slave, {.colors = TerminalOptions::Colors::never});
        console.clearScreen();
        console.writeLine("   You are in a security station. The chairs stand empty and nobody is on");
        console.writeText("Command: ");
        console.finish();
    }
    EXPECT_EQ(shownLines(screen()), (std::vector<std::string>{"   You are in a security", "station. The chairs stand",
                                                              "empty and nobody is on", "Command: ", ""}));
}

// The line end the terminal echoed took the cursor to the left edge.
TEST_F(OnATerminal, AfterATypedWordLinesAreBrokenFromTheLeftEdge) {
    resizeWindow(25, 30);
    {
        TerminalConsole console(slave, slave, {.colors = TerminalOptions::Colors::never});
        console.clearScreen();
        console.writeText("Command: ");
        // Typed once the prompt is out, for the terminal to echo after it.
        std::thread typing([&] {
            std::this_thread::sleep_for(50ms);
            send(master, "forward\n");
        });
        std::string word;
        console.readWord(word);
        typing.join();
        console.writeLine("   You are in a security station.");
        console.finish();
    }
    EXPECT_EQ(shownLines(everythingShown()),
              (std::vector<std::string>{"Command: forward", "   You are in a security", "station.", ""}));
}

TEST_F(OnATerminal, AWordTypedAtAKeyPromptCountsByItsFirstLetterOnly) {
    TerminalConsole console(slave, slave);
    // Digits are the fights' keys, pressed in a row.
    send(master, "11\n");
    EXPECT_EQ(console.readKey(), "1");
    EXPECT_EQ(console.readKey(), "1");
    EXPECT_EQ(console.readKey(), "\n");
    send(master, "left\n ");
    EXPECT_EQ(console.readKey(), "l");
    EXPECT_EQ(console.readKey(), " ") << "the rest of the typed line was taken as keys";
    // Letters that end without a line end were key presses after all.
    send(master, "rx ");
    EXPECT_EQ(console.readKey(), "r");
    EXPECT_EQ(console.readKey(), "x");
    EXPECT_EQ(console.readKey(), " ");
}

TEST_F(OnATerminal, TheTranscriptShowsEachKeyAfterItsPrompt) {
    const int transcript = memfd_create("transcript", 0);
    {
        TerminalConsole console(slave, slave, {.transcript = transcript});
        console.writeLine("Run or Stay?");
        send(master, "s");
        console.readKey();
        console.writeLine("Press any key to continue . . .");
        send(master, " ");
        console.readKey();
        console.clearScreen();
    }
    EXPECT_EQ(readAll(transcript), "Run or Stay? s\nPress any key to continue . . . \u2423\n\f");
    close(transcript);
}

// A stop and resume, or a new window size, while the game waits: the screen comes again.
TEST_F(OnATerminal, AResizeDrawsTheScreenAgainFittedToTheWindow) {
    TerminalConsole console(slave, slave, {.colors = TerminalOptions::Colors::never});
    console.clearScreen();
    console.writeLine("Health: 100");
    console.writeText("Command: ");
    const pthread_t waiting = pthread_self();
    std::thread resize([&] {
        std::this_thread::sleep_for(50ms);
        send(master, "forward\n");
        std::this_thread::sleep_for(50ms);
        const winsize size{.ws_row = 25, .ws_col = 20, .ws_xpixel = 0, .ws_ypixel = 0};
        ioctl(master, TIOCSWINSZ, &size);
        pthread_kill(waiting, SIGWINCH);
        std::this_thread::sleep_for(50ms);
        send(master, "s");
    });
    std::string word;
    console.readWord(word);
    console.writeLine("A line of words that is longer than the new width");
    console.writeLine("Run or Stay?");
    EXPECT_EQ(console.readKey(), "s");
    resize.join();
    const std::string shown = everythingShown();
    const std::size_t again = shown.rfind("\x1b[2J\x1b[H");
    ASSERT_NE(again, std::string::npos);
    ASSERT_GT(again, 0u) << "drawn only once";
    EXPECT_EQ(shownLines(shown.substr(again)),
              (std::vector<std::string>{"Health: 100", "Command: forward", "A line of words that", "is longer than the",
                                        "new width", "Run or Stay?", ""}));
}

TEST_F(OnATerminal, KnowsTheUnfinishedLineAndItsColours) {
    TerminalConsole console(slave, slave);
    using Span = TerminalConsole::Span;
    console.setColor(color::heading);
    console.writeText("Save ");
    console.setColor(color::normal);
    console.writeText("Command");
    console.writeText(": ");
    EXPECT_EQ(console.openLine(),
              (std::vector<Span>{{color::heading, "Save "}, {color::normal, "Command: "}}));
    console.writeLine();
    EXPECT_TRUE(console.openLine().empty());
    console.writeText("Object: ");
    console.clearScreen();
    EXPECT_TRUE(console.openLine().empty());
}

TEST_F(TerminalConsoleTest, FromAPipeWordsAndKeysShareOneStream) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    {
        TerminalConsole console(in[0], out[1]);
        std::string word;
        send(in[1], "1\n\nr\r\nexam");
        // The rest of the word comes later: a pipe may cut a word in two.
        std::thread later([&] {
            std::this_thread::sleep_for(50ms);
            send(in[1], "ine door\n");
            close(in[1]);
        });
        EXPECT_EQ(console.readKey(), "1");
        EXPECT_EQ(console.readKey(), "r");
        console.writeText("Command: ");
        console.readWord(word);
        EXPECT_EQ(word, "examine");
        console.setColor(color::heading);
        console.clearScreen();
        console.writeText("Object: ");
        console.readWord(word);
        EXPECT_EQ(word, "door");
        later.join();
        EXPECT_THROW(console.readWord(word), ProgramExit);
    }
    close(out[1]);
    std::string written(256, '\0');
    written.resize(std::size_t(read(out[0], written.data(), written.size())));
    EXPECT_EQ(written, "Command: examine\n\fObject: door\n");
    close(in[0]);
    close(out[0]);
}

// A file of answers may hold blank lines; they answer no prompt.
TEST_F(TerminalConsoleTest, FromAPipeABlankLineIsNoAnswer) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    send(in[1], "talk\n\n  \nthe man\n");
    close(in[1]);
    {
        TerminalConsole console(in[0], out[1]);
        std::string word;
        console.readWord(word);
        EXPECT_EQ(console.readAnswer(), "the man");
    }
    for (int fd : {in[0], out[0], out[1]}) close(fd);
}

// The output on a socket that keeps every write a message of its own, so that each write can
// be told apart; the input on a pipe this test feeds.
class CountingWrites : public TerminalConsoleTest {
protected:
    void SetUp() override {
        TerminalConsoleTest::SetUp();
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, out), 0);
    }
    void TearDown() override {
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0) close(fd);
        TerminalConsoleTest::TearDown();
    }
    // Every write made so far, in order.
    std::vector<std::string> writes() {
        std::vector<std::string> all;
        for (;;) {
            std::string message(64 * 1024, '\0');
            const ssize_t n = recv(out[0], message.data(), message.size(), MSG_DONTWAIT);
            if (n < 0) return all;
            message.resize(std::size_t(n));
            all.push_back(message);
        }
    }
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
};

TEST_F(CountingWrites, OutputWaitsUntilTheGameMustWaitForInput) {
    TerminalConsole console(in[0], out[1]);
    std::string word;
    console.writeLine("first screen");
    console.clearScreen();
    console.writeText("Command: ");
    EXPECT_TRUE(writes().empty());
    send(in[1], "look north\n1");
    console.readWord(word);
    EXPECT_EQ(writes(), (std::vector<std::string>{"first screen\n\fCommand: "}));
    // Typed ahead: nothing is written while the game need not wait.
    console.writeText("Command: ");
    console.readWord(word);
    EXPECT_EQ(word, "north");
    pauseAndClear(console);
    console.writeLine("last line");
    EXPECT_TRUE(writes().empty());
    close(in[1]);
    in[1] = -1;
    EXPECT_THROW(console.readKey(), ProgramExit);
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            "look\nCommand: north\nPress any key to continue . . .\n\flast line\n"}));
}

TEST_F(CountingWrites, WhatIsLeftIsWrittenOnTheWayOut) {
    {
        TerminalConsole console(in[0], out[1]);
        console.writeText("GAME OVER");
    }
    // With the line end that leaves the shell's prompt a line of its own.
    EXPECT_EQ(writes(), (std::vector<std::string>{"GAME OVER\n"}));
}

TEST_F(CountingWrites, ALongScriptIsAnsweredInLargeWrites) {
    TerminalConsole console(in[0], out[1]);
    const std::string line(79, 'x');
    const int lines = 2000;
    for (int i = 0; i < lines; ++i) console.writeLine(line);
    console.clearScreen();
    // Each write as full as whole lines make it; the rest waits for the next one.
    const std::vector<std::string> written = writes();
    EXPECT_EQ(written.size(), lines * (line.size() + 1) / OutputBuffer::capacity);
    for (const std::string& w : written) {
        EXPECT_LE(w.size(), OutputBuffer::capacity);
        EXPECT_GT(w.size(), OutputBuffer::capacity - line.size() - 1);
    }
}

// A signal that ends the game comes only once what was written before it is out.
std::atomic<ssize_t> bytesOutAtSignal{-1};
int signalSocket = -1;
void noteBytesOut(int) {
    char peek[256];
    bytesOutAtSignal = recv(signalSocket, peek, sizeof peek, MSG_DONTWAIT | MSG_PEEK);
}

TEST_F(CountingWrites, ASignalWaitsForTheOutputBeforeIt) {
    struct sigaction noting {}, before {};
    noting.sa_handler = noteBytesOut;
    sigaction(SIGTERM, &noting, &before);
    signalSocket = out[0];
    bytesOutAtSignal = -1;
    {
        TerminalConsole console(in[0], out[1]);
        console.writeLine("The guard fires.");
        raise(SIGTERM);
        EXPECT_EQ(bytesOutAtSignal, -1);
        send(in[1], "x");
        EXPECT_EQ(console.readKey(), "x");
        EXPECT_EQ(bytesOutAtSignal, ssize_t(std::string_view("The guard fires.\n").size()));
    }
    sigaction(SIGTERM, &before, nullptr);
}

// A typed word reaches the screen (echoed from a pipe, or named back by the game); a crafted
// one must not reach the terminal as a control sequence.
TEST_F(CountingWrites, ControlBytesInATypedWordAreShownAsQuestionMarks) {
    {
        TerminalConsole console(in[0], out[1]);
        std::string word;
        send(in[1], "\x1b]0;owned\x07\x1b[2Jx\x7f north\n");
        console.readWord(word);
        EXPECT_EQ(word, "?]0;owned??[2Jx?");
        console.readWord(word);
        EXPECT_EQ(word, "north");
    }
    EXPECT_EQ(writes(), (std::vector<std::string>{"?]0;owned??[2Jx?\nnorth\n"}));
}

}  // namespace
}  // namespace vantrell
