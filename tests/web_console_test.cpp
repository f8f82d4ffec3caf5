// The page's console on a fake page: key presses as the page's terminal sends them, the word
// prompt's editing and history, what reaches the terminal, and the transcript it keeps.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_end.h"
#include "core/white_space.h"
#include "fixed_clock.h"
#include "memory_slot_store.h"
#include "shell/main_menu.h"
#include "terminal/codes.h"
#include "terminal/terminal_console.h"
#include "walkthrough_script.h"
#include "web/web_console.h"

namespace vantrell {
namespace {

struct OutOfKeys {};

// Hands over one queued chunk per wait, as the page hands over one key press or paste.
class FakePage final : public Page {
public:
    void show(std::string_view bytes) override { shown += bytes; }
    std::string waitForKeys(Wait wait, KeyOffer offer) override {
        waits.push_back(wait);
        offers.emplace_back(offer.begin(), offer.end());
        shownAtWait.push_back(shown);
        if (chunks.empty()) throw OutOfKeys{};
        std::string chunk = chunks.front();
        chunks.pop_front();
        return chunk;
    }
    void dropWaitingKeys() override {
        chunks.clear();
        ++drops;
    }
    void addToTranscript(std::string_view) override {}

    std::deque<std::string> chunks;
    int drops = 0;
    std::string shown;
    std::vector<Wait> waits;
    std::vector<std::vector<std::string_view>> offers;
    std::vector<std::string> shownAtWait;
};

namespace key {
constexpr std::string_view up = "\x1b[A", down = "\x1b[B", right = "\x1b[C", left = "\x1b[D";
constexpr std::string_view home = "\x1b[H", end = "\x1b[F", del = "\x1b[3~", backspace = "\x7f";
constexpr std::string_view f5 = "\x1b[15~", pageUp = "\x1b[5~", altX = "\x1bx", enter = "\r";
}  // namespace key

// Each string one press; a string of several characters that is no sequence is typed press by
// press.
void queuePresses(FakePage& page, const std::vector<std::string_view>& presses) {
    for (std::string_view p : presses) {
        if (p.size() > 1 && p[0] != '\x1b')
            for (char c : p) page.chunks.emplace_back(1, c);
        else
            page.chunks.emplace_back(p);
    }
}

struct WebConsoleTest : ::testing::Test {
    FakePage page;
    WebConsole console{page};

