// The command line read as GNU programs read theirs, and the usage text, the manual and the
// README naming the same options.
#include "shell/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vantrell {

// Found by the tests' messages beside the type it prints.
void PrintTo(const Options& o, std::ostream* os) {
    *os << "action " << int(o.action) << ", color " << int(o.color) << ", transcript '"
        << o.transcript.value_or("(none)") << "', slot " << o.loadSlot.value_or(0) << ", error '" << o.error << "'";
}

namespace {

using Action = Options::Action;

// One row of the table. The views point at string literals in the rows, which last for the whole
// run; a view of a temporary string would dangle by the time the test reads it.
struct Case {
    std::vector<std::string_view> arguments;
    std::string_view noColor;
    Options expected;
};

// Names a row in a failure message by its input alone, since the expected options are printed by
// the comparison itself.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "NO_COLOR='" << c.noColor << "'";
    // The brackets keep arguments apart and make an empty one visible: {"one", "two"} prints as
    // [one] [two], and {""} as [].
    for (std::string_view argument : c.arguments) *os << " [" << argument << "]";
}

// The options expected when the game is to start. The action is left as Options sets it by
// default, so the rows that use this also pin that default.
Options play(ColorWhen color = ColorWhen::automatic, std::optional<std::string> transcript = {},
             std::optional<int> slot = {}) {
    Options options;
    options.color = color;
    options.transcript = std::move(transcript);
    options.loadSlot = slot;
    return options;
}
// Only the action is set, so an answer is expected to carry nothing read before it: for "-l2 -V"
// the expected slot is empty although "-l2" came first.
Options answer(Action action) {
    Options options;
    options.action = action;
    return options;
}
// As with an answer, the other fields keep their defaults. The row "--color=" with NO_COLOR set
// therefore expects the default colour beside the error, not never.
Options refusal(std::string why) {
    Options options;
    options.action = Action::refuse;
    // The program's name is added here, so the rows give only what follows it: "unrecognised
    // option '-x'" becomes "vantrell: unrecognised option '-x'".
    options.error = "vantrell: " + std::move(why);
    return options;
}

// Each row of the table below runs as a test of its own, so one failing row does not hide the
// others.
class ParseOptions : public ::testing::TestWithParam<Case> {};

