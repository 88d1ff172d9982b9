/*
 * Runs the Quillon editor on scripted keys and checks what it leaves behind: rows of text, pixels,
 * saved screen files and the printer stream. Pictures are mostly compared between two runs, so an
 * expected drawing is given by the keys that produce it. Sketch supplies the two keys that leave
 * the opening help pages, so strings passed through it begin at the empty sheet, while direct
 * calls of test::Play start on the first help page. A test that reads files back first makes a
 * Workspace and keeps it until its last check.
 */
#include "play.h"
#include "support/endurance.h"

namespace ohmwork::quillon {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// One <Right> and one <Down> are the whole cursor movement here. The test of the blank command
// repeats just these two on an empty sheet to get the same cursor position, so a change of moves
// here needs the same change there.
const std::string kWork = "r<Right>c<Down>+*tR1<Esc>";

TEST(Help, HasTwoPagesAtTheStartAndOnRequest) {
    const auto first = test::Play(QuillonMain, ""), second = test::Play(QuillonMain, "<Up>");
    EXPECT_THAT(first.Row(1), HasSubstr("Quillon V1.1"));
    EXPECT_EQ(first.Row(22), " Press a key to next page...");
    EXPECT_EQ(second.Row(9), "Blank - Clears the Screen");
    EXPECT_EQ(second.Row(24), " Press a key to continue...");
    EXPECT_EQ(Sketch(kWork + "*?").Text(), first.Text());
    EXPECT_EQ(Sketch(kWork + "*? ").Text(), second.Text());
}

TEST(Commands, LeaveTheScreenAsItWas) {
    const test::Workspace workspace;
    // An n after *b, *g or *q declines the command that y carries out. The entry with *sa, *by and
    // *GYa saves the drawing, blanks the sheet and fetches the drawing again, so its pixels must
    // survive the trip through the file.
    for (const char* keys : {"*?  ", "*h<Left>", "*bn", "*gn", "*qn", "<Esc><Up>", "*t<Down><Esc>",
                             "*p", "*sa\n*by*GYa\n", "<^C><Break>", "*gynothing\n "}) {
        const auto outcome = Sketch(kWork + keys);
        EXPECT_TRUE(outcome.keys_ran_out && outcome.screen.surface.pixels == Shown(kWork)) << keys;
    }
}

TEST(Text, BackspaceTakesBackEachCellWhereItWasStamped) {
    // Marks at both ends of the top row, then typing over them across the edge, or over the label
    // with another step.
    const std::string marks = kWork + "*t" + test::Times(77, "<Right>") + "###<Esc>";
    // The s suffix makes the second entry a std::string like the first, since the braced list
    // needs one element type.
    for (const std::string& keys :
         {"*t" + test::Times(76, "<Right>") + "ABCDE" + test::Times(5, "<Backspace>"),
          "*tAB<F1><Backspace><Backspace>"s}) {
        EXPECT_TRUE(Schematic(marks + keys + "<Esc>") == Schematic(marks)) << keys;
    }
}

TEST(Commands, ThePromptStaysAfterAnUnknownOne) {
    EXPECT_EQ(Sketch("*xr<Right>").Row(24), "                      ENTER COMMAND");
    EXPECT_EQ(Sketch("*xo<Right>a").Row(24),
              "   Ground,Delete,Arrow,Mosfet,jFet,dSource,bJt,diOde,Zdiode,(*) for Command");
}

TEST(Commands, BlankKeepsTheCursorAndQuitEnds) {
    EXPECT_TRUE(Shown(kWork + "*by") == Shown("<Right><Down>"));
    for (const char* keys : {"*qy", "<Esc>Y"}) {
        const auto outcome = Sketch(keys);
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_FALSE(outcome.screen.in_graphics);
    }
}

TEST(ScreenFile, IsExactToTheByte) {
    const test::Workspace workspace;
    Sketch("+*sdot\n");
    // The header holds 1, 640 (0x0280) and 200 (0x00C8) as 16-bit numbers, low byte first. The s
    // suffix is needed because a plain literal would end at its first zero byte. The pixels follow
    // as 200 rows of 80 bytes.
    std::string expected = "\1\0\x80\2\xC8\0"s + Repeated('\0', 16000);
    // Rows are stored from the bottom up, so y = 13 starts at 6 + 186 * 80. Bytes 3 and 4 of the
    // row hold 0x03 and 0xF0, which with the highest bit leftmost are the pixels 30 to 35.
    for (const int y : {13, 14, 15}) expected.replace(6 + (199 - y) * 80 + 3, 2, "\x03\xF0");
    EXPECT_TRUE(test::Contents("DOT.QLN") == expected);
}

TEST(Failures, AreReportedAndLoseNothing) {
    const test::Workspace workspace;
    Sketch("*sgood\n");
    const std::string good = test::Contents("GOOD.QLN");
    // A full file has 6 + 16000 bytes, so this one is a single byte short, while the next has the
    // right length and a wrong first byte.
    test::PutFile("SHORT.QLN", good.substr(0, 16005));
    test::PutFile("ODD.QLN", std::string(good).replace(0, 1, "\2"));
    for (const auto& [keys, message] : std::vector<std::pair<std::string, std::string>>{
             {"*sgood\n", "WARNING: Not saved: The file could not be written in full."},
             {"*snowhere\\a\n", "WARNING: Not saved: The directory was not found."},
             {"*p", "WARNING: Not printed: The printer is not ready."},
             {"*gyshort\n", "WARNING: Not loaded: The file must be 16006 bytes long."},
             {"*gyodd\n", "WARNING: Not loaded: The picture's header is wrong."},
             {"*gynothing\n", "             File not found.  Check spelling and disk."},
         }) {
        // The final newline answers the message, so that the pixels compared below are those of
        // the sheet again.
        const auto outcome = test::PlayOnFullDisk(QuillonMain, Concat("  ", kWork, keys, '\n'));
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
        EXPECT_TRUE(outcome.screen.surface.pixels == Shown(kWork)) << keys;
    }
    // The first case tried to save over this file on the full disk, and the earlier contents must
    // still be there.
    EXPECT_TRUE(test::Contents("GOOD.QLN") == good);
    EXPECT_THAT(Sketch("*gynothing\n").Text(), testing::EndsWith("spelling and disk.\n"));
}

// What a printer would make of the stream.
Pixels Printout(std::string_view stream) {
    // A band is a 4-byte graphics command, 648 columns of one byte each, and a carriage return
    // with line feed. The 648 columns (0x0288, sent as \x88\2) are 8 blank ones for the margin and
    // 640 of picture.
    constexpr std::size_t kBandSize = 4 + 648 + 2;
    Pixels paper(640, 200);
    EXPECT_EQ(stream.substr(0, 5), "\033A\010\0332");
    EXPECT_EQ(stream.size(), 5 + 25 * kBandSize);
    for (int top = 0; top < 200; top += 8) {
        const std::string_view band = stream.substr(5 + top / 8 * kBandSize, kBandSize);
        EXPECT_EQ(band.substr(0, 12), "\033L\x88\2" + Repeated('\0', 8));
        EXPECT_EQ(band.substr(652), "\r\n");
        for (int dot = 0; dot < 640 * 8; ++dot) {
            // Each byte is a column of eight dots with the highest bit on top. Dot 11, for
            // example, is column 1, three rows below top, tested with the mask 16.
            paper.Set({dot / 8, top + dot % 8}, (band.at(12 + dot / 8) & 128 >> dot % 8) != 0);
        }
    }
    return paper;
}

TEST(Walkthrough, TheAmplifierIsSavedFetchedAndPrinted) {
    const test::Workspace workspace("quillon");
    const auto outcome = test::PlayWalkthrough("quillon", "amplifier");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript, HasSubstr("Common-emitter amplifier"));

