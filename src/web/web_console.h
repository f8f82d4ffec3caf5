// The console on a web page: the game's screens go to the page's terminal as text and escape
// sequences, and its key presses come back from it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/console.h"
#include "core/typed_words.h"
#include "web/page_line_editor.h"

namespace vantrell {

// The page around the console: its terminal, and what is typed into it.
class Page {
public:
    enum class Wait { key, line };

    virtual ~Page() = default;
    // Bytes of text and escape sequences for the terminal.
    virtual void show(std::string_view bytes) = 0;
    // Blocks until the player types, and gives what one key press (or one paste) sent.
    // `wait` tells whether a single key or a line is being waited for, and `offer` which keys
    // a key wait takes, for buttons to press instead.
    virtual std::string waitForKeys(Wait wait, KeyOffer offer) = 0;
    // Forgets the key presses typed and not yet handed over.
    virtual void dropWaitingKeys() = 0;
    // More of the game as played, in a terminal transcript's plain form, for the player to
    // keep: text without escape sequences, a form feed for each cleared screen, each word read
    // on its own line after its prompt and each key pressed after its own.
    virtual void addToTranscript(std::string_view plain) = 0;
};

class WebConsole final : public Console {
public:
    // The page's terminal has this size; a typed line stops one column short of its edge.
    static constexpr std::size_t columns = 80;
    static constexpr std::size_t rows = 25;

    explicit WebConsole(Page& page) : page_(page) {}
    WebConsole(const WebConsole&) = delete;
    WebConsole& operator=(const WebConsole&) = delete;

    void setColor(Attribute attribute) override;
    void restoreColors() override;
    void clearScreen() override;
    void writeText(std::string_view text) override;
    void writeLine(std::string_view text = {}) override;
    void readWord(std::string& target) override;
    std::string readAnswer() override;
    void unreadWords(std::string_view words) override { typed_.giveBack(words); }
    std::string readKey(KeyOffer offer = anyKey) override;
    // The page is a terminal the player types into: what he typed ahead is dropped.
    void dropTypeAhead() override;
    std::optional<ScreenSize> screenSize() const override { return ScreenSize{int{columns}, int{rows}}; }

    // Shows what was written so far. Every read does this before it waits.
    void flush();

private:
    struct Press {
        std::string bytes;
        std::string key;  // its character, or "" for a key that sends none
    };

    void put(std::string_view bytes);
    void record(std::string_view plain) { recorded_ += plain; }
    void recordKey(std::string_view key);
    void recordTyped(std::string_view typed);
    Press nextPress(Page::Wait wait, KeyOffer offer = anyKey);
    void readEditedLine(std::string& typed);

    Page& page_;
    std::string pending_;
    std::string recorded_;  // transcript not yet handed to the page
    Attribute color_ = color::highlight;
    bool colorShown_ = false;
    std::size_t column_ = 0;  // where the cursor is on its line

    bool keysWaiting() const { return keysAt_ < keys_.size(); }

    // The last key presses or paste the page handed over, read up to keysAt_.
    std::string keys_;
    std::size_t keysAt_ = 0;
    // Typed lines, whose words wait for the next word prompts.
    TypedWords typed_;
    PageLineEditor editor_;
};

}  // namespace vantrell