TEST_P(ParseOptions, ReadsTheCommandLine) {
    // NO_COLOR is handed over as an argument, so a row states its value outright and the test need
    // not change the environment.
    EXPECT_EQ(parseOptions(GetParam().arguments, GetParam().noColor), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ParseOptions, ::testing::Values(
    Case{{}, "", play()},
    Case{{"--"}, "", play()},
    // Answers, the first of them winning, and long names cut short where they stay clear.
    Case{{"--help"}, "", answer(Action::help)},
    Case{{"-h"}, "", answer(Action::help)},
    Case{{"--he"}, "", answer(Action::help)},
    Case{{"--version"}, "", answer(Action::version)},
    Case{{"-V"}, "", answer(Action::version)},
    Case{{"-hV"}, "", answer(Action::help)},
    Case{{"--version", "--help"}, "", answer(Action::version)},
    Case{{"--help", "--bogus"}, "", answer(Action::help)},
    Case{{"stray", "--help"}, "", answer(Action::help)},
    Case{{"-l2", "-V"}, "", answer(Action::version)},
    // Colour, and NO_COLOR beneath it.
    Case{{"--color=never"}, "", play(ColorWhen::never)},
    Case{{"--color", "always"}, "", play(ColorWhen::always)},
    Case{{"--col=auto"}, "", play()},
    Case{{"--color=never", "--color=always"}, "", play(ColorWhen::always)},
    Case{{}, "1", play(ColorWhen::never)},
    Case{{"--color=always"}, "1", play(ColorWhen::always)},
    Case{{"--color=auto"}, "1", play()},
    // The transcript's file, attached or apart, whatever it looks like.
    Case{{"--transcript=game.txt"}, "", play(ColorWhen::automatic, "game.txt")},
    Case{{"--transcript", "game.txt"}, "", play(ColorWhen::automatic, "game.txt")},
    Case{{"-t", "game.txt"}, "", play(ColorWhen::automatic, "game.txt")},
    Case{{"-tgame.txt"}, "", play(ColorWhen::automatic, "game.txt")},
    Case{{"-t", "-h"}, "", play(ColorWhen::automatic, "-h")},
    Case{{"--transcript=a=b"}, "", play(ColorWhen::automatic, "a=b")},
    // The slot.
    Case{{"--load=1"}, "", play(ColorWhen::automatic, {}, 1)},
    Case{{"--load", "2"}, "", play(ColorWhen::automatic, {}, 2)},
    Case{{"-l3"}, "", play(ColorWhen::automatic, {}, 3)},
    Case{{"-l", "1", "-l", "3"}, "", play(ColorWhen::automatic, {}, 3)},
    Case{{"-l2", "-tgame.txt", "--color=never"}, "", play(ColorWhen::never, "game.txt", 2)},
    // Faults.
    Case{{"--x"}, "", refusal("unrecognised option '--x'")},
    Case{{"--x=3"}, "", refusal("unrecognised option '--x=3'")},
    Case{{"---help"}, "", refusal("unrecognised option '---help'")},
    Case{{"-x"}, "", refusal("unrecognised option '-x'")},
    Case{{"-hx"}, "", answer(Action::help)},
    Case{{"-Xh"}, "", refusal("unrecognised option '-X'")},
    Case{{"--bogus", "--help"}, "", refusal("unrecognised option '--bogus'")},
    Case{{"stray"}, "", refusal("unrecognised option 'stray'")},
    Case{{"-"}, "", refusal("unrecognised option '-'")},
    Case{{""}, "", refusal("unrecognised option ''")},
    Case{{"one", "two"}, "", refusal("unrecognised option 'one'")},
    Case{{"--", "--help"}, "", refusal("unrecognised option '--help'")},
    Case{{"--help=yes"}, "", refusal("option '--help' doesn't allow an argument")},
    Case{{"--color"}, "", refusal("option '--color' requires an argument")},
    Case{{"--color=blue"}, "", refusal("invalid argument 'blue' for '--color' (use auto, always or never)")},
    Case{{"--color="}, "1", refusal("invalid argument '' for '--color' (use auto, always or never)")},
    Case{{"--transcript"}, "", refusal("option '--transcript' requires an argument")},
    Case{{"-t"}, "", refusal("option '-t' requires an argument")},
    Case{{"-l"}, "", refusal("option '-l' requires an argument")},
    Case{{"--load=0"}, "", refusal("invalid slot '0' for '--load' (use 1, 2 or 3)")},
    Case{{"--load=4"}, "", refusal("invalid slot '4' for '--load' (use 1, 2 or 3)")},
    Case{{"-l12"}, "", refusal("invalid slot '12' for '--load' (use 1, 2 or 3)")},
    Case{{"--load=two"}, "", refusal("invalid slot 'two' for '--load' (use 1, 2 or 3)")}));
// clang-format on

std::string readFile(const std::filesystem::path& path) {
    // A file that can't be opened gives an empty string and no error, which is why the caller
    // checks for empty text before searching it.
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every option the game takes, in the forms the usage text shows.
struct Documented {
    std::string_view shortForm;  // empty: none
    // Kept with its value's name, as in "--load=N", because the help and the README are searched
    // for the whole form; for the manual it is cut at the "=".
    std::string_view longForm;
    std::string_view accepted;   // a command line that uses it
};

// Kept by hand: a new option needs a row here and a larger size, or its documentation goes
// unchecked. A size larger than the rows would leave an empty one, whose empty argument is refused
// and fails the test.
constexpr std::array<Documented, 5> documented{{
    {"-h", "--help", "--help"},
    {"-V", "--version", "--version"},
    {"", "--color=WHEN", "--color=never"},
    {"-t", "--transcript=FILE", "--transcript=x"},
    {"-l", "--load=N", "--load=3"},
}};

// Writes in the manual's roff: "-" is "\-" there.
std::string inRoff(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The backslash goes in before the dash it belongs to, so "--load" becomes "\-\-load".
        if (c == '-') out += '\\';
        out += c;
    }
    return out;
}

TEST(Usage, TheHelpTheManualAndTheReadmeNameEveryOptionTheGameTakes) {
    // The first parent is the tests directory and the second the top of the source tree, so the
    // tree must still be there when the test runs.
    const std::filesystem::path top = std::filesystem::path(__FILE__).parent_path().parent_path();
    const std::string manual = readFile(top / "doc" / "vantrell.6");
    const std::string readme = readFile(top / "README.md");
    // Stops at once if a file could not be read; otherwise every search below would fail and hide
    // the cause.
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(readme.empty());
    for (const Documented& option : documented) {
        SCOPED_TRACE(option.longForm);
        // Ties the row to the parser: an option dropped from the game but left in the texts is
        // refused here.
        EXPECT_EQ(parseOptions({option.accepted}, "").action == Action::refuse, false);
        for (std::string_view form : {option.shortForm, option.longForm}) {
            // Only "--color" has no short form; there is nothing to look for in its place.
            if (form.empty()) continue;
            EXPECT_NE(helpText.find(form), std::string_view::npos) << form;
            EXPECT_NE(readme.find(form), std::string::npos) << form;
            // The manual sets a value in italics: \-\-color=\fIWHEN\fR.
            const std::string name(form.substr(0, form.find('=')));
            // A form without "=", such as "--help", is taken whole, because find() then gives npos
            // and substr() runs to the end.
            EXPECT_NE(manual.find(inRoff(name)), std::string::npos) << name;
        }
    }
    // A variable and not an option, so it has no row above and is looked for separately.
    EXPECT_NE(manual.find("NO_COLOR"), std::string::npos);
    EXPECT_NE(readme.find("NO_COLOR"), std::string::npos);
    // The manual both installed and where scripts/play leaves the game, in the source tree.
    for (std::string_view way : {"man 6 vantrell", "man -l doc/vantrell.6"}) {
        EXPECT_NE(helpText.find(way), std::string_view::npos) << way;
        EXPECT_NE(readme.find(way), std::string::npos) << way;
    }
    EXPECT_TRUE(std::filesystem::exists(top / "doc" / "vantrell.6"));
}

TEST(Usage, TheTextsFitTheTerminalAndSayTheRelease) {
    for (std::string_view text : {helpText, versionText}) {
        std::istringstream lines{std::string(text)};
        // getline() takes off the line end, so the 79 columns count only what is shown.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
        // Checked apart from the loop, since getline() reads a last line the same way with or
        // without its line end.
        EXPECT_TRUE(text.ends_with('\n'));
    }
    // The line end in the expected text pins the whole first line, so a new release number must be
    // changed here too.
    EXPECT_TRUE(versionText.starts_with("vantrell 0.0121b\n"));
    EXPECT_NE(versionText.find("MIT License"), std::string_view::npos);
    EXPECT_TRUE(helpText.starts_with("Usage: vantrell [OPTION]...\n"));
}

}  // namespace
}  // namespace vantrell
