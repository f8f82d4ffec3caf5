// The built game in a pseudo-terminal, as a player runs it, and with its input and output on
// pipes, as a script runs it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrell {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto patience = 10s;  // a hang fails instead of blocking
constexpr auto settle = 300ms;  // well past the game's wait for the rest of a sequence
constexpr std::string_view block = "\xE2\x96\x88";
constexpr std::string_view pausePrompt = "Press any key to continue . . .";
constexpr std::string_view menuEnd = "5. Quit";

int shellStatus(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 1000 + WTERMSIG(raw);  // killed outright: never a valid status
    return -1;
}

bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

[[noreturn]] void execGame() {
    execl(VANTRELL_BINARY, "vantrell", static_cast<char*>(nullptr));
    _exit(127);
}

// The game on a pseudo-terminal whose far end this test holds: it types, reads the screen's
// bytes, and reads the terminal's modes through its own descriptor of the game's terminal.
class PtyGame {
public:
    // `asJob`: started by a tiny job-control shell, as from a real one. A session leader's own
    // process group is orphaned, and the kernel does not stop such a group on Ctrl-Z.
    explicit PtyGame(bool asJob = false) {
        winsize size{};
        size.ws_row = 30;
        size.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
        // Found without ECHOE, which the game's word mode sets: so "as found" is not just the
        // game's own mode.
        termios modes{};
        tcgetattr(slave_, &modes);
        modes.c_lflag &= ~ECHOE;
        tcsetattr(slave_, TCSANOW, &modes);
        tcgetattr(slave_, &found_);
        if (asJob && (pipe(report_) != 0 || pipe(control_) != 0)) throw std::runtime_error("pipe");

        pid_ = fork();
        if (pid_ == 0) {
            close(master_);
            if (login_tty(slave_) != 0) _exit(127);
            if (asJob) runJobShell();
            execGame();
        }
        if (asJob) {
            close(report_[1]);
            close(control_[0]);
        }
    }

    ~PtyGame() {
        if (!exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
        if (report_[0] >= 0) close(report_[0]);
        if (control_[1] >= 0) close(control_[1]);
    }

    void send(std::string_view bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    // Waits until `text` has been written after everything waited for before.
    bool waitFor(std::string_view text) {
        const auto deadline = SteadyClock::now() + patience;
        for (;;) {
            if (auto at = output_.find(text, seen_); at != std::string::npos) {
                seen_ = at + text.size();
                return true;
            }
            if (SteadyClock::now() > deadline) return false;
            drain(20ms);
        }
    }

    bool inKeyMode() const { return (modes().c_lflag & ICANON) == 0; }

    // Presses keys once the game waits for single keys, so nothing is echoed meanwhile.
    void press(std::string_view keys) {
        const auto deadline = SteadyClock::now() + patience;
        while (!inKeyMode()) {
            ASSERT_LT(SteadyClock::now(), deadline) << "the game never waited for a key";
            drain(5ms);
        }
        send(keys);
    }

    // Keeps reading the screen for a while.
    void idle(std::chrono::milliseconds time) {
        const auto until = SteadyClock::now() + time;
        while (SteadyClock::now() < until) drain(10ms);
    }

    std::optional<int> waitForExit() {
        const auto deadline = SteadyClock::now() + patience;
        while (SteadyClock::now() < deadline) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_) {
                exited_ = true;
                drain(0ms);
                return shellStatus(raw);
            }
            drain(10ms);
        }
        return std::nullopt;
    }

    // The job shell saw the game stop.
    bool waitForStop() {
        pollfd ready{report_[0], POLLIN, 0};
        char c = 0;
        return poll(&ready, 1, int(std::chrono::milliseconds(patience).count())) == 1 &&
               read(report_[0], &c, 1) == 1;
    }
    void resume() { ASSERT_EQ(write(control_[1], "C", 1), 1); }

