/*
 * Turns the argument list into one Options value in a single pass. Reader walks the arguments by
 * index, finds each option in optionTable and hands its row to apply, which sets a field or
 * changes the action; any action but play ends the walk. Stray arguments and NO_COLOR are settled
 * only after the last argument, since a later option can change what they lead to.
 */
#include "shell/options.h"

#include <array>

namespace vantrell {

namespace {

// Ties a row of optionTable to its case in apply, so a new option needs an enumerator, a row and a
// case.
enum class Name { help, version, color, transcript, load };

struct OptionRow {
    Name name;
    // Without the dashes, which readLong strips before the lookup.
    std::string_view longName;
    char shortName;  // 0: long form only
    bool takesValue;
};

// clang-format off
constexpr auto optionTable = std::to_array<OptionRow>({
    {.name = Name::help,       .longName = "help",       .shortName = 'h', .takesValue = false},
    {.name = Name::version,    .longName = "version",    .shortName = 'V', .takesValue = false},
    {.name = Name::color,      .longName = "color",      .shortName = 0,   .takesValue = true},
    {.name = Name::transcript, .longName = "transcript", .shortName = 't', .takesValue = true},
    {.name = Name::load,       .longName = "load",       .shortName = 'l', .takesValue = true},
});
// clang-format on

std::string quoted(std::string_view text) {
    std::string out = "'";
    out += text;
    out += '\'';
    return out;
}

// A long option by its full name or by the start of one name only, as getopt_long allows.
const OptionRow* findLong(std::string_view name) {
    const OptionRow* found = nullptr;
    int starts = 0;
    for (const OptionRow& row : optionTable) {
        // A full match wins at once, even if a longer name begins the same way.
        if (row.longName == name) return &row;
        // An empty name, as in "--=x", begins every row's name, so it is kept from matching.
        if (!name.empty() && row.longName.starts_with(name)) {
            found = &row;
            ++starts;
        }
    }
    // "ver" begins one name and finds version. Two options that share a beginning would make that
    // beginning unrecognised.
    return starts == 1 ? found : nullptr;
}

const OptionRow* findShort(char name) {
    for (const OptionRow& row : optionTable)
        if (row.shortName != 0 && row.shortName == name) return &row;
    return nullptr;
}

// Good for one read: at_ and the options gathered are never reset.
class Reader {
public:
    explicit Reader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

    Options read(std::string_view noColor) {
        // The index also moves inside readLong and readShort when an option takes the next
        // argument as its value; this step then passes over that value.
        for (; at_ < arguments_.size() && options_.action == Options::Action::play; ++at_) {
            const std::string_view argument = arguments_[at_];
            if (argument == "--") {
                // One stray is enough to refuse, so the arguments after it need no look.
                if (at_ + 1 < arguments_.size()) stray(arguments_[at_ + 1]);
                break;
            }
            // Tested before the single dash, or "--help" would be read as short options. A lone
            // "-" and an empty argument fall through to stray.
            if (argument.starts_with("--"))
                readLong(argument);
            else if (argument.size() > 1 && argument[0] == '-')
                readShort(argument);
            else
                stray(argument);
        }
        // An answer or a refusal carries nothing of the options read before it.
        if (options_.action != Options::Action::play) {
            // Starting from a fresh value drops the rest: "-t log --help" comes back as help with
            // no transcript.
            Options ended;
            ended.action = options_.action;
            ended.error = options_.error;
            return ended;
        }
        if (firstStray_) refuse("unrecognised option " + quoted(*firstStray_));
        else if (!colorGiven_ && !noColor.empty()) options_.color = ColorWhen::never;
        return options_;
    }

private:
    void readLong(std::string_view argument) {
        const std::string_view body = argument.substr(2);
        // Only the first '=' splits: "--color=never" gives the name "color" and the value "never".
        // With no '=' the position is npos, and substr takes the whole body as the name.
        const std::size_t equals = body.find('=');
        const OptionRow* row = findLong(body.substr(0, equals));
        if (row == nullptr) return refuse("unrecognised option " + quoted(argument));
        // Messages give the full name even when a shortened one was typed: "--vers=1" is answered
        // about '--version'.
        const std::string shown = "--" + std::string(row->longName);
        if (equals != std::string_view::npos) {
            if (!row->takesValue) return refuse("option " + quoted(shown) + " doesn't allow an argument");
            return apply(*row, body.substr(equals + 1));
        }
        if (!row->takesValue) return apply(*row, {});
        if (at_ + 1 == arguments_.size()) return refuse("option " + quoted(shown) + " requires an argument");
        // The next argument is the value whatever it looks like, so "--transcript --help" names a
        // file "--help".
        apply(*row, arguments_[++at_]);
    }

