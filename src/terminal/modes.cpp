#include "terminal/modes.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

#include "terminal/codes.h"

namespace vantrell {

namespace {

// Every signal that ends the program by default and can be caught, but for SIGXFSZ: that one
// is ignored, so that a save grown past the file size limit fails as any failed write does.
// The real-time signals, numbered only at run time, are added to these.
constexpr int fatalSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
constexpr int jobSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

template <typename Action>
void forEachFatalSignal(Action action) {
    for (int s : fatalSignals) action(s);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) action(s);
}

// Signal handlers have no object to reach, so what they need lives here: the only mutable
// state outside an object. Set up by the one TerminalModes, read by the handlers.
struct SignalState {
    bool installed = false;
    int fd = -1;      // the input terminal, if there is one
    int output = -1;  // where the last bytes of the game go
    termios found{};
    termios line{};  // lines typed with the terminal's own echo and editing
    termios word{};  // that, or as for keys where a line editor reads every word
    termios key{};
    termios editor{};  // the line editor's modes when the game was stopped
    volatile sig_atomic_t wordsToEditor = 0;
    volatile sig_atomic_t inKeyMode = 0;
    volatile sig_atomic_t inEditMode = 0;
    volatile sig_atomic_t inPlainLine = 0;
    volatile sig_atomic_t resumed = 0;
    volatile sig_atomic_t redraw = 0;
    volatile sig_atomic_t endLine = 0;
    volatile sig_atomic_t resetColours = 0;
    bool caught[NSIG]{};
    struct sigaction previous[NSIG] {};  // by signal number
};
SignalState state;

sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    forEachFatalSignal([&](int s) { sigaddset(&set, s); });
    for (int s : jobSignals) sigaddset(&set, s);
    return set;
}

void install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    static const sigset_t handled = handledSignals();  // built once: it is the same for every one
    action.sa_mask = handled;  // no handler runs inside another
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void deriveGameModes() {
    state.line = state.found;
    state.line.c_lflag |= ICANON | ECHO | ECHOE | ISIG;
    state.line.c_iflag |= ICRNL;
    // The game's lines end in \n alone: the terminal must start each at the left edge.
    state.line.c_oflag |= OPOST | ONLCR;
    state.key = state.line;
    state.key.c_lflag &= ~(ICANON | ECHO);
    state.key.c_cc[VMIN] = 1;
    state.key.c_cc[VTIME] = 0;
    state.word = state.wordsToEditor ? state.key : state.line;
}

void applyGameMode() {
    const termios& mode = state.inKeyMode ? state.key : state.inPlainLine ? state.line : state.word;
    tcsetattr(state.fd, TCSANOW, &mode);
}

void resumeGame() {
    if (state.inEditMode)
        tcsetattr(state.fd, TCSANOW, &state.editor);
    else
        applyGameMode();
    state.resumed = 1;
    state.redraw = 1;
}

