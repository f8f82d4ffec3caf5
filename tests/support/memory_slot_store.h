// Save slots held in memory, with a switch that makes every write fail; each write is stamped
// with the time a test sets.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/slot_store.h"

namespace vantrell::testing {

class MemorySlotStore final : public SlotStore {
public:
    std::optional<std::string> read(const std::string& fileName) override {
        auto it = files.find(fileName);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& fileName, std::string_view contents) override {
        if (refuseWrites) return false;
        files[fileName] = std::string(contents);
        times[fileName] = writeTime;
        return true;
    }
    // A file a test put in place by hand was written at writeTime too.
    std::optional<std::int64_t> savedAt(const std::string& fileName) override {
        if (!files.contains(fileName)) return std::nullopt;
        auto it = times.find(fileName);
        return it == times.end() ? writeTime : it->second;
    }

    std::map<std::string, std::string> files;
    bool refuseWrites = false;
    std::map<std::string, std::int64_t> times;
    std::int64_t writeTime = 1'700'000'000;
};

}  // namespace vantrell::testing
