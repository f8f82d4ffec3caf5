#include "web/flushed_slot_store.h"

namespace vantrell {

bool FlushedSlotStore::write(const std::string& fileName, std::string_view contents) {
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
