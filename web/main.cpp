// Vantrell on a web page: the page's console and the save slots in the browser's storage,
// under the main menu. Where the terminal game's program would end, the page says so and
// starts a new one at a key press.
#include <cstddef>
#include <cstdio>
#include <string>

#include "core/clock.h"
#include "core/game.h"
#include "core/game_end.h"
#include "save/disk_slot_store.h"
#include "shell/main_menu.h"
#include "web/flushed_slot_store.h"
#include "web/web_console.h"

// The page's side, in bindings.js. The waits return to the browser's event loop while they
// last (Asyncify), so the page stays alive while the game waits for a key.
extern "C" {
void vantrell_show(const char* bytes, std::size_t length);
int vantrell_wait_for_keys(int line, const char* offer, char* buffer, int size);
void vantrell_drop_keys();
void vantrell_open_slots(const char* directory);
void vantrell_load_slots();
int vantrell_flush_slots();
}

namespace vantrell {
namespace {

constexpr const char* slotDirectory = "/slots";

class BrowserPage final : public Page {
public:
    void show(std::string_view bytes) override { vantrell_show(bytes.data(), bytes.size()); }
    std::string waitForKeys(Wait wait, KeyOffer offer) override {
        // The offered keys go to the page one to a line.
        std::string offered;
        for (const std::string_view key : offer) (offered += key) += '\n';
        // A paste comes in pieces of this size, each drawn at most once.
        std::string keys(64 * 1024, '\0');
        const int got = vantrell_wait_for_keys(wait == Wait::line, offered.c_str(), keys.data(), int(keys.size()));
        keys.resize(static_cast<std::size_t>(got));
        return keys;
    }
    void dropWaitingKeys() override { vantrell_drop_keys(); }
};

class BrowserStorage final : public SlotStorage {
public:
    void load() override {
        if (!loaded_) vantrell_load_slots();
        loaded_ = true;
    }
    bool flush() override { return vantrell_flush_slots() != 0; }
    void forget(const std::string& fileName) override {
        std::remove((std::string(slotDirectory) + "/" + fileName).c_str());
    }

private:
    bool loaded_ = false;
};

// The slot files live in memory, where there is nothing to sync; an fsync here would copy the
// half-made save to lasting storage, which FlushedSlotStore does once the slot is whole.
class MemoryFileCalls final : public FileCalls {
public:
    int fsync(int) override { return 0; }
};

}  // namespace
}  // namespace vantrell

int main() {
    using namespace vantrell;
    BrowserPage page;
    WebConsole console(page);
    SystemClock clock;
    // The slots are read from the browser's storage while the main menu is drawn. Without
    // that storage they live in memory only, and every save says that it could not be made.
    vantrell_open_slots(slotDirectory);
    MemoryFileCalls calls;
    DiskSlotStore files(slotDirectory, calls);
    BrowserStorage storage;
    FlushedSlotStore slots(files, storage);
    for (;;) {
        try {
            Game game(console, clock, slots);
            mainMenu(game);
        } catch (const ProgramExit&) {
            console.setColor(color::highlight);
            console.writeLine();
            console.writeLine("The game has ended. Press any key to play again.");
            console.readKey();
        }
    }
}
