#include "terminal/modes.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <stdexcept>

namespace vantrell {

namespace {

constexpr int exitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int jobSignals[] = {SIGTSTP, SIGCONT};
constexpr int signalCount = std::size(exitSignals) + std::size(jobSignals);

// Signal handlers have no object to reach, so what they need lives here: the only mutable
// state outside an object. Set up by the one TerminalModes, read by the handlers.
struct SignalState {
    int fd = -1;
    termios found{};
    termios word{};
    termios key{};
    termios editor{};  // the line editor's modes when the game was stopped
    volatile sig_atomic_t inKeyMode = 0;
    volatile sig_atomic_t inEditMode = 0;
    volatile sig_atomic_t resumed = 0;
    struct sigaction previous[signalCount] {};
};
SignalState state;

sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : exitSignals) sigaddset(&set, s);
    for (int s : jobSignals) sigaddset(&set, s);
    return set;
}

void install(int signal, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = handledSignals();  // no handler runs inside another
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, previous);
}

void applyGameMode() { tcsetattr(state.fd, TCSANOW, state.inKeyMode ? &state.key : &state.word); }

void resumeGame() {
    if (state.inEditMode)
        tcsetattr(state.fd, TCSANOW, &state.editor);
    else
        applyGameMode();
    state.resumed = 1;
}

void onExitSignal(int signal) {
    tcsetattr(state.fd, TCSANOW, &state.found);
    _exit(128 + signal);
}

void onContinue(int) {
    const int savedErrno = errno;
    // The line editor's own handler has set its modes again; ours must not undo that.
    if (!state.inEditMode) applyGameMode();
    state.resumed = 1;
    errno = savedErrno;
}

void onStop(int) {
    const int savedErrno = errno;
    if (state.inEditMode) tcgetattr(state.fd, &state.editor);
    tcsetattr(state.fd, TCSANOW, &state.found);
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigaction(SIGTSTP, &stop, nullptr);
    raise(SIGTSTP);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    // Continued; or never stopped at all, as in an orphaned process group.
    install(SIGTSTP, onStop, nullptr);
    resumeGame();
    errno = savedErrno;
}

}  // namespace

void TerminalModes::discardTypedInput() {
    if (active_) tcflush(state.fd, TCIFLUSH);
}

TerminalModes::TerminalModes(int fd) {
    termios found{};
    if (isatty(fd) != 1 || tcgetattr(fd, &found) != 0) return;
    if (state.fd != -1) throw std::logic_error("a second TerminalModes for one process");

    state.found = found;
    state.word = found;
    state.word.c_lflag |= ICANON | ECHO | ECHOE | ISIG;
    state.word.c_iflag |= ICRNL;
    state.key = state.word;
    state.key.c_lflag &= ~(ICANON | ECHO);
    state.key.c_cc[VMIN] = 1;
    state.key.c_cc[VTIME] = 0;
    state.inKeyMode = 0;
    state.inEditMode = 0;
    state.resumed = 0;
    state.fd = fd;

    int slot = 0;
    for (int s : exitSignals) install(s, onExitSignal, &state.previous[slot++]);
    install(SIGTSTP, onStop, &state.previous[slot++]);
    install(SIGCONT, onContinue, &state.previous[slot++]);

    applyGameMode();
    if (found.c_cc[VEOF] != _POSIX_VDISABLE) endOfInputByte_ = static_cast<unsigned char>(found.c_cc[VEOF]);
    active_ = true;
}

void TerminalModes::leaveWordsToAnEditor() {
    if (!active_) return;
    const sigset_t handled = handledSignals();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &handled, &before);
    state.word = state.key;
    applyGameMode();
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

TerminalModes::~TerminalModes() {
    if (!active_) return;
    // Held off until the terminal is back as found; a signal that came meanwhile then acts
    // as it would have without the game.
    const sigset_t handled = handledSignals();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &handled, &before);
    int slot = 0;
    for (int s : exitSignals) sigaction(s, &state.previous[slot++], nullptr);
    for (int s : jobSignals) sigaction(s, &state.previous[slot++], nullptr);
    tcsetattr(state.fd, TCSANOW, &state.found);
    state.fd = -1;
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool TerminalModes::takeResumed() {
    if (!active_ || !state.resumed) return false;
    state.resumed = 0;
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