    void press(const std::vector<std::string_view>& presses) { queuePresses(page, presses); }
    std::string word() {
        std::string w;
        console.readWord(w);
        return w;
    }
};

// The rest of the line after a command, else a line of its own, which Enter alone leaves empty.
TEST_F(WebConsoleTest, AnAnswerIsTheRestOfTheLineOrANewOneEvenAnEmptyOne) {
    press({"examine alarm shut-off", key::enter, key::enter, "talk", key::enter, " to the man ", key::enter});
    EXPECT_EQ(word(), "examine");
    EXPECT_EQ(console.readAnswer(), "alarm shut-off");
    EXPECT_EQ(console.readAnswer(), "");
    EXPECT_EQ(word(), "talk");
    EXPECT_EQ(console.readAnswer(), "to the man");
    console.unreadWords("the man");
    EXPECT_EQ(word(), "the");
}

TEST_F(WebConsoleTest, AKeyPressIsOneKeyWhateverItSends) {
    struct Case {
        std::string_view name;
        std::vector<std::string> chunks;
        std::vector<std::string> keys;
    };
    // clang-format off
    const Case cases[] = {
        {"a letter",        {"r"},                      {"r"}},
        {"arrows",          {"\x1b[A", "\x1bOB", "s"},  {"", "", "s"}},
        {"function keys",   {"\x1b[15~", "\x1bOP", "s"}, {"", "", "s"}},
        {"Alt combinations", {"\x1bx", "\x1b[", "s"},   {"", "", "s"}},
        {"Esc alone",       {"\x1b"},                   {"\x1b"}},
        // Esc and a letter typed apart are two presses, not Alt and the letter.
        {"Esc, then a letter", {"\x1b", "r"},           {"\x1b", "r"}},
        {"a paste",         {"rs\x1b[Ax"},              {"r", "s", "", "x"}},
        {"a character beyond ASCII", {"\xc3\xa9"},      {""}},
        {"Enter",           {"\r"},                     {"\r"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePage fresh;
        WebConsole keys(fresh);
        fresh.chunks.assign(c.chunks.begin(), c.chunks.end());
        std::vector<std::string> got;
        for (std::size_t i = 0; i < c.keys.size(); ++i) got.push_back(keys.readKey());
        EXPECT_EQ(got, c.keys);
        EXPECT_TRUE(fresh.chunks.empty());
        EXPECT_EQ(fresh.shown, "") << "a key is never echoed";
    }
}

// Keys typed ahead are forgotten on the page and in the rest of a paste alike.
TEST_F(WebConsoleTest, DroppingTypeAheadForgetsEveryKeyNotYetRead) {
    page.chunks = {"22", "2", "2"};
    EXPECT_EQ(console.readKey(), "2");
    console.dropTypeAhead();
    EXPECT_EQ(page.drops, 1);
    page.chunks = {"n"};
    EXPECT_EQ(console.readKey(), "n");
}

// The page shows the keys on offer as buttons; a pause offers none (any key), and so does a line.
TEST_F(WebConsoleTest, EachWaitTellsThePageWhatItTakes) {
    constexpr std::string_view runOrStay[] = {"s", "r"};
    press({"x", "r", " ", "go", key::enter});
    EXPECT_EQ(console.readKey(runOrStay), "x");
    EXPECT_EQ(console.readKey(runOrStay), "r");
    pauseAndClear(console);
    word();
    using Offer = std::vector<std::string_view>;
    EXPECT_EQ(page.offers, (std::vector<Offer>{{"s", "r"}, {"s", "r"}, {}, {}, {}, {}}));
    EXPECT_EQ(page.waits[2], Page::Wait::key);
    EXPECT_EQ(page.waits[3], Page::Wait::line);
}

TEST_F(WebConsoleTest, WhatWasWrittenIsShownBeforeAnyWait) {
    console.setColor(color::danger);
    console.writeText("Run or Stay? ");
    press({"r"});
    console.readKey();
    console.writeLine("Command:");
    press({"go", key::enter});
    word();
    ASSERT_GE(page.shownAtWait.size(), 2u);
    EXPECT_EQ(page.shownAtWait[0], sgrFor(color::danger) + "Run or Stay? ");
    EXPECT_EQ(page.waits[0], Page::Wait::key);
    EXPECT_EQ(page.waits[1], Page::Wait::line);
    EXPECT_EQ(page.shownAtWait[1], page.shownAtWait[0] + "Command:\n");
}

TEST_F(WebConsoleTest, AColourIsSentOnlyWhenItChanges) {
    console.setColor(color::normal);
    console.writeText("a");
    console.setColor(color::normal);
    console.writeText("b");
    console.setColor(color::heading);
    console.clearScreen();
    console.flush();
    // Dark blue on black, then grey on blue, then the display erased and the cursor home.
    EXPECT_EQ(page.shown, "\x1b[34;40mab\x1b[37;44m\x1b[2J\x1b[H");
}

// The page's terminal starts in colours of its own, so the first colour is sent whatever it is.
TEST_F(WebConsoleTest, TheFirstColourIsSentEvenIfItIsTheOneTheConsoleStartsIn) {
    console.setColor(color::highlight);
    console.writeText("a");
    console.flush();
    EXPECT_EQ(page.shown, "\x1b[37;40ma");
}

TEST_F(WebConsoleTest, ControlBytesInGameTextAreShownAsQuestionMarks) {
    console.writeLine("a\x1b[2Jb");
    console.flush();
    EXPECT_EQ(page.shown, "a?[2Jb\n");
}

TEST_F(WebConsoleTest, APauseTakesAnyKeyAndClears) {
    press({key::f5});
    pauseAndClear(console);
    console.flush();
    EXPECT_EQ(page.shown, std::string(pausePrompt) + "\n\x1b[2J\x1b[H");
}

TEST_F(WebConsoleTest, TheWordPromptEditsTheLine) {
    struct Case {
        std::string_view name;
        std::vector<std::string_view> presses;
        std::string_view word;
    };
    // clang-format off
    const Case cases[] = {
        {"typed",                 {"location", key::enter},                                    "location"},
        {"Left, then an insert",  {"locaton", key::left, key::left, "i", key::enter},          "location"},
        {"Backspace",             {"lox", key::backspace, "cation", key::enter},               "location"},
        {"Home and Delete",       {"xlocation", key::home, key::del, key::enter},              "location"},
        {"Home, then End",        {"ocation", key::home, "l", key::end, key::enter},           "location"},
        {"Home of a vt terminal", {"ocation", "\x1b[1~", "l", key::enter},                    "location"},
        {"Right past the end",    {"locatio", key::left, key::right, key::right, "n", key::enter}, "location"},
        {"Ctrl-U",                {"back", "\x15", "location", key::enter},                    "location"},
        {"Ctrl-W",                {"location back", "\x17", key::enter},                       "location"},
        {"Ctrl-K",                {"locationxx", key::left, key::left, "\x0b", key::enter},    "location"},
        {"Ctrl-W after blanks",   {"back  ", "\x17", "location", key::enter},                 "location"},
        {"keys that edit nothing", {"loca", key::f5, key::pageUp, key::altX, "\x1b", "tion", key::enter}, "location"},
        {"Backspace at the start", {key::backspace, key::left, "location", key::enter},        "location"},
        {"an empty line first",   {key::enter, "  ", key::enter, "location", key::enter},      "location"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePage fresh;
        WebConsole edited(fresh);
        queuePresses(fresh, c.presses);
        std::string got;
        edited.readWord(got);
        EXPECT_EQ(got, c.word);
        EXPECT_TRUE(fresh.chunks.empty());
    }
}

TEST_F(WebConsoleTest, WordsOfOneLineAnswerTheNextPromptsWithoutAWait) {
    press({"examine  door", key::enter});
    EXPECT_EQ(word(), "examine");
    const std::size_t waits = page.waits.size();
    EXPECT_EQ(word(), "door");
    EXPECT_EQ(page.waits.size(), waits);
    // The line is used up: the next word is typed anew.
    press({"back", key::enter});
    EXPECT_EQ(word(), "back");
}

TEST_F(WebConsoleTest, KeysWaitApartFromTheWordsOfATypedLine) {
    press({"action door", key::enter, "r"});
    EXPECT_EQ(word(), "action");
    EXPECT_EQ(console.readKey(), "r");
    EXPECT_EQ(word(), "door");
}

TEST_F(WebConsoleTest, TheLineIsEchoedAfterThePromptAndRedrawnAsItIsEdited) {
    console.writeText("Command: ");
    press({"lx", key::left, key::enter});
    word();
    console.flush();
    // Each redraw: the cursor to the line's start (column 10 counted from 1), the line, the
    // rest of the row erased, the cursor to its place.
    const std::string expected = "Command: "
                                 "\x1b[10Gl\x1b[K\x1b[11G"
                                 "\x1b[10Glx\x1b[K\x1b[12G"
                                 "\x1b[10Glx\x1b[K\x1b[11G\n";
    EXPECT_EQ(page.shown, expected);
}

// The keys the page hands over at once (a paste) are drawn once, cut where the line ends;
// keys that change nothing draw nothing, so no paste can flood the terminal.
TEST_F(WebConsoleTest, APasteIsDrawnOnceCutWhereTheLineEnds) {
    console.writeText("Command: ");
    page.chunks = {std::string(1 << 20, 'x') + "\x1b[Dy", std::string(key::home), std::string(key::home),
                   std::string(key::left), std::string(3, 'z'), std::string(key::enter)};
    EXPECT_EQ(word(), std::string(70, 'x'));
    console.flush();
    const std::string line(70, 'x');
    const std::string expected = "Command: "
                                 "\x1b[10G" + line + "\x1b[K\x1b[79G"
                                 "\x1b[10G" + line + "\x1b[K\x1b[10G"
                                 "\n";
    EXPECT_EQ(page.shown, expected) << "drawn for a key that changed nothing";
}

// With nothing before it on the row, the line starts in the first column and has the row
// but its last column.
TEST_F(WebConsoleTest, ALineAtTheStartOfARowHasTheWholeRow) {
    console.writeLine("Enemy:");
    press({"ab", key::enter});
    EXPECT_EQ(word(), "ab");
    console.flush();
    EXPECT_EQ(page.shown, "Enemy:\n\x1b[1Ga\x1b[K\x1b[2G\x1b[1Gab\x1b[K\x1b[3G\n");
    press({std::string(100, 'a'), key::enter});
    EXPECT_EQ(word(), std::string(WebConsole::columns - 1, 'a'));
}

// A line kept at a short prompt, recalled at a longer one, is cut to the room there is.
TEST_F(WebConsoleTest, ARecalledLineIsCutToTheRoomOfItsPrompt) {
    console.writeText("Command: ");
    press({std::string(60, 'a'), key::enter});
    EXPECT_EQ(word(), std::string(60, 'a'));
    const std::string longPrompt(50, '>');
    console.writeText(longPrompt);
    press({key::up, key::enter});
    EXPECT_EQ(word(), std::string(WebConsole::columns - 1 - longPrompt.size(), 'a'));
}

TEST_F(WebConsoleTest, ALineStopsShortOfTheTerminalsEdge) {
    const std::string prompt = "Command: ";
    console.writeText(prompt);
    press({std::string(100, 'a'), key::enter});
    EXPECT_EQ(word(), std::string(WebConsole::columns - 1 - prompt.size(), 'a'));
}

TEST_F(WebConsoleTest, UpAndDownWalkThroughTheLinesTypedBefore) {
    press({"forward", key::enter, "back", key::enter, "back", key::enter, "  ", key::enter, "left", key::enter});
    for (int i = 0; i < 4; ++i) word();
    // "back" twice is kept once, the blank line not at all; a line used again moves up.
    struct Case {
        std::vector<std::string_view> presses;
        std::string_view word;
    };
    const Case cases[] = {
        {{key::up, key::enter}, "left"},
        {{key::up, key::up, key::enter}, "back"},                             // forward left back
        {{key::up, key::up, key::up, key::up, key::up, key::enter}, "forward"},  // left back forward
        {{"loc", key::up, key::down, "ation", key::enter}, "location"},
        {{key::up, key::up, key::down, key::enter}, "location"},
        {{key::down, key::enter, "x", key::enter}, "x"},
        // A recalled line is edited like a typed one, and the kept line stays as it was.
        {{key::up, key::up, key::backspace, key::backspace, key::backspace, "e", key::enter}, "locate"},
        {{key::up, key::up, key::up, key::enter}, "location"},
    };
    for (const Case& c : cases) {
        press(c.presses);
        EXPECT_EQ(word(), c.word);
    }
}

TEST(PageLineEditor, KeepsOnlyTheLatestLines) {
    PageLineEditor editor;
    for (std::size_t i = 0; i <= PageLineEditor::historyLimit; ++i) {
        editor.begin(20);
        for (char c : std::to_string(i)) editor.press(std::string(1, c));
        editor.finish();
    }
    editor.begin(20);
    for (std::size_t i = 0; i < PageLineEditor::historyLimit + 5; ++i) editor.press("\x1b[A");
    EXPECT_EQ(editor.line(), "1");
}

// Plays a script as the terminal game reads one from a pipe: at a key wait the next
// character that does not end a line, at a word prompt the next word and Enter.
class ScriptPage final : public Page {
public:
    explicit ScriptPage(std::string script) : script_(std::move(script)) {}
    void show(std::string_view) override {}
    std::string waitForKeys(Wait wait, KeyOffer) override {
        const auto skipped = [wait](char c) { return wait == Wait::key ? c == '\n' || c == '\r' : isSpace(c); };
        while (at_ < script_.size() && skipped(script_[at_])) ++at_;
        if (at_ == script_.size()) throw OutOfKeys{};
        if (wait == Wait::key) return std::string(1, script_[at_++]);
        const std::size_t start = at_;
        while (at_ < script_.size() && !isSpace(script_[at_])) ++at_;
        return script_.substr(start, at_ - start) + "\r";
    }
    void dropWaitingKeys() override {}
    void addToTranscript(std::string_view plain) override { transcript += plain; }

    std::string transcript;

private:
    std::string script_;
    std::size_t at_ = 0;
};

// What the terminal game writes to its transcript, played from the script as from a pipe.
std::string terminalTranscript(const std::filesystem::path& script, std::int64_t second) {
    const int input = ::open(script.c_str(), O_RDONLY);
    const int screens = ::memfd_create("screens", 0);
    const int transcript = ::memfd_create("transcript", 0);
    {
        TerminalConsole console(input, screens, {.transcript = transcript});
        FixedClock clock(second);
        testing::MemorySlotStore slots;
        Game game(console, clock, slots);
        EXPECT_THROW(mainMenu(game), ProgramExit);
    }
    std::string written;
    char chunk[4096];
    ::lseek(transcript, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(transcript, chunk, sizeof chunk)) > 0;) written.append(chunk, static_cast<std::size_t>(n));
    for (const int fd : {input, screens, transcript}) ::close(fd);
    return written;
}

// The page's transcript is the one a terminal writes for the same play.
TEST(WebConsoleTranscript, ReadsAsTheTerminalGamesTranscript) {
    constexpr std::int64_t second = 1'700'000'000;
    // The page's line stops at the screen's edge, where a pipe's goes on: words cut to fit.
    std::string script;
    std::size_t wordLength = 0;
    for (const char c : testing::walkthroughScript()) {
        wordLength = isSpace(c) ? 0 : wordLength + 1;
        if (wordLength <= 60) script += c;
    }
    const std::filesystem::path scriptFile =
        std::filesystem::temp_directory_path() / ("vantrell-page-script-" + std::to_string(::getpid()));
    std::ofstream(scriptFile, std::ios::binary) << script;
    ScriptPage page(script);
    WebConsole console(page);
    FixedClock clock(second);
    testing::MemorySlotStore slots;
    Game game(console, clock, slots);
    EXPECT_THROW(mainMenu(game), ProgramExit);
    console.flush();
    EXPECT_EQ(page.transcript, terminalTranscript(scriptFile, second));
    std::filesystem::remove(scriptFile);
    EXPECT_NE(page.transcript.find("END OF DEMO"), std::string::npos);
    EXPECT_NE(page.transcript.find("Run or Stay? r\n"), std::string::npos) << "with the keys pressed";
}

}  // namespace
}  // namespace vantrell
