// Golden transcripts: scripts that reach every kind of screen, played through the game's own
// console as from a pipe under a fixed clock, must write exactly the checked-in transcripts.
// After a change that is meant to alter a screen, refresh them with
//   VANTRELL_REFRESH_TRANSCRIPTS=1 build/tests/vantrell_tests --gtest_filter='Transcripts*'
// and review every line of the diff.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "piped_replay.h"
#include "walkthrough_script.h"

namespace vantrell::testing {
namespace {

namespace fs = std::filesystem;

const fs::path transcripts = fs::path(__FILE__).parent_path() / "transcripts";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The script's transcript, ended by a line that says how the program ended.
std::string play(const fs::path& script, std::int64_t second) {
    EXPECT_TRUE(fs::exists(script)) << script;
    const PipedReplay run = replayPiped(script.c_str(), second);
    EXPECT_NE(run.outcome, gameEnded) << "a game's end escaped the main menu";
    const std::string ending =
        run.outcome == returned ? "[end of input]" : "[exit " + std::to_string(run.outcome.status) + "]";
    return run.output + ending + "\n";
}

void expectTranscript(const fs::path& script, std::int64_t second, const std::string& name) {
    const std::string got = play(script, second);
    const fs::path golden = transcripts / (name + ".out");
    if (std::getenv("VANTRELL_REFRESH_TRANSCRIPTS")) {
        std::ofstream(golden, std::ios::binary) << got;
        return;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; refresh the transcripts";
    const std::string want = readFile(golden);
    if (got == want) return;
    // Point at the first line that differs rather than dumping two whole games.
    std::size_t at = 0, line = 1;
    while (at < got.size() && at < want.size() && got[at] == want[at]) line += got[at++] == '\n';
    const auto around = [&](const std::string& s) {
        const std::size_t begin = s.rfind('\n', at == 0 ? 0 : at - 1);
        return s.substr(begin == std::string::npos ? 0 : begin + 1, 160);
    };
    ADD_FAILURE() << name << " differs at line " << line << "\n  want: " << around(want) << "\n  got:  " << around(got);
}

TEST(Transcripts, EveryScriptWritesItsTranscript) {
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(transcripts)) {
        if (entry.path().extension() != ".in") continue;
        expectTranscript(entry.path(), 1, entry.path().stem().string());
        ++scripts;
    }
    EXPECT_GE(scripts, 4);
}

// Fights go by the clock, so the walkthrough is kept under two seeds.
TEST(Transcripts, TheWalkthroughUnderTwoSeeds) {
    expectTranscript(walkthroughPath, 1, "walkthrough.1");
    expectTranscript(walkthroughPath, 1'700'000'000, "walkthrough.1700000000");
}

}  // namespace
}  // namespace vantrell::testing
