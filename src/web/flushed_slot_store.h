// Save slots kept as files in memory and copied to the browser's lasting storage after each
// write, so that "Saved." is shown only for a save that will still be there after a reload.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/slot_store.h"

namespace vantrell {

// The lasting storage behind the slot files in memory.
class SlotStorage {
public:
    virtual ~SlotStorage() = default;
    // Waits until the slots kept in lasting storage are in memory; at once after the first time.
    virtual void load() = 0;
    // Copies every slot file to lasting storage; false when the storage refused it or is full.
    virtual bool flush() = 0;
    // Removes a slot file from memory only.
    virtual void forget(const std::string& fileName) = 0;
};

class FlushedSlotStore final : public SlotStore {
public:
    FlushedSlotStore(SlotStore& files, SlotStorage& storage) : files_(files), storage_(storage) {}

    std::optional<std::string> read(const std::string& fileName) override;
    // On false the slot holds what it held before, in memory as in storage.
    bool write(const std::string& fileName, std::string_view contents) override;
    std::optional<std::int64_t> savedAt(const std::string& fileName) override;

private:
    SlotStore& files_;
    SlotStorage& storage_;
};

}  // namespace vantrell
