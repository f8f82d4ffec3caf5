// The save slots as files in the working directory.
#pragma once

#include "save/slot_store.h"

namespace vantrell {

class DiskSlotStore final : public SlotStore {
public:
    std::optional<std::string> read(const std::string& fileName) override;
    bool write(const std::string& fileName, std::string_view contents) override;
};

}  // namespace vantrell
