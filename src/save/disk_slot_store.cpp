#include "save/disk_slot_store.h"

namespace vantrell {

// Placeholder until saving is built.
std::optional<std::string> DiskSlotStore::read(const std::string&) { return std::nullopt; }
bool DiskSlotStore::write(const std::string&, std::string_view) { return false; }

}  // namespace vantrell
