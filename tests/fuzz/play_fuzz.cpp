// libFuzzer target: the whole game from the main menu, played on any bytes.
#include <cstdint>

#include "fuzz/play_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrell::testing::playFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
