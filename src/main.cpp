// Vantrell: start-up, the main menu, and the way out.
#include "save/disk_slot_store.h"
#include "core/clock.h"
#include "core/game.h"
#include "core/game_end.h"
#include "shell/main_menu.h"
#include "terminal/terminal_console.h"

int main() {
    using namespace vantrell;
    try {
        // The console restores the terminal when it goes out of scope, on every way out.
        TerminalConsole console;
        SystemClock clock;
        DiskSlotStore slots;
        Game game(console, clock, slots);
        console.switchToFullScreen();
        mainMenu(game);
    } catch (const ProgramExit& exit) {
        return exit.status;
    }
}
