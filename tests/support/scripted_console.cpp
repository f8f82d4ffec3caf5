/*
 * Plays both the keyboard and the terminal: reads draw on queued lines and keys or on one piped
 * stream, and writes build up the last of a list of screens. Words and answers pass through
 * typed_, which calls back for more input, a whole line or the whole stream at a time, and may
 * hold some over for the next read. Unpiped key presses bypass it and come from their own queue. A
 * read that finds no input ends in exitProgram.
 */
#include "scripted_console.h"

#include "core/game_end.h"

namespace vantrell {

std::string ScriptedConsole::Line::text() const {
    std::string out;
    for (const Span& span : spans) out += span.text;
    return out;
}

std::vector<std::string> ScriptedConsole::Screen::texts() const {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const Line& line : lines) out.push_back(line.text());
    return out;
}

void ScriptedConsole::typeLine(std::string line) { lines_.push_back(std::move(line)); }

void ScriptedConsole::pressKeys(std::string_view keys) {
    for (char key : keys) keys_.emplace_back(1, key);
}

// The empty string is itself a queued press, distinct from an empty queue, which ends the program
// in readKey.
void ScriptedConsole::pressSpecialKey() { keys_.emplace_back(); }

void ScriptedConsole::pipe(std::string stream) {
    piped_ = true;
    stream_ = std::move(stream);
    // Drops words left over from typed lines, so that the next read starts with the stream.
    typed_ = TypedWords();
}

bool ScriptedConsole::inputLeft() const {
    if (piped_) return !stream_.empty() || typed_.holdsWord();
    return !lines_.empty() || !keys_.empty() || typed_.holdsWord();
}

std::string ScriptedConsole::transcript() const {
    std::string out;
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        // A line ended as "a", an open prompt "b", a clear and an ended "c" give "a\nb\fc\n".
        if (i > 0) out += '\f';
        for (const Line& line : screens_[i].lines) {
            out += line.text();
            if (line.ended) out += '\n';
        }
    }
    return out;
}

// One blank screen must remain, since every write goes to screens_.back(); clears() then counts
// from 0 again.
void ScriptedConsole::forget() { screens_.assign(1, Screen{}); }

void ScriptedConsole::clearScreen() { screens_.emplace_back(); }

ScriptedConsole::Line& ScriptedConsole::openLine() {
    auto& lines = screens_.back().lines;
    if (lines.empty() || lines.back().ended) lines.emplace_back();
    return lines.back();
}

void ScriptedConsole::writeText(std::string_view text) {
    Line& line = openLine();
    if (text.empty()) return;
    // Text in an unchanged colour joins the last span, so "ab" then "cd" is one span "abcd",
    // however the writes were split.
    if (!line.spans.empty() && line.spans.back().color == color_)
        line.spans.back().text += text;
    else
        line.spans.push_back(Span{color_, std::string(text)});
}

void ScriptedConsole::writeLine(std::string_view text) {
    writeText(text);
    openLine().ended = true;
}

// The whole stream comes in one read, as a pipe's first read may bring it.
bool ScriptedConsole::readStream(std::string& typed) {
    if (stream_.empty()) return false;
    typed += stream_;
    stream_.clear();
    return true;
}

void ScriptedConsole::readWord(std::string& target) {
    if (piped_) {
        if (!typed_.nextWord(target, [this](std::string& typed) { return readStream(typed); },
                             TypedWords::Pieces::chunks))
            exitProgram(0);
        writeLine(target);  // the echo of a word read from a pipe
        return;
    }
    if (!typed_.nextWord(target, [this](std::string& typed) { return readTypedLine(typed); },
                         TypedWords::Pieces::wholeLines))
        exitProgram(0);
}

std::string ScriptedConsole::readAnswer() {
    std::string line;
    const auto stream = [this](std::string& typed) { return readStream(typed); };
    const auto lines = [this](std::string& typed) { return readTypedLine(typed); };
    using Blank = TypedWords::BlankLines;
    const bool read = piped_ ? typed_.nextLine(line, stream, TypedWords::Pieces::chunks, Blank::skip)
                             : typed_.nextLine(line, lines, TypedWords::Pieces::wholeLines, Blank::answer);
    if (!read) exitProgram(0);
    // A typed line was already echoed by readTypedLine as it was fetched; a second echo would
    // record it twice.
    if (piped_) writeLine(line);
    return line;
}

// The next typed line, as a terminal's read gives it.
bool ScriptedConsole::readTypedLine(std::string& typed) {
    if (lines_.empty()) return false;
    // The echo finishes an open prompt: "Command: " and a typed "back" become the one line
    // "Command: back".
    writeLine(lines_.front());  // the terminal's echo of the typed line
    typed += lines_.front();
    typed += '\n';
    lines_.pop_front();
    return true;
}

std::string ScriptedConsole::readKey(KeyOffer offer) {
    // The offer and the pause are recorded before any key is taken, so they stand even when input
    // has run out.
    offers_.emplace_back(offer.begin(), offer.end());
    const auto& lines = screens_.back().lines;
    if (!lines.empty() && lines.back().ended && lines.back().text() == pausePrompt) screens_.back().pausedAtEnd = true;
    if (piped_) {
        const auto key = typed_.nextCharacter([this](std::string& typed) { return readStream(typed); });
        if (!key) exitProgram(0);
        return std::string(1, *key);
    }
    if (keys_.empty()) exitProgram(0);
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace vantrell