    // Short options may share one argument ("-hV"); one that takes a value takes the rest of
    // the argument, or else the next argument ("-tgame.txt", "-t game.txt").
    void readShort(std::string_view argument) {
        for (std::size_t i = 1; i < argument.size(); ++i) {
            const OptionRow* row = findShort(argument[i]);
            if (row == nullptr) return refuse("unrecognised option " + quoted(std::string("-") + argument[i]));
            if (!row->takesValue) {
                apply(*row, {});
                // In "-hV" the h has already settled the answer, and V is not looked at.
                if (options_.action != Options::Action::play) return;
                continue;
            }
            // The rest is taken as it stands: "-l2" gives "2", but "-l=2" gives "=2", which
            // readSlot refuses.
            if (i + 1 < argument.size()) return apply(*row, argument.substr(i + 1));
            if (at_ + 1 == arguments_.size())
                return refuse("option " + quoted(std::string("-") + row->shortName) + " requires an argument");
            return apply(*row, arguments_[++at_]);
        }
    }

    void apply(const OptionRow& row, std::string_view value) {
        switch (row.name) {
            case Name::help: options_.action = Options::Action::help; return;
            case Name::version: options_.action = Options::Action::version; return;
            case Name::color: return readColor(value);
            case Name::transcript: options_.transcript = std::string(value); return;
            case Name::load: return readSlot(value);
        }
    }

    void readColor(std::string_view value) {
        colorGiven_ = true;
        if (value == "auto")
            options_.color = ColorWhen::automatic;
        else if (value == "always")
            options_.color = ColorWhen::always;
        else if (value == "never")
            options_.color = ColorWhen::never;
        else
            refuse("invalid argument " + quoted(value) + " for '--color' (use auto, always or never)");
    }

    void readSlot(std::string_view value) {
        // The length and range are checked before the subtraction, so "02" and "4" are refused and
        // '2' becomes 2.
        if (value.size() == 1 && value[0] >= '1' && value[0] <= '3')
            options_.loadSlot = value[0] - '0';
        else
            refuse("invalid slot " + quoted(value) + " for '--load' (use 1, 2 or 3)");
    }

    // Reported only once every option has been read: a later --help still answers.
    void stray(std::string_view argument) {
        if (!firstStray_) firstStray_ = std::string(argument);
    }

    // Changing the action is what stops the loop in read, so callers return straight after.
    void refuse(const std::string& why) {
        options_.action = Options::Action::refuse;
        options_.error = "vantrell: " + why;
    }

    // A reference, so the caller's vector must outlive the Reader.
    const std::vector<std::string_view>& arguments_;
    std::size_t at_ = 0;
    Options options_;
    bool colorGiven_ = false;
    std::optional<std::string> firstStray_;
};

}  // namespace

Options parseOptions(const std::vector<std::string_view>& arguments, std::string_view noColor) {
    return Reader(arguments).read(noColor);
}

// The declaration in options.h gives this const external linkage. Nothing ties the text to
// optionTable or readSlot, so a change there must be made here by hand.
const std::string_view helpText =
    "Usage: vantrell [OPTION]...\n"
    "A text adventure with turn-based combat, played in a terminal of 80 columns and\n"
    "25 rows. You wake without memory in a lab, and the way out is only the start.\n"
    "\n"
    "  -h, --help              show this help and exit\n"
    "  -V, --version           show the version and the licence and exit\n"
    "      --color=WHEN        colour the text: auto (when standard output is a\n"
    "                            terminal; the default), always or never\n"
    "  -t, --transcript=FILE   also write the game as played to FILE, as plain text:\n"
    "                            each word after its prompt, a form feed for each\n"
    "                            cleared screen; added to the end of FILE\n"
    "  -l, --load=N            start in the game saved in slot N (1, 2 or 3)\n"
    "\n"
    "NO_COLOR set to anything but the empty string means --color=never, unless\n"
    "--color is given.\n"
    "Games are saved in vantrell.s1, vantrell.s2 and vantrell.s3 in the current\n"
    "directory. In a game, help at the Command: prompt lists the words it knows.\n"
    "\n"
    "Exit status: 0 after Quit or the end of input, 1 when the story ends the\n"
    "program, 2 for a fault in the options or a transcript that can't be opened,\n"
    "128+N after signal N.\n"
    "The full manual: man 6 vantrell once installed, or man -l doc/vantrell.6 in the\n"
    "source tree, where scripts/play runs the game from.\n";

const std::string_view versionText =
    "vantrell 0.0121b\n"
    "Copyright (c) 2026 The Vantrell developers\n"
    "MIT License: free to use, copy, change and share; there is NO WARRANTY.\n";

}  // namespace vantrell
