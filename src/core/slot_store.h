// Where the three save slots live, behind an interface so tests can make writes fail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

class SlotStore {
public:
    virtual ~SlotStore() = default;
    // The whole file, or nothing when it is missing or cannot be read.
    virtual std::optional<std::string> read(const std::string& fileName) = 0;
    // True only when the file now holds exactly these contents; on false the slot's
    // previous contents are untouched.
    virtual bool write(const std::string& fileName, std::string_view contents) = 0;
    // When the file was last written, in calendar seconds; nothing when there is no file
    // to read.
    virtual std::optional<std::int64_t> savedAt(const std::string& fileName) = 0;
};

}  // namespace vantrell
