// The one check on text from outside the game (words typed, strings read from a save file),
// made where it enters: the game's own text is checked by the compiler, so none of the bytes
// that reach the terminal can act on it.
#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// `text` with every control byte shown as '?'.
std::string printableText(std::string_view text);
// Whether `text` has no control byte and can be shown as it is.
bool isPrintable(std::string_view text);

// Outside text as it may be shown: copied only when it holds a control byte.
inline void makePrintable(std::string& text) {
    if (!isPrintable(text)) text = printableText(text);
}

}  // namespace vantrell
