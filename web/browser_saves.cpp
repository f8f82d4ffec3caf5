#include "browser_saves.h"

#include "core/game_state.h"
#include "save/disk_slot_store.h"
#include "save/save_file.h"
#include "save/save_menu.h"

// The page's side, in saves_bindings.js. Slot reads and writes return to the browser's event
// loop while they wait for storage (Asyncify).
extern "C" {
int vantrell_read_slot(const char* name, char* buffer, int size);
int vantrell_write_slot(const char* name, const char* bytes, int length);
int vantrell_slot_saved_at(const char* name, double* seconds);
void vantrell_keep_resume(const char* text, int unsaved);
void vantrell_drop_resume();
int vantrell_resume_state(char* buffer, int size);
}

namespace vantrell {

namespace {

std::string slotName(int slot) { return std::string(slotFiles[static_cast<std::size_t>(slot - 1)]); }

}  // namespace

std::optional<std::string> BrowserSaves::read(const std::string& fileName) {
    // As much as a slot file on disk would be read.
    std::string buffer(DiskSlotStore::readLimit, '\0');
    const int got = vantrell_read_slot(fileName.c_str(), buffer.data(), static_cast<int>(buffer.size()));
    if (got < 0) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(got));
    return buffer;
}

std::optional<std::int64_t> BrowserSaves::savedAt(const std::string& fileName) {
    double seconds = 0;
    if (vantrell_slot_saved_at(fileName.c_str(), &seconds) == 0) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

bool BrowserSaves::write(const std::string& fileName, std::string_view contents) {
    if (vantrell_write_slot(fileName.c_str(), contents.data(), static_cast<int>(contents.size())) == 0)
        return false;
    settled_ = contents;
    return true;
}

void BrowserSaves::gameBegun(const GameState& state) {
    inGame_ = false;
    settled_ = writeSave(state);
    forgetKept();
}

void BrowserSaves::promptReached(const GameState& state) {
    inGame_ = true;
    std::string text = writeSave(state);
    const bool unsaved = text != settled_;
    if (text == keptText_ && unsaved == keptUnsaved_) return;
    vantrell_keep_resume(text.c_str(), unsaved);
    keptText_ = std::move(text);
    keptUnsaved_ = unsaved;
}

// A game left at the menus before its first prompt (the load menu cancelled) was never in
// play: what the page kept from before the reload stays.
void BrowserSaves::gameEnded() {
    if (inGame_) forgetKept();
    inGame_ = false;
    settled_.clear();
}

std::optional<std::string> BrowserSaves::kept() const {
    char buffer[1024];
    const int got = vantrell_resume_state(buffer, sizeof buffer);
    if (got < 0 || got > static_cast<int>(sizeof buffer)) return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(got));
}

void BrowserSaves::forgetKept() {
    vantrell_drop_resume();
    keptText_.clear();
}

std::string BrowserSaves::importInto(int slot, std::string_view contents) {
    const std::string unchanged = " Slot " + std::to_string(slot) + " is unchanged.";
    if (contents.size() > DiskSlotStore::readLimit) return "Not imported: the file is too large to be a save." + unchanged;
    if (!loadsWhole(contents)) return "Not imported: \"" + std::string(damagedSlot[0]) + "\"" + unchanged;
    // Written as it came, so that it is exported again byte for byte.
    if (vantrell_write_slot(slotName(slot).c_str(), contents.data(), static_cast<int>(contents.size())) == 0)
        return "The game could not be saved." + unchanged;
    return "Imported into slot " + std::to_string(slot) + ".";
}

}  // namespace vantrell
