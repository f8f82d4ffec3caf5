// The console on a Linux terminal.
#pragma once

#include "shell/console.h"

namespace vantrell {

// Placeholder: plain streams until the terminal back end is built.
class TerminalConsole final : public Console {
public:
    void setColor(Attribute) override {}
    void clearScreen() override;
    void pauseAndClear() override;
    void switchToFullScreen() override {}
    void writeText(std::string_view text) override;
    void writeLine(std::string_view text = {}) override;
    void readWord(std::string& target) override;
    std::string readKey() override;
};

}  // namespace vantrell
