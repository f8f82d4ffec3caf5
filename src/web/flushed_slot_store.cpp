#include "web/flushed_slot_store.h"

namespace vantrell {

std::optional<std::string> FlushedSlotStore::read(const std::string& fileName) {
    storage_.load();
    return files_.read(fileName);
}

std::optional<std::int64_t> FlushedSlotStore::savedAt(const std::string& fileName) {
    storage_.load();
    return files_.savedAt(fileName);
}

bool FlushedSlotStore::write(const std::string& fileName, std::string_view contents) {
    storage_.load();
    const std::optional<std::string> before = files_.read(fileName);
    if (!files_.write(fileName, contents)) return false;
    if (storage_.flush()) return true;
    // What storage did not take must not be loaded from memory either, nor reach storage with
    // the next save that does.
    if (before)
        files_.write(fileName, *before);
    else
        storage_.forget(fileName);
    return false;
}

}  // namespace vantrell