    void signal(int number) { kill(pid_, number); }
    termios modes() const {
        termios now{};
        tcgetattr(slave_, &now);
        return now;
    }
    const termios& found() const { return found_; }
    const std::string& output() const { return output_; }
    std::string_view outputSinceWait() const { return std::string_view(output_).substr(seen_); }

private:
    void drain(std::chrono::milliseconds wait) {
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, int(wait.count())) != 1) return;
        char chunk[4096];
        const ssize_t n = read(master_, chunk, sizeof chunk);
        if (n > 0) output_.append(chunk, std::size_t(n));
    }

    // In the child: run the game in a process group of its own in the foreground, report
    // each stop, continue it when told, and exit with its status.
    [[noreturn]] void runJobShell() {
        ::signal(SIGTTOU, SIG_IGN);
        close(report_[0]);
        close(control_[1]);
        const pid_t game = fork();
        if (game == 0) {
            setpgid(0, 0);
            tcsetpgrp(0, getpid());
            ::signal(SIGTTOU, SIG_DFL);
            close(report_[1]);
            close(control_[0]);
            execGame();
        }
        setpgid(game, game);
        tcsetpgrp(0, game);
        for (;;) {
            int raw = 0;
            if (waitpid(game, &raw, WUNTRACED) != game) _exit(126);
            if (!WIFSTOPPED(raw)) _exit(shellStatus(raw) & 0xFF);
            tcsetpgrp(0, getpgrp());
            char c = 0;
            if (write(report_[1], "S", 1) != 1 || read(control_[0], &c, 1) != 1) _exit(125);
            tcsetpgrp(0, game);
            kill(-game, SIGCONT);
        }
    }

    int master_ = -1;
    int slave_ = -1;
    int report_[2] = {-1, -1};
    int control_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool exited_ = false;
    termios found_{};
    std::string output_;
    std::size_t seen_ = 0;
};

// Plays to a place in the game: wait for a text, then press keys or type a line.
struct Step {
    std::string_view waitFor;
    std::string_view input;
    enum Kind { key, line } kind = key;
};

void play(PtyGame& game, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        ASSERT_TRUE(game.waitFor(step.waitFor)) << "never showed \"" << step.waitFor << "\"";
        if (step.kind == Step::key)
            game.press(step.input);
        else
            game.send(step.input);
    }
}

void expectExitAsFound(PtyGame& game, int status) {
    EXPECT_EQ(game.waitForExit(), status);
    EXPECT_TRUE(sameModes(game.modes(), game.found())) << "terminal modes not restored";
}

TEST(TerminalGame, DrawsTheBannerInBlocksOnBlueAndQuitsWithTheTerminalAsFound) {
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    const std::string& out = game.output();
    const auto clear = out.find("\x1b[2J\x1b[H");
    const auto heading = out.find("\x1b[37;44m");
    const auto firstBlock = out.find(block);
    const auto demoLine = out.find("DEMO Version");
    const auto normal = out.find("\x1b[34;40m");
    const auto menu = out.find("Main Menu");
    ASSERT_NE(firstBlock, std::string::npos);
    EXPECT_LT(clear, heading);
    EXPECT_LT(heading, firstBlock);
    EXPECT_LT(demoLine, normal);
    EXPECT_LT(normal, menu);
    EXPECT_EQ(out.find("\x1b[", heading + 1), normal) << "no colour change inside the banner";

    game.press("5");
    expectExitAsFound(game, 0);
    EXPECT_NE(game.outputSinceWait().find("\x1b[2J\x1b[H"), std::string_view::npos)
        << "quit clears the screen";
}

struct SequenceKey {
    const char* name;
    std::string_view bytes;
};

void PrintTo(const SequenceKey& key, std::ostream* os) { *os << key.name; }

class TerminalKeys : public ::testing::TestWithParam<SequenceKey> {};

