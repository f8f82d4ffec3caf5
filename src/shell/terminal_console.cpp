/*
 * Plays the game over the standard streams, with a form feed for a cleared screen; when input
 * ends, both reads leave through exitProgram(0).
 */
#include "shell/terminal_console.h"

#include <iostream>

#include "shell/game_end.h"

namespace vantrell {

void TerminalConsole::clearScreen() { std::cout << '\f'; }
void TerminalConsole::pauseAndClear() {
    writeLine("Press any key to continue . . .");
    readKey();
    clearScreen();
}
void TerminalConsole::writeText(std::string_view text) { std::cout << text; }
void TerminalConsole::writeLine(std::string_view text) { std::cout << text << std::endl; }
void TerminalConsole::readWord(std::string& target) {
    if (!(std::cin >> target)) exitProgram(0);
}
// Line ends are skipped because readWord leaves the one after its word unread.
std::string TerminalConsole::readKey() {
    char c;
    do {
        if (!std::cin.get(c)) exitProgram(0);
    } while (c == '\n');
    return std::string(1, c);
}

}  // namespace vantrell
