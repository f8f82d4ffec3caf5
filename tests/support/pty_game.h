// The built game in a pseudo-terminal, as a player runs it, and with its input and output on
// pipes, as a script runs it: the launcher, the player at the terminal's far end, and the
// piped runner that the pseudo-terminal tests share.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

namespace vantrell::testing {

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

inline std::string join(std::initializer_list<std::string_view> parts) {
    std::string all;
    for (std::string_view part : parts) all += part;
    return all;
}

inline std::string times(int n, std::string_view keys) {
    std::string all;
    while (n-- > 0) all += keys;
    return all;
}

inline std::size_t count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

inline std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

inline int shellStatus(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 1000 + WTERMSIG(raw);  // killed outright: never a valid status
    return -1;
}

inline bool sameModes(const termios& a, const termios& b) {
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
    bool outputProcessing = true;  // as the terminal is found: without, as after stty -opost
};

[[noreturn]] inline void execGame(const Launch& launch = {}) {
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
        if (!launch.outputProcessing) modes.c_oflag &= ~OPOST;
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

    // Waits until the game is in the system call `number`: held up there, as in a write while
    // the terminal holds its output.
    bool waitForSystemCall(long number) {
        const auto deadline = SteadyClock::now() + patience;
        while (SteadyClock::now() < deadline) {
            long now = -1;
            if (std::ifstream("/proc/" + std::to_string(pid_) + "/syscall") >> now && now == number) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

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

inline void play(PtyGame& game, const std::vector<Step>& steps) {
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
inline void expectLeftForTheShell(const std::string& output) {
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

inline void expectExitAsFound(PtyGame& game, int status) {
    EXPECT_EQ(game.waitForExit(), status);
    EXPECT_TRUE(sameModes(game.modes(), game.found())) << "terminal modes not restored";
}

// New Game, the opening choice and its pause; the first "Command: " comes next.
inline const std::vector<Step> toFirstCommand = {{menuEnd, "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}};

// Sends a line at a word prompt and returns what the game wrote up to the next "Command: ".
inline std::string answer(PtyGame& game, std::string_view line) {
    game.send(line);
    return game.until(commandPrompt).value_or("(no prompt came back)");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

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

inline void PrintTo(const Flood& flood, std::ostream* os) { *os << flood.name; }

// The most memory a running process has held since it started the game's program. (Its
// rusage would count the memory of this test, from which it was forked, too.)
inline long peakResidentKib(pid_t pid) {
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
    int closed = -1;  // a standard descriptor the game finds closed
    const Flood* flood = nullptr;  // typed after the script
    Launch launch = {};
};

// The game with a script on its input and its output on a pipe.
inline PipedRun runPiped(std::string_view script, const Piping& piping = {}) {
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
        if (piping.closed >= 0) close(piping.closed);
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

}  // namespace vantrell::testing
