// Vantrell: the command line, start-up, the main menu, and the way out.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/game.h"
#include "core/game_end.h"
#include "save/disk_slot_store.h"
#include "save/save_menu.h"
#include "shell/main_menu.h"
#include "shell/options.h"
#include "terminal/terminal_console.h"

namespace {

using namespace vantrell;

// Standard output holds the answer to --help or --version; a failed write is not a success.
int answer(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "vantrell: write error: %s\n", std::strerror(errno));
    return 1;
}

int refuse(const std::string& why) {
    std::fprintf(stderr, "%s\n%.*s\n", why.c_str(), static_cast<int>(tryHelp.size()), tryHelp.data());
    return 2;
}

TerminalOptions::Colors colorsFor(ColorWhen when) {
    switch (when) {
        case ColorWhen::always:
            return TerminalOptions::Colors::always;
        case ColorWhen::never:
            return TerminalOptions::Colors::never;
        case ColorWhen::automatic:
            break;
    }
    return TerminalOptions::Colors::whenTerminal;
}

int play(const TerminalOptions& terminal, const Options& options, DiskSlotStore& slots) {
    // The console restores the terminal when it goes out of scope, on every way out.
    TerminalConsole console(0, 1, terminal);  // standard input and output
    SystemClock clock;
    slots.removeAbandonedTemporaries(slotFiles);
    Game game(console, clock, slots);
    int status = 0;
    try {
        mainMenu(game, options.loadSlot);
    } catch (const ProgramExit& exit) {
        status = exit.status;
    }
    console.finish();
    return status;
}

// A standard descriptor left closed would be the next file opened: the transcript would get
// the screen, or the errors. Closed input reads as empty; a closed output is one that cannot
// be written, found before the game starts. Each is opened on /dev/null, so no file takes it.
bool standardOutputsOpen() {
    bool open = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor, so this one.
        ::open("/dev/null", (fd == 0 ? O_RDONLY : O_WRONLY) | O_NOCTTY);
        if (fd != 0) open = false;
    }
    return open;
}

int refuseTranscript(const std::string& path, const char* why) {
    std::fprintf(stderr, "vantrell: cannot write the transcript '%s': %s\n", path.c_str(), why);
    return 2;
}

// After the console has put the terminal back, so the line stands on a line of its own.
int fail(const char* what) {
    std::fprintf(stderr, "vantrell: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Everything on the command line is read before the terminal is touched.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const char* noColor = std::getenv("NO_COLOR");
    const Options options = parseOptions(arguments, noColor != nullptr ? noColor : "");
    switch (options.action) {
        case Options::Action::help:
            return answer(helpText);
        case Options::Action::version:
            return answer(versionText);
        case Options::Action::refuse:
            return refuse(options.error);
        case Options::Action::play:
            break;
    }
    if (!standardOutputsOpen()) {
        std::fprintf(stderr, "vantrell: %s: %s\n", outputFailed, std::strerror(EBADF));
        return 1;
    }
    TerminalOptions terminal{.colors = colorsFor(options.color)};
    DiskSlotStore slots;
    if (options.transcript) {
        const std::string& path = *options.transcript;
        struct stat before {};
        const bool existed = ::stat(path.c_str(), &before) == 0;
        terminal.transcript = TerminalConsole::openTranscript(path);
        if (terminal.transcript < 0) return refuseTranscript(path, std::strerror(errno));
        if (slots.isSlotFile(terminal.transcript, slotFiles)) {
            // Made only now by that open: no empty slot is left behind.
            struct stat made {};
            if (!existed && ::lstat(path.c_str(), &made) == 0 && S_ISREG(made.st_mode)) ::unlink(path.c_str());
            return refuseTranscript(path, "it is a save slot");
        }
    }
    try {
        return play(terminal, options, slots);
    } catch (const ProgramExit& exit) {
        return exit.status;
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& error) {
        return fail(error.what());
    } catch (...) {
        return fail("stopped by an unexpected error");
    }
}
