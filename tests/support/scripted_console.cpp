#include "scripted_console.h"

#include "core/game_end.h"
#include "core/white_space.h"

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

void ScriptedConsole::pressSpecialKey() { keys_.emplace_back(); }

void ScriptedConsole::pipe(std::string stream) {
    piped_ = true;
    stream_ = std::move(stream);
    streamPos_ = 0;
}

bool ScriptedConsole::inputLeft() const {
    if (piped_) return stream_.find_first_not_of("\r\n", streamPos_) != std::string::npos;
    return !lines_.empty() || !keys_.empty() || !buffer_.empty();
}

std::string ScriptedConsole::transcript() const {
    std::string out;
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (i > 0) out += '\f';
        for (const Line& line : screens_[i].lines) {
            out += line.text();
            if (line.ended) out += '\n';
        }
    }
    return out;
}

void ScriptedConsole::forget() { screens_.assign(1, Screen{}); }

void ScriptedConsole::clearScreen() { screens_.emplace_back(); }

void ScriptedConsole::pauseAndClear() {
    writeLine(pausePrompt);
    screens_.back().pausedAtEnd = true;
    readKey();
    clearScreen();
}

ScriptedConsole::Line& ScriptedConsole::openLine() {
    auto& lines = screens_.back().lines;
    if (lines.empty() || lines.back().ended) lines.emplace_back();
    return lines.back();
}

void ScriptedConsole::writeText(std::string_view text) {
    Line& line = openLine();
    if (text.empty()) return;
    if (!line.spans.empty() && line.spans.back().color == color_)
        line.spans.back().text += text;
    else
        line.spans.push_back(Span{color_, std::string(text)});
}

void ScriptedConsole::writeLine(std::string_view text) {
    writeText(text);
    openLine().ended = true;
}

void ScriptedConsole::readWord(std::string& target) {
    if (piped_) {
        while (streamPos_ < stream_.size() && isSpace(stream_[streamPos_])) ++streamPos_;
        if (streamPos_ == stream_.size()) exitProgram(0);
        std::size_t end = streamPos_;
        while (end < stream_.size() && !isSpace(stream_[end])) ++end;
        target = stream_.substr(streamPos_, end - streamPos_);
        streamPos_ = end;
        writeLine(target);  // the echo of a word read from a pipe
        return;
    }
    for (;;) {
        std::size_t start = 0;
        while (start < buffer_.size() && isSpace(buffer_[start])) ++start;
        if (start < buffer_.size()) {
            std::size_t end = start;
            while (end < buffer_.size() && !isSpace(buffer_[end])) ++end;
            target = buffer_.substr(start, end - start);
            buffer_.erase(0, end);
            return;
        }
        buffer_.clear();
        if (lines_.empty()) exitProgram(0);
        buffer_ = std::move(lines_.front());
        lines_.pop_front();
        writeLine(buffer_);  // the terminal's echo of the typed line
    }
}

std::string ScriptedConsole::readKey(KeyOffer offer) {
    offers_.emplace_back(offer.begin(), offer.end());
    if (piped_) {
        while (streamPos_ < stream_.size() && (stream_[streamPos_] == '\n' || stream_[streamPos_] == '\r'))
            ++streamPos_;
        if (streamPos_ == stream_.size()) exitProgram(0);
        return std::string(1, stream_[streamPos_++]);
    }
    if (keys_.empty()) exitProgram(0);
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace vantrell
