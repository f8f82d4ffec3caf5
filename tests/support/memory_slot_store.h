// Save slots held in memory, with a switch that makes every write fail.
#pragma once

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
        return true;
    }

    std::map<std::string, std::string> files;
    bool refuseWrites = false;
};

}  // namespace vantrell::testing
