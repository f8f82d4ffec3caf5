// The terminal's colour sequences, the reading of key presses from their bytes, and the
// check that game text holds no control byte.
#include <gtest/gtest.h>

#include "core/printable.h"
#include "terminal/codes.h"

namespace vantrell {
namespace {

TEST(SgrFor, MapsConsoleAttributesToAnsiColours) {
    struct Case {
        Attribute attribute;
        std::string_view sgr;
    };
    // clang-format off
    const Case cases[] = {
        {0x01, "\x1b[34;40m"},   // normal text: dark blue on black
        {0x17, "\x1b[37;44m"},   // headings and the banner: light grey on dark blue
        {0x07, "\x1b[37;40m"},
        {0x04, "\x1b[31;40m"},
        {0x08, "\x1b[90;40m"},
        {0x09, "\x1b[94;40m"},
        {0x0A, "\x1b[92;40m"},
        {0x0B, "\x1b[96;40m"},
        {0x06, "\x1b[33;40m"},   // green + red is yellow in both palettes
        {0x0F, "\x1b[97;40m"},
        {0x00, "\x1b[30;40m"},
        {0x40, "\x1b[30;41m"},   // red background
        {0x9C, "\x1b[91;104m"},  // bright on bright
        {0xF0, "\x1b[30;107m"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(sgrFor(c.attribute), c.sgr) << "attribute " << int(c.attribute);
}

TEST(ColumnSequence, CountsColumnsFromOneAsTheTerminalDoes) {
    EXPECT_EQ(columnSequence(0), "\x1b[1G");
    EXPECT_EQ(columnSequence(9), "\x1b[10G");
    EXPECT_EQ(columnSequence(79), "\x1b[80G");
}

// Keys that send escape sequences: each is one press with no character.
struct Sequence {
    std::string_view name;
    std::string_view bytes;
};
// clang-format off
const Sequence sequences[] = {
    {"Up",  "\x1b[A"},  {"Down",  "\x1b[B"},  {"Right",  "\x1b[C"},  {"Left",  "\x1b[D"},
    {"Up SS3", "\x1bOA"}, {"Down SS3", "\x1bOB"}, {"Right SS3", "\x1bOC"}, {"Left SS3", "\x1bOD"},
    {"Home", "\x1b[H"}, {"Home SS3", "\x1bOH"}, {"Home vt", "\x1b[1~"}, {"Home rxvt", "\x1b[7~"},
    {"End", "\x1b[F"},  {"End SS3", "\x1bOF"},  {"End vt", "\x1b[4~"},
    {"Insert", "\x1b[2~"}, {"Delete", "\x1b[3~"}, {"PgUp", "\x1b[5~"}, {"PgDn", "\x1b[6~"},
    {"F1 SS3", "\x1bOP"}, {"F2 SS3", "\x1bOQ"}, {"F3 SS3", "\x1bOR"}, {"F4 SS3", "\x1bOS"},
    {"F1 CSI", "\x1b[11~"}, {"F2 CSI", "\x1b[12~"}, {"F3 CSI", "\x1b[13~"}, {"F4 CSI", "\x1b[14~"},
    {"F5", "\x1b[15~"}, {"F6", "\x1b[17~"}, {"F7", "\x1b[18~"}, {"F8", "\x1b[19~"},
    {"F9", "\x1b[20~"}, {"F10", "\x1b[21~"}, {"F11", "\x1b[23~"}, {"F12", "\x1b[24~"},
    {"F1 Linux console", "\x1b[[A"}, {"F5 Linux console", "\x1b[[E"},
    {"Ctrl+Up", "\x1b[1;5A"}, {"Shift+F1", "\x1b[1;2P"}, {"Shift+F1 old xterm", "\x1bO2P"},
    {"Ctrl+F5", "\x1b[15;5~"}, {"Shift+F3 rxvt", "\x1b[25$"},
    {"Alt+x", "\x1bx"}, {"Alt+X", "\x1bX"}, {"Alt+1", "\x1b" "1"}, {"Alt+[", "\x1b["},
    {"Alt+O", "\x1bO"}, {"Alt+Enter", "\x1b\r"}, {"Alt+Up", "\x1b\x1b[A"}, {"Alt+Esc", "\x1b\x1b"},
    {"Alt+e acute", "\x1b\xc3\xa9"},
    {"Mouse X10", "\x1b[M !!"}, {"Mouse X10 far out", "\x1b[M\xff\xc3\xa9"}, {"Mouse SGR", "\x1b[<0;12;5M"},
    {"Colour reply OSC BEL", "\x1b]11;rgb:0000/0000/0000\x07"}, {"Title reply OSC ST", "\x1b]l12\x1b\\"},
    {"DCS", "\x1bP1$r0m\x1b\\"}, {"APC", "\x1b_Gi=1;OK\x1b\\"}, {"PM", "\x1b^x\x1b\\"},
    // A terminal's answers to a query, with private parameters, are keys with no character too.
    {"Device attributes", "\x1b[?1;2c"}, {"Cursor mode report", "\x1b[?1c"}, {"Private <", "\x1b[<0;5M"},
};
// clang-format on

TEST(ScanKey, ReadsAnEscapeSequenceWholeAsOneKeyWithoutCharacter) {
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        // Sequences that end in a final byte are complete as soon as it comes; the rest
        // (Alt+[, Alt+O, Alt+Esc) once no more bytes come.
        KeyScan whole = scanKey(s.bytes, false);
        if (!whole.complete) whole = scanKey(s.bytes, true);
        EXPECT_EQ(whole, (KeyScan{true, s.bytes.size(), ""}));
        // Cut short, it waits for the rest instead of letting a byte through as a key.
        for (std::size_t n = 1; n < s.bytes.size(); ++n)
            EXPECT_FALSE(scanKey(s.bytes.substr(0, n), false).complete) << "after " << n << " bytes";
    }
}

TEST(ScanKey, LeavesTheNextKeyPressAlone) {
    for (const Sequence& s : sequences) {
        // Alt+[ and Alt+O only end for want of more bytes; what follows them in time is theirs.
        if (!scanKey(s.bytes, false).complete) continue;
        SCOPED_TRACE(s.name);
        for (std::string_view next : {"r", "\x1b[B", "\x1b"})
            EXPECT_EQ(scanKey(std::string(s.bytes) + std::string(next), false).length, s.bytes.size());
    }
}

TEST(ScanKey, SingleBytesAreKeysOfTheirOwn) {
    struct Case {
        std::string_view bytes;
        bool paused;
        KeyScan scan;
    };
    // clang-format off
    const Case cases[] = {
        {"r",        false, {true, 1, "r"}},
        {"rs",       false, {true, 1, "r"}},
        {"R",        false, {true, 1, "R"}},
        {"\n",       false, {true, 1, "\n"}},
        {"\x01",     false, {true, 1, "\x01"}},
        {"\x7f",     false, {true, 1, "\x7f"}},
        // Esc alone: its own character, but only once nothing follows it in time.
        {"\x1b",     false, {false, 1, ""}},
        {"\x1b",     true,  {true, 1, "\x1b"}},
        // A UTF-8 character is one key press with no single character.
        {"\xc3\xa9",         false, {true, 2, ""}},
        {"\xdf\xbf",         false, {true, 2, ""}},
        {"\xe2\x82\xac",     false, {true, 3, ""}},
        {"\xf0\x9f\x98\x80", false, {true, 4, ""}},
        {"\xe2\x82",         false, {false, 2, ""}},
        // Bytes of no UTF-8 character (a Latin-1 terminal) stay single keys.
        {"\xe9",     true,  {true, 1, "\xe9"}},
        {"\xe9r",    false, {true, 1, "\xe9"}},
        {"\xff",     false, {true, 1, "\xff"}},
        {"\x80",     false, {true, 1, "\x80"}},
        // A sequence broken by a stray byte ends before it.
        {"\x1b[1\x01",  false, {true, 3, ""}},
        {"\x1b[15",     true,  {true, 4, ""}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(scanKey(c.bytes, c.paused), c.scan)
            << "bytes of length " << c.bytes.size() << (c.paused ? ", paused" : "");
    }
}

TEST(ScanKey, CutsOffAnEndlessSequence) {
    const std::string endless = "\x1b[" + std::string(100, '1');
    const KeyScan scan = scanKey(std::string_view(endless).substr(0, maxKeyLength), false);
    EXPECT_EQ(scan, (KeyScan{true, maxKeyLength, ""}));
}

// The check runs many bytes at a time, so each byte value is tried at every place of texts
// shorter and longer than one block, against the plain definition.
// A string is read to its end however long it is, and kept short meanwhile; an ESC in it
// that starts no ST ends it.
TEST(ScanKey, ReadsAStringWholeAtAnyLength) {
    std::string bytes = "\x1b]52;c;";
    for (int i = 0; i < 100000; ++i) {
        bytes += 'A';
        ASSERT_FALSE(scanKey(bytes, false).complete);
        shortenUnfinishedKey(bytes);
    }
    EXPECT_LE(bytes.size(), maxKeyLength);
    bytes += '\x1b';
    EXPECT_FALSE(scanKey(bytes, false).complete);
    shortenUnfinishedKey(bytes);
    bytes += "\\r";
    EXPECT_EQ(scanKey(bytes, false), (KeyScan{true, bytes.size() - 1, ""}));
    EXPECT_EQ(scanKey("\x1b]0;x\x1b[A", false), (KeyScan{true, 5, ""}));
}

TEST(GoesOnAfterPause, TakesOnlyTheRestOfACutSequence) {
    struct Case {
        std::string_view cut;
        char next;
        bool goesOn;
    };
    // clang-format off
    const Case cases[] = {
        {"\x1b", '[', true}, {"\x1b", 'O', true}, {"\x1b", ']', true}, {"\x1b\x1b", '[', true},
        {"\x1b", '1', false}, {"\x1b", 'r', false}, {"\x1b", '\x1b', false},
        {"\x1b[", '1', true}, {"\x1b[1", '5', true}, {"\x1b[15", '~', true}, {"\x1bO", 'P', true},
        {"\x1b[1", '\x01', false}, {"\x1b[A", '1', false}, {"\x1bx", '1', false},
        {"\x1b]11;rgb:00", '0', true}, {"\x1b[M ", '!', true},
        {"r", '1', false}, {"\xc3", '\xa9', false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(goesOnAfterPause(c.cut, c.next), c.goesOn) << ::testing::PrintToString(std::string(c.cut)) << " then " << c.next;
}

TEST(IsPrintable, FindsEveryControlByteWhereverItIs) {
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int value = 0; value < 256; ++value) {
                std::string text(length, 'a');
                text[at] = static_cast<char>(value);
                // Alone, a byte from 0x80 up is no whole character: an 8-bit terminal takes
                // 0x80 to 0x9F as controls.
                const bool control = value < 0x20 || value >= 0x7f;
                ASSERT_EQ(isPrintable(text), !control)
                    << "byte " << value << " at " << at << " of " << length;
                if (control) {
                    ASSERT_EQ(printableText(text),
                              std::string(at, 'a') + '?' + std::string(length - at - 1, 'a'));
                }
            }
        }
    }
    EXPECT_TRUE(isPrintable(""));
}

struct Shown {
    const char* name;
    std::string_view text;
    std::string_view shown;
};

void PrintTo(const Shown& shown, std::ostream* os) { *os << shown.name; }

class PrintableText : public ::testing::TestWithParam<Shown> {};

// Short texts and long ones take different paths through the check.
TEST_P(PrintableText, ShowsWholeCharactersAndNoControlOfAnyKind) {
    for (const std::string pad : {"", "sixteen or more bytes: "}) {
        const std::string text = pad + std::string(GetParam().text);
        const std::string shown = pad + std::string(GetParam().shown);
        EXPECT_EQ(isPrintable(text), text == shown);
        EXPECT_EQ(printableText(text), shown);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, PrintableText, ::testing::Values(
    Shown{"FullBlocksOfTheBanner", "\xE2\x96\x88\xE2\x96\x88 ok", "\xE2\x96\x88\xE2\x96\x88 ok"},
    Shown{"LatinLetter", "caf\xC3\xA9", "caf\xC3\xA9"},
    Shown{"NoBreakSpaceFirstAfterC1", "\xC2\xA0", "\xC2\xA0"},
    Shown{"FourByteCharacter", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    Shown{"RawCsiByte", "a\x9B" "31mb", "a?31mb"},
    Shown{"RawOscByte", "a\x9D" "0;x\x07", "a?0;x?"},
    Shown{"CsiAsUtf8", "a\xC2\x9B" "31m", "a??31m"},
    Shown{"OscAsUtf8", "\xC2\x9D" "0;x", "??0;x"},
    Shown{"FirstC1AsUtf8", "\xC2\x80", "??"},
    Shown{"LastC1AsUtf8", "\xC2\x9F", "??"},
    Shown{"HighestTwoByteCharacter", "\xDF\xBF", "\xDF\xBF"},
    Shown{"Escape", "\x1b[2J", "?[2J"},
    Shown{"CutCharacterAtTheEnd", "ab\xE2\x96", "ab??"},
    Shown{"OverlongSlash", "\xC0\xAF", "??"},
    Shown{"OverlongThreeBytes", "\xE0\x80\x9B", "???"},
    Shown{"Surrogate", "\xED\xA0\x80", "???"},
    Shown{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
    Shown{"RightToLeftOverride", "a\xE2\x80\xAE" "b", "a???b"},
    Shown{"LeftToRightEmbedding", "\xE2\x80\xAA", "???"},
    Shown{"FirstStrongIsolate", "\xE2\x81\xA8" "x\xE2\x81\xA9", "???x???"},
    Shown{"DashesBesideThemStay", "\xE2\x80\x94\xE2\x80\xAF\xE2\x81\xA5", "\xE2\x80\x94\xE2\x80\xAF\xE2\x81\xA5"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(TakesEscapes, AllButADumbOrUnnamedTerminal) {
    EXPECT_TRUE(takesEscapes("xterm"));
    EXPECT_TRUE(takesEscapes("linux"));
    EXPECT_FALSE(takesEscapes("dumb"));
    EXPECT_FALSE(takesEscapes(""));
    EXPECT_FALSE(takesEscapes(nullptr));
}

}  // namespace
}  // namespace vantrell
