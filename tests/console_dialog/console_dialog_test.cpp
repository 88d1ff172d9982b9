/*
 * Checks the number format, the line editor, the typed questions and the directory list. Apart
 * from the number format, each is driven by a string of keys through test::Play, and then its
 * result, the transcript or the screen is compared. Names in angle brackets stand for special
 * keys.
 */
#include "console_dialog/console_dialog.h"

#include <gmock/gmock.h>

#include "support/harness.h"

namespace ohmwork::dialog {
namespace {

TEST(FormatReal, ShowsNoDigitThatIsNotNeeded) {
    for (const auto& [value, text] : {std::pair{0.0, "0"},
                                      {1.5, "1.5"},
                                      {100, "1E+2"},
                                      {-0.5, "-5E-1"},
                                      {-1234.5, "-1.2345E+3"},
                                      {1e10, "1E+10"},
                                      {1.1, "1.1"}}) {
        EXPECT_EQ(FormatReal(Real48(value)), text);
        EXPECT_EQ(FormatReal(Real64(value)), text);
    }
    // Real48 shows at most 11 significant digits and Real64 at most 15, with the last one rounded.
    EXPECT_EQ(FormatReal(Real48(2) / 3), "6.6666666667E-1");
    EXPECT_EQ(FormatReal(Real64(2) / 3), "6.66666666666667E-1");
}

// A character typed first replaces the offered text, but after an editing key it overwrites at the
// cursor, which starts on the first character. Ins switches to inserting, and the text stops
// growing at 255 characters.
TEST(EditLine, ReplacesOrEditsTheOfferedText) {
    const std::string long_text(300, 'x');
    for (const auto& [keys, expected] : std::vector<std::pair<std::string, std::string>>{
             {"", "12"},
             {"5", "5"},
             {"<Home>5", "52"},
             {"<Home><Ins>5", "512"},
             {"<Del>", "2"},
             {"<Backspace><Left>7", "72"},
             {"<Right><Right><Right>3<Esc><F1>", "123"},
             {"<End><Backspace>", "1"},
             {long_text, long_text.substr(0, 255)},
             {long_text + "y<End><Backspace>", long_text.substr(0, 254)}}) {
        std::string text;
        test::Play([&text](Pc& pc) { return Length(text = AskText(pc, "12")); }, keys + '\n');
        EXPECT_EQ(text, expected) << keys;
    }
}

TEST(EditLine, ScrollsToKeepTheCursorInView) {
    const auto outcome = test::Play(
        [](Pc& pc) {
            std::string text;
            EditLine(pc, text, {75, 1});
            return 0;
        },
        "abcd[f]");
    // Of seven characters only the last four fit, in cells 74 to 77 counted from zero, with the
    // cursor behind them at 78.
    EXPECT_EQ(Trimmed(outcome.Row(1)), "d[f]");
    EXPECT_EQ(outcome.screen.cursor, (Point{78, 0}));
    EXPECT_EQ(Foreground(outcome.screen.cells.At({74, 0}).attribute), kYellow);
}

TEST(Questions, StayOpenUntilTheAnswerIsValid) {
    Real64 real = 0;
    int whole = 0;
    bool yes = false;
    const auto outcome = test::Play(
        [&](Pc& pc) {
            AskReal(pc, "Real", real);
            AskInteger(pc, "Whole", whole);
            AskYesNo(pc, "Sure", yes);
            return 0;
        },
        "1.5x2\n<Del>\n32768\n-32768\nq<Up>y");
    // 32768 is one past the 16-bit range and is refused, while -32768 is its lowest value and
    // passes. The transcript shows only the final answers.
    EXPECT_EQ(outcome.transcript, "Real: 1.52\nWhole: -32768\nSure? (N) Y\n");
    EXPECT_TRUE(real == 1.52 && whole == -32768 && yes);
}

TEST(ListDirectory, PutsThreeNamesOnALine) {
    const test::Workspace workspace;
    for (const char* name : {"CIRCUIT.NET", "a.b", "plain", "z.net", "zero-order.html"})
        test::PutFile(name, "");
    const auto outcome = test::Play([](Pc& pc) { return ListDirectory(pc), 0; }, "\n");
    // Names are sorted without regard to case and right-aligned in 8 columns, extensions in 3. A
    // longer name pushes its line out, and one without an extension keeps its full stop.
    EXPECT_EQ(outcome.Row(4), "        a.  b  CIRCUIT.NET    plain.");
    EXPECT_EQ(outcome.Row(5), "        z.net zero-order.html");
}

}  // namespace
}  // namespace ohmwork::dialog
