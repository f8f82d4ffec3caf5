// The two ways out of deep inside a game: back to the main menu, or out of the program.
#pragma once

namespace vantrell {

// Caught only by the main menu loop: the current game is over.
struct GameEnded {};

// Caught only by main(): the program ends with this status. Also thrown by a console
// whose input has ended for good.
struct ProgramExit {
    int status = 0;
};

[[noreturn]] inline void endGame() { throw GameEnded{}; }
[[noreturn]] inline void exitProgram(int status) { throw ProgramExit{status}; }

}  // namespace vantrell
