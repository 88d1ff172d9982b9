/*
 * Covers the parts that the editor takes from its picture tools: the picture format, file name
 * entry, the status rows and the text tool. The format is tested by direct calls and the status
 * rows through a small program of their own; the rest is played as keys through the editor. The
 * text tool tests type in 8 by 8 cells and compare either the place of a marker letter or the
 * whole drawing, so a cell restored wrongly anywhere fails them.
 */
#include "play.h"
#include "zephran/picture_tools/picture_file.h"

namespace ohmwork::zephran {
namespace {

using namespace std::string_literals;

TEST(PicBuffer, HoldsTheBottomRowFirstInWholeBytes) {
    const Pixels pixels = picture::PictureFromArt("#........# .##.....#.").pixels;
    // After the width 10 and height 2 comes the lower row, 01100000 10000000, then the upper one,
    // 10000000 01000000. Ten pixels fill two bytes, the last six bits being zero.
    const std::string bytes = "\1\0\x0A\0\2\0\x60\x80\x80\x40"s;
    EXPECT_EQ(picture::ToPicBuffer(pixels), bytes);
    EXPECT_TRUE(picture::FromPicBuffer(bytes, 10, 2)->pixels == pixels);
    EXPECT_FALSE(picture::FromPicBuffer(bytes.substr(0, 9), 10, 2));
    // Nine pixels also need two bytes a row, so the length fits and only the width in the header
    // gives the mismatch away.
    EXPECT_FALSE(picture::FromPicBuffer(bytes, 9, 2));
}

TEST(FileNames, AreFilteredEditedAndCut) {
    // A name holds at most 40 characters. With 39 typed, only the dot of the extension still fits;
    // of 45 typed, 40 are taken, and five Backspaces leave 35.
    for (const auto& [keys, expected] : std::vector<std::pair<std::string, std::string>>{
             {"<Backspace>a.b <Left><Esc>_1x<Backspace>", "AB_1.ZPR"},
             {"", ".ZPR"},
             {Times(39, "n"), Times(39, "N") + '.'},
             {Times(45, "n") + Times(5, "<Backspace>"), Times(35, "N") + ".ZPR"},
         }) {
        const test::Workspace workspace;
        Edit('s' + keys + '\n');
        EXPECT_NE(test::Contents(expected), "") << expected;
    }
    EXPECT_EQ(Edit("sabc<Backspace>").Row(25), ">AB_");
}

TEST(StatusRows, FillFromTheBottomAndBlankTheRest) {
    const auto outcome = test::Play(
        [](Pc& pc) {
            picture::EditorScreen screen(pc, {{"one", "two", "three"}, "#"});
            screen.Resume();
            screen.ShowStatusLines("2", Times(90, "x"));
            return picture::ReadCommandKey(pc);
        },
        "");
    // Two lines take rows 24 and 25, so "one" in row 23 must be blanked, and the long line is cut
    // at 75 characters.
    EXPECT_EQ(outcome.Text(), Times(23, "\n") + "2\n" + Times(75, "x") + '\n');
}

TEST(TextTool, MovesByItsStepAndWraps) {
    // The corner may be at most at 631, 175. At a step of 8, space 78 reaches x 624 and the next
    // one would pass 631, so it wraps to 0 in the same row. Going left or up from 0 lands on the
    // limit itself. Leaving the tool resets both place and step.
    for (const auto& [keys, corner] : std::vector<std::pair<std::string, Point>>{
             {"", {0, 0}},
             {"<F10><Right><F1><Down>", {10, 1}},
             {"<Left><Up>", {631, 175}},
             {"<Right><Right>\n", {0, 8}},
             {Times(22, "\n"), {0, 0}},
             {Times(78, " "), {624, 0}},
             {Times(79, " "), {0, 0}},
             {"<Tab>é<Home>", {0, 0}},
             {"<F2><Down><Esc>t<Right>", {8, 0}},
             {Times(79, " ") + "<Backspace>", {624, 0}},
             {"A<F1><Backspace>", {0, 0}},
         }) {
        // The q marks where the keys have led; a single run also shows that they left no other
        // text.
        const auto runs = Edit('t' + keys + "q<Esc>").screen.surface.ReadableText(0, 183);
        ASSERT_EQ(runs.size(), 1) << keys;
        EXPECT_EQ(runs[0].text, "q");
        EXPECT_EQ(runs[0].box.TopLeft(), corner) << keys;
    }
}

TEST(TextTool, TypesOverTheDrawingAndBackspaceTakesItBack) {
    const std::string on_gate = "3t\n\n" + Times(7, "<Right>");
    const Pixels gate = Drawing("3");
    EXPECT_TRUE(Drawing(on_gate + "  <Esc>") == gate);
    EXPECT_TRUE(Drawing(on_gate + "AB<Backspace><Backspace><Esc>") == gate);
    EXPECT_TRUE(Drawing(on_gate + "<F1>AB<Backspace><Backspace><Esc>") == gate);

    // Beyond the run of typing, after a move and after 81 characters, it blanks a cell.
    Pixels holed = gate;
    // The keys put the text cursor at x 56, y 16, so the extra Backspace steps to x 48, inside the
    // gate. In the last case 5 + 81 = 86 cells, less one row of 79, is again cell 7.
    holed.Fill(RectAt({48, 16}, 8, 8), 0);
    for (const std::string& keys : {on_gate + "A<Backspace>", on_gate + " <Left>",
                                    "3t\n\n" + Times(5, "<Right>") + Times(81, " ")}) {
        EXPECT_TRUE(Drawing(keys + "<Backspace><Esc>") == holed) << keys;
    }
}

TEST(TextTool, BackspaceTakesBackEachCellWhereItWasStamped) {
    // Marks at both ends of the top row, then typing over them across the edge.
    const std::string marks = "t" + Times(77, "<Right>") + "###<Esc>";
    // The letters land at x 608, 616, 624, 0 and 8, so B, C and D cover the three marks.
    const std::string across = "t" + Times(76, "<Right>") + "ABCDE" + Times(5, "<Backspace>");
    EXPECT_TRUE(Drawing(marks + across + "<Esc>") == Drawing(marks));

    const std::string on_gate = "3t\n\n" + Times(7, "<Right>");
    // The step changes after letters are typed, so stepping back by the current step would miss
    // their cells.
    for (const char* keys : {"AB<F1><Backspace><Backspace>", "A<F3>B<Backspace><Backspace>",
                             "<F3>AB<F10>C<F1><Backspace><Backspace><Backspace>"}) {
        EXPECT_TRUE(Drawing(on_gate + keys + "<Esc>") == Drawing("3")) << keys;
    }
}

}  // namespace
}  // namespace ohmwork::zephran
