// The one check on text from outside the game (words typed, strings read from a save file),
// made where it enters: the game's own text is checked by the compiler, so none of the bytes
// that reach the terminal can act on it.
#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// `text` with every control shown as '?'. Controls are the C0 bytes, DEL, and the C1
// controls, whether as raw bytes (an 8-bit terminal obeys 0x9B as ESC [) or as UTF-8
// characters, and the bidirectional embeddings, overrides and isolates (U+202A-U+202E,
// U+2066-U+2069); any byte that is not part of a whole UTF-8 character counts as one too.
std::string printableText(std::string_view text);
// Whether `text` has no control and can be shown as it is.
bool isPrintable(std::string_view text);

// Outside text as it may be shown: copied only when it holds a control byte.
inline void makePrintable(std::string& text) {
    if (!isPrintable(text)) text = printableText(text);
}

}  // namespace vantrell