// Only what the output takes at once: a reader that stopped reading must not keep the game
// from ending.
void writeOut(std::string_view bytes) {
    while (!bytes.empty()) {
        pollfd ready{state.output, POLLOUT, 0};
        if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) return;
        const ssize_t n = ::write(state.output, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The shell's text must not come out in the game's colours, nor on the game's last line.
void leaveTerminal(bool endLine) {
    if (state.fd != -1) tcsetattr(state.fd, TCSANOW, &state.found);
    if (state.output == -1) return;
    if (endLine && state.endLine) writeOut("\n");
    if (state.resetColours) writeOut(resetSequence);
}

void onFatalSignal(int signal) {
    leaveTerminal(true);
    // Then the signal does what it would have done without the game, so that whoever started
    // the game sees it end by that signal.
    sigaction(signal, &state.previous[signal], nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    raise(signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

void onContinue(int) {
    const int savedErrno = errno;
    // The line editor's own handler has set its modes again; ours must not undo that.
    if (!state.inEditMode) applyGameMode();
    state.resumed = 1;
    state.redraw = 1;
    errno = savedErrno;
}

void onResize(int) { state.redraw = 1; }

void onStop(int) {
    const int savedErrno = errno;
    if (state.inEditMode) tcgetattr(state.fd, &state.editor);
    leaveTerminal(false);
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigaction(SIGTSTP, &stop, nullptr);
    raise(SIGTSTP);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    // Continued; or never stopped at all, as in an orphaned process group. Settings the player
    // made meanwhile (with stty) are the ones to leave behind at exit.
    install(SIGTSTP, onStop);
    termios now{};
    if (tcgetattr(state.fd, &now) == 0) {
        state.found = now;
        deriveGameModes();
    }
    resumeGame();
    errno = savedErrno;
}

// Signals block while the state they read changes.
class SignalsHeld {
public:
    SignalsHeld() {
        const sigset_t handled = handledSignals();
        sigprocmask(SIG_BLOCK, &handled, &before_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

void take(int signal, void (*handler)(int)) {
    sigaction(signal, nullptr, &state.previous[signal]);
    state.caught[signal] = true;
    install(signal, handler);
}

}  // namespace

TerminalModes::Wait TerminalModes::waitForInput(int fd, int timeoutMs) const {
    // The signals that ask for a redraw are held while the flag is read, and let in by the
    // poll itself, in one step with its start.
    sigset_t jobs;
    sigemptyset(&jobs);
    for (int s : jobSignals) sigaddset(&jobs, s);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &jobs, &before);
    const timespec timeout{.tv_sec = timeoutMs / 1000, .tv_nsec = (timeoutMs % 1000) * 1'000'000L};
    pollfd ready{fd, POLLIN, 0};
    Wait result = Wait::failed;
    for (;;) {
        if (state.redraw) {
            result = Wait::redraw;
            break;
        }
        const int n = ::ppoll(&ready, 1, timeoutMs < 0 ? nullptr : &timeout, &before);
        if (n > 0) result = Wait::ready;
        if (n == 0) result = Wait::timedOut;
        if (n >= 0 || errno != EINTR) break;
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return result;
}

void TerminalModes::discardTypedInput() {
    if (active_) tcflush(state.fd, TCIFLUSH);
}

TerminalModes::TerminalModes(int input, int output) {
    if (state.installed) throw std::logic_error("a second TerminalModes for one process");
    SignalsHeld held;
    termios found{};
    const bool terminal = isatty(input) == 1 && tcgetattr(input, &found) == 0;
    state.fd = -1;
    state.output = output;
    state.inKeyMode = 0;
    state.inEditMode = 0;
    state.inPlainLine = 0;
    state.resumed = 0;
    state.redraw = 0;
    state.endLine = 0;
    state.resetColours = 0;
    state.wordsToEditor = 0;
    for (bool& caught : state.caught) caught = false;

    forEachFatalSignal([](int s) {
        struct sigaction before {};
        sigaction(s, nullptr, &before);
        // One ignored by whoever started the game (nohup, a shell's background job) stays so.
        if (before.sa_handler != SIG_IGN) take(s, onFatalSignal);
    });
    take(SIGXFSZ, SIG_IGN);
    state.installed = true;
    if (!terminal) return;

    state.found = found;
    deriveGameModes();
    state.fd = input;
    take(SIGTSTP, onStop);
    take(SIGCONT, onContinue);
    take(SIGWINCH, onResize);
    applyGameMode();
    if (found.c_cc[VEOF] != _POSIX_VDISABLE) endOfInputByte_ = static_cast<unsigned char>(found.c_cc[VEOF]);
    active_ = true;
}

void TerminalModes::leaveWordsToAnEditor() {
    if (!active_) return;
    SignalsHeld held;
    state.wordsToEditor = 1;
    state.word = state.key;
    applyGameMode();
}

void TerminalModes::leaveOutputAtExit(bool endLine, bool resetColours) {
    state.endLine = endLine;
    state.resetColours = resetColours;
}

TerminalModes::~TerminalModes() {
    // Held off until the terminal is back as found; a signal that came meanwhile then acts
    // as it would have without the game.
    SignalsHeld held;
    for (int s = 1; s < NSIG; ++s)
        if (state.caught[s]) sigaction(s, &state.previous[s], nullptr);
    if (state.fd != -1) tcsetattr(state.fd, TCSANOW, &state.found);
    state.fd = -1;
    state.output = -1;
    state.installed = false;
}

bool TerminalModes::takeResumed() {
    if (!active_ || !state.resumed) return false;
    state.resumed = 0;
    return true;
}

bool TerminalModes::takeRedraw() {
    if (!active_ || !state.redraw) return false;
    state.redraw = 0;
    return true;
}

TerminalModes::KeyMode::KeyMode(TerminalModes& modes) : modes_(modes) {
    if (!modes_.active_) return;
    state.inKeyMode = 1;  // first, so a handler that runs in between sets the mode we want
    applyGameMode();
}

TerminalModes::KeyMode::~KeyMode() {
    if (!modes_.active_) return;
    state.inKeyMode = 0;
    applyGameMode();
}

TerminalModes::PlainLine::PlainLine(TerminalModes& modes) : modes_(modes) {
    if (!modes_.active_) return;
    state.inPlainLine = 1;
    applyGameMode();
}

TerminalModes::PlainLine::~PlainLine() {
    if (!modes_.active_) return;
    state.inPlainLine = 0;
    applyGameMode();
}

TerminalModes::EditMode::EditMode(TerminalModes& modes) : modes_(modes) {
    if (!modes_.active_) return;
    applyGameMode();  // the editor takes the modes it finds for those it gives back
    state.inEditMode = 1;
}

TerminalModes::EditMode::~EditMode() {
    if (!modes_.active_) return;
    state.inEditMode = 0;
    applyGameMode();
}

}  // namespace vantrell
