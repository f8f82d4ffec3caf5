#include "terminal/line_editor.h"

#ifdef VANTRELL_LINE_EDITING
#include <editline/readline.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#endif

namespace vantrell {

#ifdef VANTRELL_LINE_EDITING

namespace {

// libedit calls back through plain functions: this is the reader of the editor they serve.
std::function<int()>* currentNextByte = nullptr;

// libedit takes one wide character per call; the bytes of a character are put together here
// in the player's locale, as libedit's own reader would.
int nextCharacter(FILE*) {
    std::mbstate_t shift{};
    for (;;) {
        const int byte = (*currentNextByte)();
        if (byte == LineEditor::interrupted) {
            // As libedit's own reader does after a resume: the shell has written over the line.
            rl_forced_update_display();
            continue;
        }
        if (byte < 0) return -1;
        const char c = static_cast<char>(byte);
        wchar_t wide = 0;
        const std::size_t n = std::mbrtowc(&wide, &c, 1, &shift);
        if (n == static_cast<std::size_t>(-2)) continue;
        if (n == static_cast<std::size_t>(-1)) return byte;  // not a character here: the byte itself
        return static_cast<int>(wide);
    }
}

// Tab completes nothing: the game has no file names to offer.
char** completeNothing(const char*, int, int) {
    rl_attempted_completion_over = 1;
    return nullptr;
}

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The editor's start-up file, where the editor looks for it.
std::string startupFilePath() {
    if (const char* named = std::getenv("EDITRC")) return named;
    if (const char* home = std::getenv("HOME")) return std::string(home) + "/.editrc";
    return {};
}

// A pipe there would hang the start, a link to an endless device would eat all memory: the
// editor reads only a regular file of a start-up file's size. Opened without waiting, as the
// save slots are.
bool fitForTheEditor(const std::string& path) {
    constexpr off_t sizeLimit = 64 * 1024;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return true;  // nothing there, which the editor takes in its stride
    struct stat info {};
    const bool fit = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= sizeLimit;
    ::close(fd);
    return fit;
}

// Starts libedit, which reads its start-up file as it starts; one unfit for it is passed over
// by naming an empty one in its place for that moment.
void startEditor() {
    const std::string path = startupFilePath();
    if (path.empty() || fitForTheEditor(path)) {
        rl_initialize();
        return;
    }
    const char* before = std::getenv("EDITRC");
    const std::optional<std::string> named = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("EDITRC", "/dev/null", 1);
    rl_initialize();
    if (named)
        setenv("EDITRC", named->c_str(), 1);
    else
        unsetenv("EDITRC");
}

}  // namespace

bool LineEditor::available() { return true; }

LineEditor::LineEditor(std::function<int()> nextByte) : nextByte_(std::move(nextByte)) {
    if (currentNextByte != nullptr) throw std::logic_error("a second LineEditor at once");
    currentNextByte = &nextByte_;
}

LineEditor::~LineEditor() {
    // History lasts one run of the game and is kept nowhere else.
    if (started_) clear_history();
    currentNextByte = nullptr;
}

bool LineEditor::fits(ScreenSize size) { return size.columns <= maxColumns && size.rows <= maxRows; }

void LineEditor::start() {
    static const bool initialised = [] {
        std::setlocale(LC_CTYPE, "");
        rl_instream = stdin;
        rl_outstream = stdout;
        rl_getc_function = nextCharacter;
        // The game's own handlers put the terminal back; libedit's would pass a signal on to
        // the whole process group, and so kill the shell that ran the game from a script.
        rl_catch_signals = 0;
        rl_attempted_completion_function = completeNothing;
        startEditor();
        return true;
    }();
    (void)initialised;
    clear_history();
    stifle_history(historyLimit);
    started_ = true;
}

std::optional<std::string> LineEditor::readLine(const std::string& prompt) {
    std::fflush(stdout);
    const std::unique_ptr<char, decltype(&std::free)> read(readline(prompt.c_str()), &std::free);
    std::fflush(stdout);
    if (!read) return std::nullopt;
    std::string line(read.get());
    if (!isBlank(line) && line != lastStored_) {
        add_history(line.c_str());
        lastStored_ = line;
    }
    return line;
}

#else

bool LineEditor::available() { return false; }
bool LineEditor::fits(ScreenSize) { return false; }
LineEditor::LineEditor(std::function<int()> nextByte) : nextByte_(std::move(nextByte)) {}
LineEditor::~LineEditor() = default;
void LineEditor::start() {}
std::optional<std::string> LineEditor::readLine(const std::string&) { return std::nullopt; }

#endif

}  // namespace vantrell
