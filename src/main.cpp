// Vantrell: start-up, the main menu, and the way out.
#include <cstdio>
#include <exception>
#include <new>

#include "core/clock.h"
#include "core/game.h"
#include "core/game_end.h"
#include "save/disk_slot_store.h"
#include "save/save_menu.h"
#include "shell/main_menu.h"
#include "terminal/terminal_console.h"

namespace {

int play() {
    using namespace vantrell;
    // The console restores the terminal when it goes out of scope, on every way out.
    TerminalConsole console;
    SystemClock clock;
    DiskSlotStore slots;
    slots.removeAbandonedTemporaries(slotFiles);
    Game game(console, clock, slots);
    console.switchToFullScreen();
    int status = 0;
    try {
        mainMenu(game);
    } catch (const ProgramExit& exit) {
        status = exit.status;
    }
    console.finish();
    return status;
}

// After the console has put the terminal back, so the line stands on a line of its own.
int fail(const char* what) {
    std::fprintf(stderr, "vantrell: %s\n", what);
    return 1;
}

}  // namespace

int main() {
    try {
        return play();
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& error) {
        return fail(error.what());
    } catch (...) {
        return fail("stopped by an unexpected error");
    }
}
