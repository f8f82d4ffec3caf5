/*
 * Runs one whole game from a script and reports how it ended; replayPiped lends playPiped a memory
 * file for the screens and reads it back afterwards.
 */
#include "piped_replay.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/game.h"
#include "core/game_end.h"
#include "fixed_clock.h"
#include "memory_slot_store.h"
#include "shell/main_menu.h"
#include "terminal/terminal_console.h"

namespace vantrell::testing {

Outcome playPiped(int input, int output, std::int64_t second) {
    TerminalConsole console(input, output);
    FixedClock clock(second);
    MemorySlotStore slots;
    Game game(console, clock, slots);
    try {
        // GameEnded and ProgramExit unwind out of the menu and become outcomes below; any other
        // exception passes on to the caller.
        mainMenu(game);
    } catch (const GameEnded&) {
        return gameEnded;
    } catch (const ProgramExit& exit) {
        return programExit(exit.status);
    }
    return returned;
}

PipedReplay replayPiped(const char* path, std::int64_t second) {
    const int input = open(path, O_RDONLY);
    const int output = memfd_create("transcript", 0);
    PipedReplay replay{playPiped(input, output, second), {}};
    char chunk[4096];
    // The game's writes left the shared offset at the transcript's end, where a read would return
    // nothing.
    lseek(output, 0, SEEK_SET);
    // A transcript of 5000 bytes comes as 4096, then 904, then 0, which ends the loop.
    for (ssize_t n; (n = read(output, chunk, sizeof chunk)) > 0;) replay.output.append(chunk, static_cast<std::size_t>(n));
    if (input >= 0) close(input);
    close(output);
    return replay;
}

}  // namespace vantrell::testing
