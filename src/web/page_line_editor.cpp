/*
 * Edits one line of text in memory, a key press at a time, and draws nothing itself. begin()
 * empties the line and sets its room, press() is then called for each key until it returns true,
 * and finish() hands the line over and files it in the history. A press either inserts a printable
 * ASCII character at the cursor or is looked up in a table of key bytes that names the edit to
 * make. The cursor stays between 0 and the line's length, which the erasing and inserting calls
 * rely on.
 */
#include "web/page_line_editor.h"

#include <utility>

namespace vantrell {

namespace {

enum class Edit { none, enter, left, right, home, end, backspace, erase, eraseToStart, eraseToEnd, eraseWord, up, down };

struct EditKey {
    std::string_view bytes;
    Edit edit;
};

// The keys as the page's terminal sends them, with their Ctrl letters as a shell knows them;
// any other key that is not a printable character does nothing.
// clang-format off
constexpr EditKey editKeys[] = {
    {.bytes = "\r",      .edit = Edit::enter},      {.bytes = "\n",      .edit = Edit::enter},
    {.bytes = "\x1b[D",  .edit = Edit::left},       {.bytes = "\x1bOD",  .edit = Edit::left},
    {.bytes = "\x02",    .edit = Edit::left},
    {.bytes = "\x1b[C",  .edit = Edit::right},      {.bytes = "\x1bOC",  .edit = Edit::right},
    {.bytes = "\x06",    .edit = Edit::right},
    {.bytes = "\x1b[H",  .edit = Edit::home},       {.bytes = "\x1bOH",  .edit = Edit::home},
    {.bytes = "\x1b[1~", .edit = Edit::home},       {.bytes = "\x01",    .edit = Edit::home},
    {.bytes = "\x1b[F",  .edit = Edit::end},        {.bytes = "\x1bOF",  .edit = Edit::end},
    {.bytes = "\x1b[4~", .edit = Edit::end},        {.bytes = "\x05",    .edit = Edit::end},
    {.bytes = "\x7f",    .edit = Edit::backspace},  {.bytes = "\b",      .edit = Edit::backspace},
    {.bytes = "\x1b[3~", .edit = Edit::erase},      {.bytes = "\x04",    .edit = Edit::erase},
    {.bytes = "\x15",    .edit = Edit::eraseToStart},
    {.bytes = "\x0b",    .edit = Edit::eraseToEnd},
    {.bytes = "\x17",    .edit = Edit::eraseWord},
    {.bytes = "\x1b[A",  .edit = Edit::up},         {.bytes = "\x1bOA",  .edit = Edit::up},
    {.bytes = "\x10",    .edit = Edit::up},
    {.bytes = "\x1b[B",  .edit = Edit::down},       {.bytes = "\x1bOB",  .edit = Edit::down},
    {.bytes = "\x0e",    .edit = Edit::down},
};
// clang-format on

Edit editOf(std::string_view key) {
    // The whole key must match, so an escape sequence has to arrive in one piece.
    for (const EditKey& k : editKeys)
        if (k.bytes == key) return k.edit;
    return Edit::none;
}

// Words the game knows are plain ASCII; other characters could never match one.
bool isTypedCharacter(std::string_view key) { return key.size() == 1 && key[0] >= 0x20 && key[0] < 0x7f; }

}  // namespace

void PageLineEditor::begin(std::size_t room) {
    line_.clear();
    cursor_ = 0;
    room_ = room;
    // One past the newest kept line, so the first Up shows the newest.
    recalled_ = history_.size();
    draft_.clear();
}

bool PageLineEditor::press(std::string_view key) {
    if (isTypedCharacter(key)) {
        // In a full line the character is dropped and the cursor stays; with a room of 0 nothing
        // can be typed.
        if (line_.size() < room_) line_.insert(cursor_++, 1, key[0]);
        return false;
    }
    switch (editOf(key)) {
        case Edit::enter:
            return true;
        case Edit::left:
            if (cursor_ > 0) --cursor_;
            break;
        case Edit::right:
            if (cursor_ < line_.size()) ++cursor_;
            break;
        case Edit::home:
            cursor_ = 0;
            break;
        case Edit::end:
            cursor_ = line_.size();
            break;
        case Edit::backspace:
            if (cursor_ > 0) line_.erase(--cursor_, 1);
            break;
        case Edit::erase:
            if (cursor_ < line_.size()) line_.erase(cursor_, 1);
            break;
        case Edit::eraseToStart:
            line_.erase(0, cursor_);
            cursor_ = 0;
            break;
        case Edit::eraseToEnd:
            line_.erase(cursor_);
            break;
        case Edit::eraseWord: {
            // Spaces before the cursor go first, then the word before them: with the cursor at the
            // end of "go north  ", from moves from 10 to 8 to 3, leaving "go ".
            std::size_t from = cursor_;
            while (from > 0 && line_[from - 1] == ' ') --from;
            while (from > 0 && line_[from - 1] != ' ') --from;
            line_.erase(from, cursor_ - from);
            cursor_ = from;
            break;
        }
        case Edit::up:
            if (recalled_ > 0) recall(recalled_ - 1);
            break;
        case Edit::down:
            if (recalled_ < history_.size()) recall(recalled_ + 1);
            break;
        case Edit::none:
            break;
    }
    return false;
}

void PageLineEditor::recall(std::size_t index) {
    // Only the line being typed is saved; changes made to a recalled line are lost on the next
    // move, and its entry in history_ stays as it was.
    if (recalled_ == history_.size()) draft_ = line_;
    recalled_ = index;
    line_ = recalled_ == history_.size() ? draft_ : history_[recalled_];
    // Kept at a wider prompt, a line may not fit this one.
    if (line_.size() > room_) line_.resize(room_);
    cursor_ = line_.size();
}

std::string PageLineEditor::finish() {
    // Each line is kept once, in the place of its last use.
    if (line_.find_first_not_of(' ') != std::string::npos) {
        // Removing the duplicate before the limit is checked keeps a repeated line from pushing
        // out the oldest: "look", "go", then "look" again leaves "go", "look".
        std::erase(history_, line_);
        if (history_.size() == historyLimit) history_.erase(history_.begin());
        history_.push_back(line_);
    }
    recalled_ = history_.size();
    // The line is left empty but the cursor is not moved, so begin() must come before the next
    // press.
    return std::exchange(line_, {});
}

}  // namespace vantrell
