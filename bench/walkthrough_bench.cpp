// How long the game takes: the walkthrough replayed in this process, on the scripted console
// and on the real console from the piped script, and the start-up to the main menu.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "autopilot.h"
#include "memory_slot_store.h"
#include "save/disk_slot_store.h"
#include "fixed_clock.h"
#include "piped_replay.h"
#include "core/game.h"
#include "core/game_end.h"
#include "shell/main_menu.h"
#include "scripted_console.h"
#include "terminal/terminal_console.h"
#include "walkthrough_script.h"

namespace vantrell::testing {
namespace {

// Seconds per item: the counter that Google Benchmark turns into a time per command or screen.
benchmark::Counter perItem(double itemsPerIteration) {
    return benchmark::Counter(itemsPerIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

int playToTheEnd(Game& game) {
    try {
        mainMenu(game);
    } catch (const ProgramExit& exit) {
        return exit.status;
    }
}

// The walkthrough on the scripted console, the screens recorded as in the walkthrough test.
void scriptedWalkthrough(benchmark::State& bench) {
    const std::string script = walkthroughScript();
    int commands = 0;
    int screens = 0;
    for (auto _ : bench) {
        ScriptedConsole console;
        console.pipe(script);
        FixedClock clock(1);
        MemorySlotStore slots;
        PromptLog log(console, false);
        Game game(log, clock, slots);
        log.follow(game.state);
        if (playToTheEnd(game) != 0 || console.inputLeft())
            bench.SkipWithError("the walkthrough went astray");
        commands = log.promptCount;
        screens = console.clears() + 1;
    }
    bench.counters["commands"] = commands;
    bench.counters["screens"] = screens;
    bench.counters["per_command"] = perItem(commands);
    bench.counters["per_screen"] = perItem(screens);
}
BENCHMARK(scriptedWalkthrough)->Name("Walkthrough/Scripted")->Unit(benchmark::kMicrosecond);

// The script as a file to read from the start, as the game reads a pipe.
int inputHolding(const std::string& script) {
    const int fd = memfd_create("walkthrough", 0);
    if (fd < 0 || write(fd, script.data(), script.size()) != static_cast<ssize_t>(script.size())) return -1;
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// One replay of the piped script on the game's own console, the fights' clock fixed.
void playScript(const std::string& script, int output) {
    const int input = inputHolding(script);
    if (playPiped(input, output, 1) != programExit(0)) std::abort();
    close(input);
}

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The piped script as the measured binary plays it, the output thrown away.
void pipedWalkthrough(benchmark::State& bench) {
    const std::string script = walkthroughScript();
    // One untimed replay, kept, to count what it shows: a form feed for every clear.
    const PipedReplay kept = replayPiped(walkthroughPath, 1);
    const std::string& transcript = kept.output;
    if (kept.outcome != programExit(0) || count(transcript, "END OF DEMO") != 1) {
        bench.SkipWithError("the piped walkthrough went astray");
        return;
    }

    const int sink = open("/dev/null", O_WRONLY);
    for (auto _ : bench) playScript(script, sink);
    close(sink);
    const auto lines = static_cast<double>(count(script, "\n"));
    const auto commands = static_cast<double>(count(transcript, "Command: "));
    const auto screens = static_cast<double>(count(transcript, "\f") + 1);
    bench.counters["input_lines"] = lines;
    bench.counters["commands"] = commands;
    bench.counters["screens"] = screens;
    bench.counters["per_input_line"] = perItem(lines);
    bench.counters["per_command"] = perItem(commands);
    bench.counters["per_screen"] = perItem(screens);
}
BENCHMARK(pipedWalkthrough)->Name("Walkthrough/Piped")->Unit(benchmark::kMicrosecond);

// What main() does before the first key is awaited: the console, the game and the menu.
void startUpToMainMenu(benchmark::State& bench) {
    const int input = open("/dev/null", O_RDONLY);
    const int sink = open("/dev/null", O_WRONLY);
    for (auto _ : bench) {
        TerminalConsole console(input, sink);
        SystemClock clock;
        DiskSlotStore slots;
        Game game(console, clock, slots);
        drawMainMenu(game);
        benchmark::DoNotOptimize(game.state);
    }
    close(input);
    close(sink);
}
BENCHMARK(startUpToMainMenu)->Name("StartUpToMainMenu")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrell::testing

BENCHMARK_MAIN();
