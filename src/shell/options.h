// The command line: what it asks for, read in the GNU manner, and the texts it answers with.
// Independent of the terminal, so any build of the game can take the same options.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

enum class ColorWhen { automatic, always, never };

struct Options {
    enum class Action { play, help, version, refuse };
    Action action = Action::play;
    ColorWhen color = ColorWhen::automatic;
    std::optional<std::string> transcript;
    std::optional<int> loadSlot;  // 1 to 3
    std::string error;            // for refuse: the line that says what was wrong
    bool operator==(const Options&) const = default;
};

// `arguments` without the program's name; `noColor` is the value of NO_COLOR, empty if unset.
// Options are read in order: --help, --version or the first fault ends the reading, so what
// comes first wins, as in any GNU program. Every argument that is not an option is refused:
// the game takes none.
Options parseOptions(const std::vector<std::string_view>& arguments, std::string_view noColor);

extern const std::string_view helpText;
extern const std::string_view versionText;
// The line that follows every refusal.
inline constexpr std::string_view tryHelp = "Try 'vantrell --help' for more information.";

}  // namespace vantrell
