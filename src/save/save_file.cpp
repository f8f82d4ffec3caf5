// The save-file format: eleven integers through an affine disguise each, then five
// scrambled words, one value a line.
#include "save/save_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "core/white_space.h"

namespace vantrell {

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// A line holds S = a * v + b. Changing a pair makes every older save unreadable.
struct IntegerLine {
    std::int32_t GameState::*field;
    std::int64_t a;
    std::int64_t b;
};

// clang-format off
constexpr std::array<IntegerLine, 11> integerLines{{
    {.field = &GameState::health,         .a = 7,  .b = 1913},
    {.field = &GameState::grenades,       .a = 13, .b = -287},
    {.field = &GameState::medHypos,       .a = 11, .b = 5309},
    {.field = &GameState::primaryClips,   .a = 17, .b = -4421},
    {.field = &GameState::secondaryClips, .a = 19, .b = 733},
    {.field = &GameState::primaryAmmo,    .a = 23, .b = -1187},
    {.field = &GameState::secondaryAmmo,  .a = 29, .b = 2659},
    {.field = &GameState::alarm,          .a = 31, .b = -3571},
    {.field = &GameState::guard,          .a = 37, .b = 947},
    {.field = &GameState::civ,            .a = 41, .b = 6131},
    {.field = &GameState::armor,          .a = 3,  .b = -7877},
}};

constexpr std::array<std::string GameState::*, 5> stringLines{
    &GameState::primaryWeapon,
    &GameState::secondaryWeapon,
    &GameState::location,
    &GameState::item1,
    &GameState::item2,
};
// clang-format on

// The values whose line stays within 32 bits. Division truncates toward zero, which
// rounds the negative bound up and the positive one down, as needed.
constexpr std::int64_t lowestValue(const IntegerLine& line) { return (Limits::min() - line.b) / line.a; }
constexpr std::int64_t highestValue(const IntegerLine& line) { return (Limits::max() - line.b) / line.a; }

constexpr bool pairsFit() {
    for (std::size_t i = 0; i < integerLines.size(); ++i) {
        const IntegerLine& line = integerLines[i];
        if (line.a < 2) return false;
        if (lowestValue(line) > savedIntegerMin || highestValue(line) < savedIntegerMax) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (integerLines[j].a == line.a && integerLines[j].b == line.b) return false;
    }
    return true;
}
static_assert(pairsFit(), "each pair needs a >= 2, its own values, and room for the saved range");

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The game saves only names of printable ASCII; any other byte is damage, or a trap for the
// terminal the name would be shown on.
bool isSavedCharacter(char c) { return c > ' ' && c < '\x7f'; }

// Reads values in order, like a text stream: once one value cannot be read, nothing after
// it is, so a damaged file loses its location and the location check reports it. A word
// with a byte the game never saves cannot be read.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    std::optional<std::int32_t> integer() {
        skipSpace();
        if (failed_) return std::nullopt;
        const bool negative = pos_ < text_.size() && text_[pos_] == '-';
        if (negative) ++pos_;
        // One more than the largest int32, so that the smallest one can be read.
        constexpr std::int64_t magnitudeLimit = std::int64_t{Limits::max()} + 1;
        std::int64_t magnitude = 0;
        std::size_t digits = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            magnitude = magnitude * 10 + (text_[pos_] - '0');
            if (magnitude > magnitudeLimit) return fail();
            ++pos_;
            ++digits;
        }
        if (digits == 0) return fail();
        const std::int64_t value = negative ? -magnitude : magnitude;
        if (value > Limits::max()) return fail();
        return static_cast<std::int32_t>(value);
    }

    std::optional<std::string_view> word() {
        skipSpace();
        if (failed_ || pos_ == text_.size()) {
            failed_ = true;
            return std::nullopt;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isSavedCharacter(text_[pos_])) ++pos_;
        if (pos_ < text_.size() && !isSpace(text_[pos_])) return fail();
        return text_.substr(start, pos_ - start);
    }

private:
    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }
    std::nullopt_t fail() {
        failed_ = true;
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace

std::string scrambleText(std::string_view text) {
    // The same result as swapping each position i < n-1 with every j < i in turn, in linear
    // time, so that a damaged file with an enormous word cannot stall the load.
    std::string copy(text);
    if (copy.size() > 1) std::reverse(copy.begin(), copy.end() - 1);
    return copy;
}

std::string writeSave(const GameState& state) {
    std::string out;
    for (const IntegerLine& line : integerLines) {
        const std::int64_t value =
            std::clamp<std::int64_t>(state.*line.field, lowestValue(line), highestValue(line));
        out += std::to_string(line.a * value + line.b);
        out += '\n';
    }
    for (std::string GameState::*field : stringLines) {
        out += scrambleText(state.*field);
        out += '\n';
    }
    return out;
}

void readSave(std::string_view contents, GameState& state) {
    Cursor cursor(contents);
    for (const IntegerLine& line : integerLines) {
        // A field that cannot be read keeps the value it had.
        if (const auto stored = cursor.integer())
            state.*line.field = static_cast<std::int32_t>((*stored - line.b) / line.a);
    }
    for (std::string GameState::*field : stringLines) {
        const auto word = cursor.word();
        state.*field = word ? scrambleText(*word) : std::string();
    }
}

}  // namespace vantrell
