// The built game in a pseudo-terminal, as a player runs it, and with its input and output on
// pipes, as a script runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/console.h"
#include "core/game_state.h"
#include "save/save_file.h"
#include "shell/options.h"
#include "terminal/codes.h"

namespace vantrell {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto patience = 10s;  // a hang fails instead of blocking
constexpr auto settle = 300ms;  // well past the game's wait for the rest of a sequence
constexpr std::string_view block = "\xE2\x96\x88";
constexpr std::string_view menuEnd = "5. Quit";
constexpr std::string_view commandPrompt = "Command: ";
constexpr std::string_view normalColor = "\x1b[34;40m";
constexpr std::string_view colourReset = "\x1b[0m";
constexpr std::string_view clearScreen = "\x1b[2J\x1b[H";
constexpr std::string_view described = "In front of you is a door.";  // "location" at the start
constexpr std::string_view invalid = "Invalid Command.";
constexpr std::string_view clearSequenceShown = "\x1b[2J\x1b[H";

#ifdef VANTRELL_LINE_EDITING
constexpr bool lineEditing = true;
#else
constexpr bool lineEditing = false;
#endif
constexpr std::string_view noLineEditing = "built without libedit: the word prompts edit no lines";

// What a terminal sends for the editing keys.
namespace key {
constexpr std::string_view up = "\x1b[A", down = "\x1b[B", right = "\x1b[C", left = "\x1b[D";
constexpr std::string_view home = "\x1b[H", end = "\x1b[F", del = "\x1b[3~", backspace = "\x7f";
}  // namespace key

std::string join(std::initializer_list<std::string_view> parts) {
    std::string all;
    for (std::string_view part : parts) all += part;
    return all;
}

std::string times(int n, std::string_view keys) {
    std::string all;
    while (n-- > 0) all += keys;
    return all;
}

std::size_t count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A directory of its own for one game, removed with all it holds.
class TempDirectory {
public:
    TempDirectory() {
        std::string name = (std::filesystem::temp_directory_path() / "vantrell-pty-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp");
        path_ = name;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

int shellStatus(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 1000 + WTERMSIG(raw);  // killed outright: never a valid status
    return -1;
}

bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// How the game is started.
struct Launch {
    std::vector<std::string> arguments{};
    std::vector<std::pair<std::string, std::string>> environment{};
    unsigned short columns = 80;
    unsigned short rows = 30;
    // Standard error on a pipe of its own, not on the terminal.
    bool errorsApart = false;
    // Through `sh -c`, which (as dash) mends nothing of the terminal after the game.
    bool throughShell = false;
    const char* term = "xterm";  // null: TERM unset
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

[[noreturn]] void execGame(const Launch& launch = {}) {
    // The same terminal type and character set wherever the tests run.
    if (launch.term != nullptr)
        setenv("TERM", launch.term, 1);
    else
        unsetenv("TERM");
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    for (const auto& [name, value] : launch.environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>("vantrell")};
    for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Signals that dump core leave no core file in the test's directory.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit fileSize{launch.fileSizeLimit, launch.fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    if (launch.throughShell)
        execl("/bin/sh", "sh", "-c", "\"$0\"; echo \"[status $?]\"", VANTRELL_BINARY,
              static_cast<char*>(nullptr));
    execv(VANTRELL_BINARY, argv.data());
    _exit(127);
}

// The game on a pseudo-terminal whose far end this test holds: it types, reads the screen's
// bytes, and reads the terminal's modes through its own descriptor of the game's terminal.
class PtyGame {
public:
    // `asJob`: started by a tiny job-control shell, as from a real one. A session leader's own
    // process group is orphaned, and the kernel does not stop such a group on Ctrl-Z.
    // `home`: the game's working and home directory, if not the test's own.
    explicit PtyGame(bool asJob = false, const std::filesystem::path& home = {})
        : PtyGame(Launch{}, asJob, home) {}
    explicit PtyGame(const Launch& launch, bool asJob = false, const std::filesystem::path& home = {}) {
        winsize size{};
        size.ws_row = launch.rows;
        size.ws_col = launch.columns;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
        // Found without ECHOE, which the game's word mode sets: so "as found" is not just the
        // game's own mode.
        termios modes{};
        tcgetattr(slave_, &modes);
        modes.c_lflag &= ~ECHOE;
        tcsetattr(slave_, TCSANOW, &modes);
        tcgetattr(slave_, &found_);
        if (asJob && (pipe(report_) != 0 || pipe(control_) != 0)) throw std::runtime_error("pipe");
        if (launch.errorsApart && pipe(errors_) != 0) throw std::runtime_error("pipe");

        pid_ = fork();
        if (pid_ == 0) {
            close(master_);
            if (login_tty(slave_) != 0) _exit(127);
            if (!home.empty() && (chdir(home.c_str()) != 0 || setenv("HOME", home.c_str(), 1) != 0))
                _exit(127);
            if (launch.errorsApart && dup2(errors_[1], 2) != 2) _exit(127);
            if (asJob) runJobShell(launch);
            execGame(launch);
        }
        if (errors_[1] >= 0) close(errors_[1]);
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
        if (errors_[0] >= 0) close(errors_[0]);
    }

    // What went to standard error, once the game has exited.
    std::string errors() {
        std::string all;
        char chunk[4096];
        for (ssize_t n; errors_[0] >= 0 && (n = read(errors_[0], chunk, sizeof chunk)) > 0;)
            all.append(chunk, std::size_t(n));
        return all;
    }

    void resize(unsigned short columns, unsigned short rows) {
        const winsize size{.ws_row = rows, .ws_col = columns, .ws_xpixel = 0, .ws_ypixel = 0};
        ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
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

    // What was written from the last wait up to the next `text`, which is waited for too.
    std::optional<std::string> until(std::string_view text) {
        const std::size_t from = seen_;
        if (!waitFor(text)) return std::nullopt;
        return output_.substr(from, seen_ - from);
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
    pid_t pid() const { return pid_; }
    int terminal() const { return slave_; }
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
    [[noreturn]] void runJobShell(const Launch& launch) {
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
            execGame(launch);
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
    int errors_[2] = {-1, -1};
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

// Last of all the terminal's own colours, at most a clear in them after, and no text of the
// game on the line the shell's prompt comes to.
void expectLeftForTheShell(const std::string& output) {
    EXPECT_TRUE(output.ends_with(colourReset) || output.ends_with(join({colourReset, clearScreen})))
        << ::testing::PrintToString(output.substr(output.size() - std::min<std::size_t>(output.size(), 80)));
    std::size_t lineStart = 0;
    if (const auto end = output.rfind('\n'); end != std::string::npos) lineStart = end + 1;
    if (const auto clear = output.rfind(clearScreen); clear != std::string::npos)
        lineStart = std::max(lineStart, clear + clearScreen.size());
    std::string lastLine = output.substr(lineStart);
    for (auto at = lastLine.find("\x1b["); at != std::string::npos; at = lastLine.find("\x1b["))
        lastLine.erase(at, lastLine.find('m', at) + 1 - at);
    EXPECT_EQ(lastLine, "") << "the shell's prompt lands on the game's line";
}

void expectExitAsFound(PtyGame& game, int status) {
    EXPECT_EQ(game.waitForExit(), status);
    EXPECT_TRUE(sameModes(game.modes(), game.found())) << "terminal modes not restored";
}

// New Game, the opening choice and its pause; the first "Command: " comes next.
const std::vector<Step> toFirstCommand = {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}};

// Sends a line at a word prompt and returns what the game wrote up to the next "Command: ".
std::string answer(PtyGame& game, std::string_view line) {
    game.send(line);
    return game.until(commandPrompt).value_or("(no prompt came back)");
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
    // A clear in the game's colours would paint a light terminal black.
    EXPECT_TRUE(game.outputSinceWait().ends_with(join({colourReset, clearScreen})))
        << ::testing::PrintToString(std::string(game.outputSinceWait()));
}

// The first screen of a game loaded at start is in the game's colours, as after the menu.
TEST(TerminalGame, AGameLoadedAtStartIsInTheGamesColoursFromItsFirstScreen) {
    TempDirectory home;
    GameState saved;
    saved.location = "security";
    std::ofstream(home.path() / "vantrell.s1") << writeSave(saved);
    PtyGame game(Launch{.arguments = {"-l", "1", "--color=always"}}, false, home.path());
    ASSERT_TRUE(game.waitFor(commandPrompt));
    const std::string& out = game.output();
    const auto normal = out.find(normalColor);
    ASSERT_NE(normal, std::string::npos);
    EXPECT_LT(normal, out.find(clearScreen));
    EXPECT_LT(normal, out.find("security station"));
    EXPECT_EQ(out.find("\x1b[", normal + 1), out.find(clearScreen)) << "another colour before the prompt";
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
    expectLeftForTheShell(game.output());
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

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
    expectLeftForTheShell(game.output());
}

class PlainTerminal : public ::testing::TestWithParam<const char*> {};

// A terminal that takes no escape sequences gets none, and its keys and words still work.
TEST_P(PlainTerminal, GetsNoEscapeSequenceAndStillTakesKeys) {
    PtyGame game(Launch{.term = GetParam()});
    play(game, toFirstCommand);
    const std::string reply = answer(game, "location\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, key::up}, {"", "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(game.output().find('\x1b'), std::string::npos) << ::testing::PrintToString(game.output());
}

INSTANTIATE_TEST_SUITE_P(Types, PlainTerminal, ::testing::Values("dumb", nullptr),
                         [](const auto& info) { return std::string(info.param ? info.param : "unset"); });

// Past the file size limit a save fails as any failed write does, and leaves nothing.
TEST(TerminalGame, ASaveBeyondTheFileSizeLimitIsReportedAndLeavesNoFile) {
    TempDirectory home;
    PtyGame game(Launch{.fileSizeLimit = 0}, false, home.path());
    play(game, toFirstCommand);
    play(game, {{commandPrompt, "save\r", Step::line}, {"4. Cancel", "1"}});
    ASSERT_TRUE(game.waitFor("The game could not be saved. Slot 1 is unchanged."));
    play(game, {{commandPrompt, "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

class EditorStartupFile : public ::testing::TestWithParam<const char*> {};

// A start-up file the editor cannot read as one is passed over, at once and in silence.
TEST_P(EditorStartupFile, ThatIsNoFileOfItsSizeIsPassedOver) {
    TempDirectory home;
    const auto file = home.path() / ".editrc";
    const std::string_view kind = GetParam();
    if (kind == "pipe")
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    else if (kind == "endless")
        std::filesystem::create_symlink("/dev/zero", file);
    else
        std::ofstream(file) << std::string(100 * 1024, '#') << "\n";
    const auto start = SteadyClock::now();
    PtyGame game(false, home.path());
    ASSERT_TRUE(game.waitFor(menuEnd));
    EXPECT_LT(SteadyClock::now() - start, 2s);
    play(game, {{"", "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}});
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditorStartupFile, ::testing::Values("pipe", "endless", "huge"),
                         [](const auto& info) { return std::string(info.param); });

TEST(LineEditing, ReadsAStartupFileOfItsOwn) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    TempDirectory home;
    std::ofstream(home.path() / ".editrc") << "bind -s ^X location\n";
    PtyGame game(false, home.path());
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "\x18\r").find(described), std::string::npos) << "Ctrl-X not bound";
}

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

// What the player sets with stty while the game is stopped is what the game leaves at exit.
TEST(TerminalJob, KeepsAtExitTheSettingsMadeWhileStopped) {
    PtyGame game(true);
    play(game, {{menuEnd, "\x1a"}});
    ASSERT_TRUE(game.waitForStop());
    termios changed = game.modes();
    changed.c_iflag ^= IXON;
    changed.c_cc[VERASE] = 0x08;
    ASSERT_EQ(tcsetattr(game.terminal(), TCSANOW, &changed), 0);
    game.resume();
    play(game, {{"", "5"}});
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_TRUE(sameModes(game.modes(), changed)) << "the settings made while stopped were undone";
}

// The editor has the line when Ctrl-Z comes, so it is still there after fg, drawn again with
// its prompt in the prompt's colour.
TEST(TerminalJob, CtrlZAtAWordPromptKeepsTheLineBeingTyped) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    PtyGame game(true);
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    // The second stop comes after the editor's own signal handlers have stood down.
    for (std::string_view typed : {"lo", "c"}) {
        game.send(typed);
        ASSERT_TRUE(game.waitFor(typed));
        const termios editing = game.modes();
        game.send("\x1a");
        ASSERT_TRUE(game.waitForStop());
        EXPECT_TRUE(sameModes(game.modes(), game.found())) << "stopped with the editor's modes";
        game.resume();
        ASSERT_TRUE(game.waitFor(join({normalColor, "Command: lo"}))) << "line not drawn again";
        EXPECT_TRUE(sameModes(game.modes(), editing)) << "the editor's modes not back";
    }
    const std::string reply = answer(game, "ation\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

struct Edit {
    const char* name;
    std::string keys;  // typed at "Command: " before Enter; each leaves "location"
};

void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

class LineEditing : public ::testing::TestWithParam<Edit> {};

TEST_P(LineEditing, EditsTheLineBeforeAWordIsTaken) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    // A file that begins like the word: completing file names would show it.
    TempDirectory home;
    std::ofstream(home.path() / "location-notes") << "not a word of the game\n";
    PtyGame game(false, home.path());
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    const std::string reply = answer(game, GetParam().keys + "\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    EXPECT_EQ(reply.find("location-notes"), std::string::npos) << "a file name was offered";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, LineEditing, ::testing::Values(
    Edit{"LeftThenInsert", join({"lcation", times(6, key::left), "o"})},
    Edit{"LeftInApplicationMode", join({"lcation", times(6, "\x1bOD"), "o"})},
    Edit{"HomeRightInsert", join({"lcation", key::home, key::right, "o"})},
    Edit{"HomeOfAVtTerminal", join({"ocation", "\x1b[1~", "l"})},
    Edit{"CtrlA", join({"ocation", "\x01", "l"})},
    Edit{"End", join({"locatio", key::home, key::end, "n"})},
    Edit{"CtrlE", join({"locatio", "\x01\x05", "n"})},
    Edit{"Backspace", join({"locatiox", key::backspace, "n"})},
    Edit{"Delete", join({"locxation", key::home, times(3, key::right), key::del})},
    Edit{"CtrlDInsideTheLineDeletes", join({"locxation", key::home, times(3, key::right), "\x04"})},
    Edit{"CtrlU", join({"examine door", "\x15", "location"})},
    Edit{"CtrlWTwice", join({"examine door", "\x17\x17", "location"})},
    Edit{"TabInsertsNothing", join({"loc", "\t\t", "ation"})},
    Edit{"OneBackspaceErasesAWideCharacter", join({"\xc3\xa9", key::backspace, "location"})}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// History: each line once, in order, none empty; and kept nowhere but in the game.
TEST(LineEditing, UpAndDownRecallEarlierLines) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    TempDirectory home;
    PtyGame game(false, home.path());
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "loc1\r").find(invalid), std::string::npos);
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    // Empty and blank lines give no prompt of their own; the last line comes again.
    EXPECT_NE(answer(game, "\r   \rlocation\r").find(described), std::string::npos);

    std::string reply = answer(game, join({key::up, key::up, "\r"}));
    EXPECT_NE(reply.find(invalid), std::string::npos)
        << "Up, Up did not give \"loc1\": " << ::testing::PrintToString(reply);
    // Now loc1, location, loc1: Down goes back to the later line.
    reply = answer(game, join({key::up, key::up, key::down, "\r"}));
    EXPECT_NE(reply.find(invalid), std::string::npos)
        << "Down did not give \"loc1\": " << ::testing::PrintToString(reply);
    reply = answer(game, join({key::up, key::down, "location\r"}));
    EXPECT_NE(reply.find(described), std::string::npos) << "Down past the last line is not an empty line";

    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the game wrote a file";
}

TEST(LineEditing, ShowsThePromptOnceInItsColourAndDrawsItSoAgain) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.idle(settle);
    EXPECT_EQ(count(game.output(), commandPrompt), 1u) << ::testing::PrintToString(game.output());
    EXPECT_EQ(count(game.output(), join({normalColor, commandPrompt})), 1u);
    game.send("loc\x0c");  // Ctrl-L clears the screen and draws the line again
    ASSERT_TRUE(game.waitFor(join({normalColor, "Command: loc"})));
    game.send("\x15\r");  // emptied, then Enter alone: the game waits on, with no new prompt
    game.idle(settle);
    EXPECT_EQ(count(game.output(), commandPrompt), 2u);
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
}

// Whether or not lines are edited: one word per prompt, the rest waits; keys read after a
// word prompt still come whole.
TEST(TerminalGame, WordsTypedAheadAnswerTheNextPromptWithoutWaiting) {
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.send("examine door\r");
    ASSERT_TRUE(game.waitFor("Object: "));
    EXPECT_TRUE(game.waitFor(commandPrompt)) << "the object prompt waited for another line";
    EXPECT_EQ(game.output().find(invalid), std::string::npos);
}

TEST(TerminalGame, KeysAfterAWordPromptStillComeWhole) {
    PtyGame game;
    play(game, toFirstCommand);
    play(game,
         {{commandPrompt, "quit\r", Step::line}, {menuEnd, key::up}, {"", "1"}, {"Run or Stay?", key::up}});
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find(pausePrompt), std::string_view::npos) << "the arrow made a choice";
    play(game, {{"", "r"}, {pausePrompt, key::up}});
    ASSERT_TRUE(game.waitFor(commandPrompt));
    const std::string reply = answer(game, "location\r");
    EXPECT_NE(reply.find(described), std::string::npos);
    EXPECT_EQ(game.output().find(invalid), std::string::npos) << "a byte of a key leaked";
}

// Eighty presses of fire in one fight, sent at once: those still waiting when the guard falls
// are dropped, so his pistol's offer waits for an answer of the player's own, and the screen
// of what he left waits for its pause.
TEST(TerminalGame, FireKeysPressedAheadStopWhereTheFightEnds) {
    TempDirectory home;
    GameState armed;
    armed.location = "subwaya";
    armed.health = 999999;
    armed.secondaryWeapon = "Magnum";
    armed.secondaryAmmo = 6;
    armed.secondaryClips = 3;
    std::ofstream(home.path() / "vantrell.s1") << writeSave(armed);
    PtyGame game(false, home.path());
    play(game, {{menuEnd, "2"},
                {"4. Cancel", "1"},
                {commandPrompt, "red_ravens_sing_odd_1\r", Step::line},
                {commandPrompt, "fzieomgviibij\r", Step::line},
                {"Enemy: ", "guard\r", Step::line},
                {"5. Examine", times(80, "2")}});
    ASSERT_TRUE(game.waitFor("You killed the guard."));
    ASSERT_TRUE(game.waitFor("Swap .50cal Magnum for a 9mm Pistol? (y/n)"));
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find_first_not_of(" \r\n"), std::string_view::npos)
        << "the offer was answered by a fire key";
    play(game, {{"", "n"}});
    ASSERT_TRUE(game.waitFor(pausePrompt));
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find(commandPrompt), std::string_view::npos) << "the pause was skipped";
    play(game, {{"", " "}});
    EXPECT_TRUE(game.waitFor(commandPrompt));
}

struct PipedRun {
    std::optional<int> status;
    std::string output;
    std::string errors;  // what the game wrote on standard error
    long peakKib = -1;   // its largest resident size once a flood was read, if measured
};

// Input too long to hold: `count` times `byte` between a head and a tail. The tail ends with
// "location", whose echo shows the whole flood read; the game's peak size is taken then, and
// "quit" and "5" are typed last.
struct Flood {
    const char* name;
    std::string_view head;
    char byte;
    std::size_t count;
    std::string_view tail;
};

void PrintTo(const Flood& flood, std::ostream* os) { *os << flood.name; }

// The most memory a running process has held since it started the game's program. (Its
// rusage would count the memory of this test, from which it was forked, too.)
long peakResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string field; status >> field;)
        if (field == "VmHWM:" && status >> field) return std::stol(field);
    return -1;
}

struct Piping {
    // Both of the game's ends of the pipes left non-blocking, as another program may leave
    // them; the script then comes in pieces, and the output is read only after a while.
    bool nonBlocking = false;
    const char* outputFile = nullptr;  // written there instead of to a pipe
    bool outputClosed = false;
    const Flood* flood = nullptr;  // typed after the script
    Launch launch = {};
};

// The game with a script on its input and its output on a pipe.
PipedRun runPiped(std::string_view script, const Piping& piping = {}) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
    if (piping.nonBlocking) {
        fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
        fcntl(out[1], F_SETFL, fcntl(out[1], F_GETFL) | O_NONBLOCK);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        if (piping.outputFile != nullptr) {
            const int file = open(piping.outputFile, O_WRONLY);
            if (file < 0 || dup2(file, 1) != 1) _exit(126);
            close(file);
        }
        if (piping.outputClosed) close(1);
        execGame(piping.launch);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    PipedRun run;
    const auto deadline = SteadyClock::now() + patience;
    std::atomic<bool> measured = false;
    std::thread typist([&, fd = in[1]] {
        // A game that ends before it has read everything makes a write fail, not this test.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const std::size_t piece = piping.nonBlocking ? 64 : script.size();
        for (std::size_t at = 0; at < script.size(); at += piece) {
            const std::string_view part = script.substr(at, piece);
            if (write(fd, part.data(), part.size()) != ssize_t(part.size())) break;
            if (piping.nonBlocking) std::this_thread::sleep_for(1ms);
        }
        if (const Flood* flood = piping.flood) {
            const std::string chunk(1 << 16, flood->byte);
            bool typing = write(fd, flood->head.data(), flood->head.size()) == ssize_t(flood->head.size());
            for (std::size_t left = flood->count; typing && left > 0;) {
                const std::size_t n = std::min(left, chunk.size());
                typing = write(fd, chunk.data(), n) == ssize_t(n);
                left -= n;
            }
            typing =
                typing && write(fd, flood->tail.data(), flood->tail.size()) == ssize_t(flood->tail.size());
            while (typing && !measured && SteadyClock::now() < deadline) std::this_thread::sleep_for(10ms);
            if (typing && write(fd, "quit\n5\n", 7) != 7) typing = false;
        }
        close(fd);
    });
    if (piping.nonBlocking) std::this_thread::sleep_for(settle);
    bool outputOpen = true, errorsOpen = true;
    while ((outputOpen || errorsOpen) && SteadyClock::now() < deadline) {
        pollfd ready[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        if (poll(ready, 2, 100) < 0) break;
        char chunk[65536];
        for (int i = 0; i < 2; ++i) {
            if (ready[i].revents == 0) continue;
            const ssize_t n = read(ready[i].fd, chunk, sizeof chunk);
            if (n <= 0) (i == 0 ? outputOpen : errorsOpen) = false;
            if (n > 0) (i == 0 ? run.output : run.errors).append(chunk, std::size_t(n));
        }
        if (piping.flood && !measured && run.output.find("Command: location\n") != std::string::npos) {
            run.peakKib = peakResidentKib(pid);
            measured = true;
        }
    }
    close(out[0]);
    close(err[0]);
    int raw = 0;
    while (SteadyClock::now() < deadline && waitpid(pid, &raw, WNOHANG) == 0)
        std::this_thread::sleep_for(10ms);
    if (waitpid(pid, &raw, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
    } else {
        run.status = shellStatus(raw);
    }
    measured = true;
    typist.join();
    return run;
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
    for (const Piping& piping : {Piping{.outputFile = "/dev/full"}, Piping{.outputClosed = true}}) {
        SCOPED_TRACE(piping.outputClosed ? "closed" : piping.outputFile);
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
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/zero", O_RDONLY);  // endless keys at the menu
        dup2(in, 0);
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execGame();
    }
    close(out[1]);
    close(out[0]);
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

// The command line, answered or refused before anything reaches the terminal.
struct CommandLine {
    const char* name;
    std::vector<std::string> arguments{};
    int status;
    std::string output;  // as the terminal shows it
    std::string errors;
};

void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.name; }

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

class TerminalCommandLine : public ::testing::TestWithParam<CommandLine> {};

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
    for (const std::filesystem::path& path : {directory.path(), directory.path() / "no" / "game.txt"}) {
        SCOPED_TRACE(path);
        PtyGame game(Launch{.arguments = {"--transcript", path.string()}, .errorsApart = true});
        expectExitAsFound(game, 2);
        EXPECT_EQ(game.output(), "");
        const std::string errors = game.errors();
        EXPECT_TRUE(errors.starts_with("vantrell: cannot write the transcript '" + path.string() + "': "))
            << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

const std::regex colorSequence("\x1b\\[[0-9;]*m");

struct ColorLaunch {
    const char* name;
    Launch launch;
    bool colors;
};

void PrintTo(const ColorLaunch& c, std::ostream* os) { *os << c.name; }

class TerminalColors : public ::testing::TestWithParam<ColorLaunch> {};

// Without colour a game looks the same in every other way: cleared screens, keys, the editor.
TEST_P(TerminalColors, ComeOnlyWhenAllowed) {
    PtyGame game(GetParam().launch);
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(std::regex_search(game.output(), colorSequence), GetParam().colors)
        << ::testing::PrintToString(game.output());
    EXPECT_GE(count(game.output(), clearSequenceShown), 4u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Policies, TerminalColors, ::testing::Values(
    ColorLaunch{"ByDefault", {}, true},
    ColorLaunch{"Never", {.arguments = {"--color=never"}}, false},
    ColorLaunch{"NoColor", {.environment = {{"NO_COLOR", "1"}}}, false},
    ColorLaunch{"NoColorEmptyIsUnset", {.environment = {{"NO_COLOR", ""}}}, true},
    ColorLaunch{"AlwaysOverNoColor", {.arguments = {"--color", "always"}, .environment = {{"NO_COLOR", "1"}}}, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PipedGame, ColoursThroughAPipeWhenAskedAlways) {
    const PipedRun run = runPiped("1\nr\n \nquit\n5\n", {.launch = Launch{.arguments = {"--color=always"}}});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find(normalColor), std::string::npos);
    EXPECT_NE(run.output.find("Command: quit\n"), std::string::npos);
    EXPECT_EQ(run.output.find(clearSequenceShown), std::string::npos) << "a pipe's pages are form feeds";
    EXPECT_EQ(count(run.output, "\f"), 6u);
}

TEST(TerminalGame, ATerminalTooSmallIsToldOnceAndThenPlays) {
    PtyGame game(Launch{.columns = 60, .rows = 20});
    ASSERT_TRUE(game.waitFor("Screen Too Small"));
    ASSERT_TRUE(game.waitFor("laid out for 80x25"));
    ASSERT_TRUE(game.waitFor("Your terminal is 60x20."));
    ASSERT_TRUE(game.waitFor(pausePrompt));
    EXPECT_EQ(game.output().find(menuEnd), std::string::npos);
    game.press("x");
    play(game, {{menuEnd, "1"},
                {"Run or Stay?", "r"},
                {pausePrompt, " "},
                {commandPrompt, "quit\r", Step::line},
                {"Your terminal is 60x20.", ""},
                {pausePrompt, " "},
                {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(count(game.output(), "Screen Too Small"), 2u);
}

TEST(TerminalGame, ATerminalMadeSmallerIsToldWhenTheMenuComesBack) {
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.resize(100, 24);
    game.press("4");  // the credits' four pages, then back to the menu
    for (int page = 0; page < 4; ++page) play(game, {{pausePrompt, " "}});
    ASSERT_TRUE(game.waitFor("Your terminal is 100x24."));
    EXPECT_EQ(count(game.output(), "Screen Too Small"), 1u);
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
    game.idle(settle);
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

struct StartSlot {
    const char* name;
    std::optional<std::string> contents;  // of slot 2
    std::string_view shown;
};

void PrintTo(const StartSlot& c, std::ostream* os) { *os << c.name; }

std::string savedAtTheGate() {
    GameState state;
    newGame(state);
    state.location = "wasteintroa";
    return writeSave(state);
}

class TerminalLoad : public ::testing::TestWithParam<StartSlot> {};

TEST_P(TerminalLoad, StartsInTheSlotOrSaysWhyNotAndShowsTheMenu) {
    TempDirectory home;
    std::ofstream(home.path() / "vantrell.s1") << savedAtTheGate();
    if (GetParam().contents) std::ofstream(home.path() / "vantrell.s2") << *GetParam().contents;
    PtyGame game(Launch{.arguments = {"--load=2"}}, false, home.path());
    ASSERT_TRUE(game.waitFor(GetParam().shown));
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

}  // namespace
}  // namespace vantrell
