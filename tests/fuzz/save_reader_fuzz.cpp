// libFuzzer target: any bytes at all, read as a save file.
#include <cstdint>
#include <cstdio>

#include "fuzz/save_reader_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        vantrell::testing::saveReaderFault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "save reader fault: %s\n", fault.c_str());
        __builtin_trap();
    }
    return 0;
}