    const std::string keys = test::Contents("amplifier.keys");
    // The first two characters of the key file leave the help pages. They are cut off because
    // Schematic adds its own, and the keys stop just before the printout is asked for.
    const Pixels drawn = Schematic(keys.substr(2, keys.find("<PrtSc>") - 2));
    EXPECT_TRUE(Printout(test::Contents("LPT1.PRN")) == drawn);
    EXPECT_TRUE(Schematic("*gyamp\n") == drawn);
}

TEST(Walkthrough, TheSheetOfSymbolsIsDrawnAndTheFilterFetched) {
    const test::Workspace workspace("quillon");
    EXPECT_EQ(test::PlayWalkthrough("quillon", "symbols").exit_code, 0);
    EXPECT_THAT(test::Contents("screen-001.txt"), HasSubstr("jbl jbr"));
    const auto filter = test::PlayWalkthrough("quillon", "filter");
    EXPECT_EQ(filter.exit_code, 0);
    EXPECT_THAT(filter.transcript, Not(testing::ContainsRegex("WARNING|not found")));
}

const test::Subject kQuillon{"quillon", QuillonMain};

TEST(Endurance, RandomKeys) {
    test::PlayRandomKeys(kQuillon, {"<Esc>n", "*gyfilter\n", "*t", "*?", "*p", "m<Right>dl",
                                    "j<Up>ar", "p<Down>", "d<End><Left>", "<F1>", "<F4>"});
}

TEST(Endurance, DamagedScreenFile) {
    // The second newline after the file name answers the message that a rejected file brings up,
    // so the drawing and printing keys still reach the sheet.
    test::FeedDamagedFiles(kQuillon, "FILTER.QLN", "  *gyfilter\n\nr<Down>*p*qy");
}

}  // namespace
}  // namespace ohmwork::quillon