// At a choice the key is dropped; at a pause it is the one press that goes on; and none of
// its bytes reaches a later key or the next word.
TEST_P(TerminalKeys, AKeyThatSendsASequenceIsOnePressMatchingNoChoice) {
    const std::string_view key = GetParam().bytes;
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.press(key);
    game.idle(settle);
    game.press("1");
    ASSERT_TRUE(game.waitFor("Run or Stay?"));
    game.press(key);
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find(pausePrompt), std::string_view::npos) << "the key made a choice";
    game.press("r");
    ASSERT_TRUE(game.waitFor(pausePrompt));
    game.press(key);
    play(game, {{"Command: ", "quit\n", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(game.output().find("Invalid Command."), std::string::npos) << "a byte of the key leaked";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, TerminalKeys, ::testing::Values(
    SequenceKey{"Up", "\x1b[A"},
    SequenceKey{"UpApplicationMode", "\x1bOA"},
    SequenceKey{"Home", "\x1b[1~"},
    SequenceKey{"F1", "\x1bOP"},
    SequenceKey{"F5", "\x1b[15~"},
    SequenceKey{"F1LinuxConsole", "\x1b[[A"},
    SequenceKey{"AltX", "\x1bx"},
    SequenceKey{"Esc", "\x1b"},
    SequenceKey{"EAcute", "\xc3\xa9"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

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
}

class TerminalSignals : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TerminalSignals, RestoreTheTerminalAndExitWith128PlusTheSignal) {
    const auto [signal, status] = GetParam();
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.press("");  // only to wait for key mode, the one the game must undo
    game.signal(signal);
    expectExitAsFound(game, status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Endings, TerminalEndings, ::testing::Values(
    Ending{"CtrlDAtTheCommandPrompt",
           {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}, {"Command: ", "\x04", Step::line}}, 0},
    Ending{"CtrlDAtTheMenu", {{menuEnd, "\x04"}}, 0},
    Ending{"CtrlDAtAPause", {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, "\x04"}}, 0},
    Ending{"CtrlCAtTheMenu", {{menuEnd, "\x03"}}, 130},
    Ending{"CtrlBackslashAtTheMenu", {{menuEnd, "\x1c"}}, 131},
    Ending{"CtrlCAtTheCommandPrompt",
           {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}, {"Command: ", "loc\x03", Step::line}}, 130}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignals, ::testing::Values(
    std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}));
// clang-format on

TEST(TerminalJob, CtrlZStopsWithTheTerminalAsFoundAndResumesWhereItWas) {
    PtyGame game(true);
    play(game, {{menuEnd, "1"}, {"Run or Stay?", "\x1a"}});
    ASSERT_TRUE(game.waitForStop());
    EXPECT_TRUE(sameModes(game.modes(), game.found())) << "stopped with the game's modes";
    game.resume();
    // Back in key mode at the same choice: the next key answers it, and the text after it is
    // in the game's colour again, whatever the shell left.
    play(game, {{"", "r"}, {pausePrompt, " "}});
    EXPECT_NE(game.output().rfind("\x1b[34;40m"), game.output().find("\x1b[34;40m"))
        << "colour not set again";
    play(game, {{"Command: ", "quit\n", Step::line}, {menuEnd, "5"}});
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_TRUE(sameModes(game.modes(), game.found()));
}

struct PipedRun {
    std::optional<int> status;
    std::string output;
};

// The game with a script on its input and its output on a pipe.
PipedRun runPiped(std::string_view script) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[0]), close(in[1]), close(out[0]), close(out[1]);
        execGame();
    }
    close(in[0]);
    close(out[1]);
    PipedRun run;
    if (write(in[1], script.data(), script.size()) != ssize_t(script.size())) run.output = "(short write)";
    close(in[1]);
    const auto deadline = SteadyClock::now() + patience;
    for (;;) {
        pollfd ready{out[0], POLLIN, 0};
        if (SteadyClock::now() > deadline || poll(&ready, 1, 100) < 0) break;
        char chunk[4096];
        const ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n == 0) break;
        if (n > 0) run.output.append(chunk, std::size_t(n));
    }
    close(out[0]);
    int raw = 0;
    while (SteadyClock::now() < deadline && waitpid(pid, &raw, WNOHANG) == 0)
        std::this_thread::sleep_for(10ms);
    if (waitpid(pid, &raw, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
        return run;
    }
    run.status = shellStatus(raw);
    return run;
}

std::size_t count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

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

}  // namespace
}  // namespace vantrell
