// Replays the damaged save files the fuzzer kept, so that every test run reads them again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/save_reader_property.h"

namespace vantrell::testing {
namespace {

namespace fs = std::filesystem;

TEST(SaveCorpus, EveryKeptFileLoadsWithoutHarm) {
    const fs::path corpus = fs::path(__FILE__).parent_path() / "fuzz" / "save_reader_corpus";
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(saveReaderFault(contents), "") << entry.path().filename();
        ++replayed;
    }
    EXPECT_GE(replayed, 10);
}

}  // namespace
}  // namespace vantrell::testing
