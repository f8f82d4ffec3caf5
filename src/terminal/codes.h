// Every escape sequence the terminal back ends (a Linux terminal, the page's terminal) write or
// read, as pure functions.
//
// Written:
//   ESC [ fg ; bg m       colour of the text that follows (SGR), from an attribute byte
//   ESC [ 2 J  ESC [ H    erase the display, cursor to the top-left corner
//   ESC [ 0 m             the terminal's own colours again, as the last bytes of the game
//   ESC [ n G             cursor to column n of its line, for the page's line editor
//   ESC [ K               erase from the cursor to the end of the line
// Read, each as one key press that sends no single character:
//   ESC [ ... final       CSI: arrows, Home, End, PgUp, PgDn, Ins, Del, F1-F12, with modifiers
//   ESC [ [ x             F1-F5 of the Linux console
//   ESC O ... final       SS3: arrows, Home, End and F1-F4 in application mode
//   ESC [ M b x y         a mouse report (X10); ESC [ < ... M is one too (SGR), a CSI
//   ESC ] ... BEL or ST   a string, such as a terminal's reply to a query: OSC, and with
//                         ESC P, ESC _, ESC ^, ESC X for ESC ], DCS, APC, PM and SOS; ST is
//                         ESC \, and read to its end however long
//   ESC x                 Alt + a key (ESC ESC [ A is Alt + an arrow)
//   a UTF-8 multi-byte character
// ESC alone, with nothing after it in time, is the Esc key; a sequence cut by a pause (a slow
// link) ends there, and what comes of it after the pause is no key of its own.
// In a line editor's prompt each written sequence stands between \001 and \002, which mark it as
// taking no room on the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/console.h"

namespace vantrell {

std::string sgrFor(Attribute attribute);

// Whether a terminal of type `term` (the value of TERM, or null when unset) takes escape
// sequences: "dumb" and an unset TERM are written to as a pipe is.
bool takesEscapes(const char* term);

// `sequence` marked for a line editor's prompt as taking no room on the screen.
std::string hiddenInPrompt(std::string_view sequence);

inline constexpr std::string_view clearSequence = "\x1b[2J\x1b[H";
inline constexpr std::string_view resetSequence = "\x1b[0m";
inline constexpr std::string_view eraseToLineEnd = "\x1b[K";
// `column` counts from 0, the terminal from 1.
std::string columnSequence(std::size_t column);

// What the bytes read so far make of one key press.
struct KeyScan {
    bool complete = false;   // false: the key may go on, so wait briefly for another byte
    std::size_t length = 0;  // bytes that belong to this key; any after it start the next one
    std::string key;         // its character, or "" for a key that sends no single character
    bool operator==(const KeyScan&) const = default;
};

// No key press is longer; a longer run of sequence bytes is cut off as one key, but for a
// string, read to its end.
inline constexpr std::size_t maxKeyLength = 32;

// `paused`: no further byte came in time, so the key ends with what there is.
KeyScan scanKey(std::string_view bytes, bool paused);

// The bytes of a key not yet complete, cut to what its end depends on, so that a string of
// any length costs no more than the longest key.
void shortenUnfinishedKey(std::string& bytes);

// Whether `next`, the first byte after a key that a pause cut short (`cut`, its bytes), is
// the rest of that key: a lone ESC goes on only with what opens a sequence.
bool goesOnAfterPause(std::string_view cut, char next);

// A key as a transcript shows it after its prompt: a blank or a line end as a visible mark,
// a control in caret notation.
std::string keyMark(std::string_view key);

}  // namespace vantrell
