// Replays the inputs the play fuzzer kept, so every test run plays them again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/play_input.h"

namespace vantrell::testing {
namespace {

namespace fs = std::filesystem;

// Fails on an exception or crash as well as on a bad status, since each input is played in this
// same process.
TEST(PlayCorpus, EveryKeptInputPlaysToAnEnd) {
    // The folder is found from this source file's own path, so the test does not depend on the
    // directory it is started in.
    const fs::path corpus = fs::path(__FILE__).parent_path() / "fuzz" / "play_corpus";
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const int status = playFromBytes(bytes);
        EXPECT_TRUE(status == 0 || status == 1) << entry.path().filename() << " ended with " << status;
        ++replayed;
    }
    // With an empty folder the loop above would check nothing and still pass.
    EXPECT_GT(replayed, 0);
}

TEST(PlayCorpus, BytesBecomeKeysAndLines) {
    ScriptedConsole console;
    // Three key reads and one word read use up the four bytes exactly, and the arrow comes back as
    // an empty key.
    feedPlayInput(console, std::string("\x01\x1b\x7f\x88", 4));  // "1", "r", an arrow, "examine"
    EXPECT_EQ(console.readKey(), "1");
    EXPECT_EQ(console.readKey(), "r");
    EXPECT_EQ(console.readKey(), "");
    std::string word;
    console.readWord(word);
    EXPECT_EQ(word, "examine");
    EXPECT_FALSE(console.inputLeft());
}

}  // namespace
}  // namespace vantrell::testing
