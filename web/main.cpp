// Vantrell on a web page: the page's console and the saved games in the browser's storage,
// under the main menu. Where the terminal game's program would end, the page says so and
// starts a new one at a key press.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/clock.h"
#include "core/game.h"
#include "core/game_end.h"
#include "save/disk_slot_store.h"
#include "save/save_menu.h"
#include "shell/command_loop.h"
#include "shell/main_menu.h"
#include "browser_saves.h"
#include "web/web_console.h"

// The page's side, in bindings.js and saves_bindings.js. The waits return to the browser's
// event loop while they last (Asyncify), so the page stays alive while the game waits for a key.
extern "C" {
void vantrell_show(const char* bytes, std::size_t length);
int vantrell_wait_for_keys(int line, const char* offer, char* buffer, int size);
void vantrell_drop_keys();
void vantrell_add_to_transcript(const char* bytes, std::size_t length);
int vantrell_take_request(char* buffer, int size, int* length);
void vantrell_request_done(const char* message);
}

namespace vantrell {
namespace {

// The player chose to go on with the game kept from before the reload.
struct ResumeChosen {};

// What the saves panel asks of the game, taken while the game waits for a key.
constexpr int resumeRequest = 0;  // otherwise the slot a file is imported into

class BrowserPage final : public Page {
public:
    explicit BrowserPage(BrowserSaves& saves) : saves_(saves) {}

    void show(std::string_view bytes) override { vantrell_show(bytes.data(), bytes.size()); }
    std::string waitForKeys(Wait wait, KeyOffer offer) override {
        // The offered keys go to the page one to a line.
        std::string offered;
        for (const std::string_view key : offer) (offered += key) += '\n';
        // A paste comes in pieces of this size, each drawn at most once.
        std::string keys(64 * 1024, '\0');
        for (;;) {
            const int got = vantrell_wait_for_keys(wait == Wait::line, offered.c_str(), keys.data(), int(keys.size()));
            if (got < 0) {
                takeRequest();
                continue;
            }
            keys.resize(static_cast<std::size_t>(got));
            return keys;
        }
    }
    void dropWaitingKeys() override { vantrell_drop_keys(); }
    void addToTranscript(std::string_view plain) override { vantrell_add_to_transcript(plain.data(), plain.size()); }

private:
    // Between key presses, so the screen and the line being typed stay as they are.
    void takeRequest() {
        // One byte more than a slot may hold shows a file too large for one.
        std::string file(DiskSlotStore::readLimit + 1, '\0');
        int length = 0;
        const int request = vantrell_take_request(file.data(), static_cast<int>(file.size()), &length);
        if (request == resumeRequest) {
            vantrell_request_done("");
            // Only from the menus: a game in play is never left but by its own ways.
            if (!saves_.inGame() && saves_.kept()) throw ResumeChosen{};
            return;
        }
        if (request < 1 || request > 3) return;
        file.resize(static_cast<std::size_t>(std::min<int>(length, static_cast<int>(file.size()))));
        vantrell_request_done(saves_.importInto(request, file).c_str());
    }

    BrowserSaves& saves_;
};

// The game kept from before the reload, played until it ends; then the menu comes.
void resume(Game& game, BrowserSaves& saves) {
    const std::optional<std::string> kept = saves.kept();
    Session session;
    try {
        if (kept && resumeAtStart(game, *kept)) readCommands(game, session);
        saves.forgetKept();
    } catch (const GameEnded&) {
        afterGame(game);
    }
}

}  // namespace
}  // namespace vantrell

int main() {
    using namespace vantrell;
    BrowserSaves saves;
    BrowserPage page(saves);
    WebConsole console(page);
    SystemClock clock;
    enum class Next { menu, resume, ended };
    Next next = Next::menu;
    for (;;) {
        try {
            Game game(console, clock, saves, saves);
            if (next == Next::ended) {
                console.setColor(color::highlight);
                console.writeLine();
                console.writeLine("The game has ended. Press any key to play again.");
                console.readKey();
            }
            if (std::exchange(next, Next::menu) == Next::resume) resume(game, saves);
            mainMenu(game);
        } catch (const ResumeChosen&) {
            next = Next::resume;
        } catch (const ProgramExit&) {
            saves.gameEnded();
            next = Next::ended;
        }
    }
}
