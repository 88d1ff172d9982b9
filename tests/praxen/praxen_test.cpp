/*
 * Plays scripted keys to the whole Praxen program and judges it by the screen, the transcript, the
 * exit code and the files it leaves. Files, Lists, Menu and StartUp are other names for one
 * fixture, which gives each test its own folder. Edit writes a.cir anew at each call, while other
 * files stay from one call to the next within a test, and some tests rely on that. The last tests
 * feed random keys and damaged files.
 */
#include <filesystem>

#include "editor_fixture.h"
#include "support/endurance.h"

namespace ohmwork::praxen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Files = EditorTest;
using Lists = EditorTest;
using Menu = EditorTest;
using StartUp = EditorTest;

// The capacitors are 2 pi / 100, and that over 0.7071.
TEST(Walkthrough, WritesTheNetListOfTheBiquad) {
    const test::Workspace workspace("praxen");
    EXPECT_EQ(test::PlayWalkthrough("praxen", "biquad").exit_code, 0);
    EXPECT_EQ(test::Contents("biquad.net"),
              "10\r\n"
              "C1 1 2 6.2831853072E-2\r\n"
              "C3 3 4 6.2831853072E-2\r\n"
              "CA 5 6 1\r\n"
              "CB 7 8 1\r\n"
              "C2 2 9 6.2831853072E-2\r\n"
              "C4 4 9 8.8858510921E-2\r\n"
              "S1001 10 1 1\r\n"
              "S0003 0 3 1\r\n"
              "S0001 0 1 2\r\n"
              "S0603 6 3 2\r\n"
              "P0500 5 0 2 1\r\n"
              "P0700 7 0 4 1\r\n"
              "P0800 8 0 9 1\r\n"
              "O0500 5 0 6\r\n"
              "O0700 7 0 8\r\n"
              "VIN 10 0 1 AC\r\n");
}

TEST(Walkthrough, DrawsAnIntegrator) {
    const test::Workspace workspace("praxen");
    EXPECT_EQ(test::PlayWalkthrough("praxen", "integrator").exit_code, 0);
    EXPECT_EQ(test::Contents("integrator.net"),
              "4\r\n"
              "C0001 0 1 0.1\r\n"
              "C0203 2 3 1\r\n"
              "P0402 4 2 1 \r\n"
              "O0200 2 0 3\r\n"
              "V0400 4 0 1 AC\r\n");
    // A point is stored as x + 256 * y: 19539 is (83, 76) and 19795 is (83, 77).
    EXPECT_THAT(test::Contents("integrator.cir"), StartsWith("C0001 19539 19795 0.1\r\n"));
}

TEST_F(StartUp, ShowsTheHelpOnlyAtFirstAndWithoutAName) {
    test::PutFile("filt.abc", "C 1 2 1");
    const auto asked = test::Play(PraxenMain, "");
    EXPECT_THAT(asked.Row(5), StartsWith("▒ esc -Save/Execute"));
    EXPECT_EQ(asked.Row(23), "File to edit (.cir) or ?:");
    EXPECT_THAT(test::Play(PraxenMain, "?\n\nnew\n").transcript,
                AllOf(HasSubstr("     filt.abc"), HasSubstr("New file")));

    // With a name on the command line the help stays away, even after a restart, and the old name
    // is offered without its suffix.
    const auto restarted = test::Play(PraxenMain, "<Esc>ry", {"filt.abc"});
    EXPECT_THAT(restarted.transcript,
                AllOf(HasSubstr("Reading file filt.abc"), Not(HasSubstr("▒"))));
    EXPECT_EQ(Status(restarted), "File to edit (.cir) or ?: filt");

    EXPECT_THAT(Edit("?").Row(2), HasSubstr("^P  -Show nodes"));
    // The c only closes the help and places nothing, so the count that ! shows is still 0.
    EXPECT_THAT(Status(Edit("?c!")), StartsWith("0 "));
}

TEST_F(StartUp, TakesTheGraphicsModeFromTheCommandLine) {
    const auto cga = test::Play(PraxenMain, "@", {"a", "1", "2"});
    EXPECT_EQ(Status(cga), "X: 64 to 82 Y: 64 to 74");
    EXPECT_EQ(cga.Pixel(16, 16), 1);

    // Set after the CGA run, because no graphics driver is found from here on.
    const test::Variable drivers("VELDRIV", "nowhere");
    const auto failed = Edit("");
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_THAT(failed.Text(), HasSubstr("does not exist\nGraphics driver not found"));
}

TEST_F(Files, KeepADrawingAsItWasRead) {
    const std::string circuit = "sABCD 0 256 1  2\r\nP 258 257 2 \r\n+ 32382 32383 32638 32639\r\n";
    // Placing and deleting a capacitor leaves the drawing as it was but makes the program ask
    // whether to save, which the keys added by Saved answer.
    EXPECT_EQ(Saved("c<Del>", circuit), circuit);
    // An element may run over several lines. Its parameters are cut at 50 characters, and ab and
    // the wire's remark are dropped.
    EXPECT_EQ(Saved("c<Del>", "\n  C 1\n 2   " + Times(60, "x") + "\n\nab\n- 1 2 remark"),
              "C 1 2 " + Times(50, "x") + "\r\n- 1 2\r\n");
}

TEST_F(Files, WithAnInvalidDrawingEndTheProgram) {
    struct Case {
        std::string circuit, message;
        int exit_code;
    };
    // Coordinates end at 127: 128 is (128, 0) and 32768 is (0, 128). The points of O lie on the
    // grid but do not form its shape, and a 731st element is one too many. A name of six
    // characters fails like a bad number, with exit code 106.
    for (const auto& [circuit, message, exit_code] : {
             Case{"- 1 2\nc1 1 2 1", "* Invalid element on line 2 : c1", 0},
             Case{"C 127 128 1", "* Invalid element on line 1 : C", 0},
             Case{"C -1 0 1", "* Invalid element on line 1 : C", 0},
             Case{"C 32512 32768 1", "* Invalid element on line 1 : C", 0},
             Case{"O 126 127 383", "* Invalid element on line 1 : O", 0},
             Case{Capacitors(731), "* Invalid element on line 731 : C", 0},
             Case{"C 1 two 1", "Invalid numerical format", 106},
             Case{"C12345 1 2 1", "Invalid numerical format", 106},
         }) {
        const auto outcome = Edit("", circuit);
        EXPECT_EQ(outcome.Row(1), message);
        EXPECT_EQ(outcome.exit_code, exit_code);
    }
}

TEST_F(Files, WithAMalformedValueListLeaveTheOldListAndTheDrawing) {
    test::PutFile("a.val", "X 2");
    test::PutFile("bad.val", "X 3\nY ten");
    // <Esc> clears the name on offer, so the three loads are of a.val, none.val and bad.val.
    const std::string keys = "c\n(x)\n<^U>y\n<^U>y<Esc>none\ny<Esc>bad\n";
    const auto outcome = Edit(keys);
    EXPECT_THAT(outcome.transcript, HasSubstr("* File none.val inexistent"));
    EXPECT_THAT(Status(outcome), StartsWith("* Line 2 needs a name"));
    // The last 2 is X from a.val. The good first line of bad.val, X 3, must not have got in.
    EXPECT_EQ(Edit(keys + "<^Q>").Row(3), "C0102 1 2 2");
}

TEST_F(Files, ThatCannotBeWrittenLeaveTheEarlierOnesAndTheDrawing) {
    test::PutFile("a.cir", Capacitors(3));
    test::PutFile("a.net", "earlier");
    const auto outcome = test::PlayOnFullDisk(PraxenMain, "r<^Q> y\nny\nnc!<Esc>", {"a"});
    // The count of 4 is the three capacitors read and the resistor just placed, still there after
    // both failures.
    EXPECT_THAT(outcome.transcript,
                AllOf(HasSubstr("a.net\nImpossible to write file"),
                      HasSubstr("a.cir\nImpossible to write file"), HasSubstr("4 (83,78)")));
    EXPECT_EQ(Status(outcome), "Save component list? (y/n)");
    EXPECT_EQ(test::Contents("a.cir"), Capacitors(3));
    EXPECT_EQ(test::Contents("a.net"), "earlier");

    // Edit replaces a.cir, so the checks of the earlier files have to come first. Saving into a
    // folder that does not exist fails, and the next try, as b, succeeds.
    Edit("c<Esc>y<Esc>nowhere/b\ny<Esc>b\n");
    EXPECT_EQ(test::Contents("b.cir"), "C 20051 20052 1\r\n");
}

TEST_F(Files, AreSavedUnderAPathLongerThanTheStatusLineTakes) {
    const std::string folder = Times(70, "d") + ".1";
    std::filesystem::create_directory(folder);
    // The last letter is taken off and typed again, which gives the same file only if the end of
    // the long path can be edited. The dot in the folder's name must not count as the start of a
    // suffix.
    test::Play(PraxenMain, "-<Esc>y<End><Backspace>r\n", {folder + "/a"});
    EXPECT_EQ(test::Contents(folder + "/a.cir"), "- 20051 20052\r\n");
}

TEST_F(Lists, AreShownAPageAtATime) {
    // Rows 3 to 21 hold 19 elements, so 20 are one more than a page takes.
    const auto first_page = Edit("<^Z>", Capacitors(20));
    EXPECT_EQ(first_page.Row(3), "C 0 1 1");
    EXPECT_EQ(first_page.Row(22), "More...");
    EXPECT_THAT(Edit("<^Q> ", Capacitors(20)).Text(),
                HasSubstr("C3940 39 40 1\n--//--\nNumber of nodes: 40"));
    EXPECT_EQ(Status(Edit("<^Q><Esc>", Capacitors(20))), "Save net-list? (y/n)");
    EXPECT_EQ(Edit("vr<^O><^Z>").Row(3), "R 20051 20052 1");
    EXPECT_THAT(Edit("<^Z><^Q><^O><^T>").transcript,
                AllOf(HasSubstr("* No active value list"), Not(HasSubstr("Component list"))));
}

TEST_F(Menu, RestartsWithTheValuesAndTheSeparatorButAFreshSheet) {
    // <^Q> works out the formula, which puts X into the value list before the restart. The moved
    // cursor and the block begun by <^B> must not outlive it.
    const std::string keys = "c\n(x=1.5)\n<^S>,<^S>\n<^B><Left><^Q> nnryb\n";
    EXPECT_EQ(Status(Edit(keys + '!')), "0 (83,78)-(84,78) [20051,20052]");
    EXPECT_EQ(Edit(keys + "<^T>").Row(3), "X  1.5000000000E+00");
    Edit(keys + "c\n(x)\n<^Q> y\n");
    EXPECT_EQ(test::Contents("b.net"), "2\r\nC0102,1,2,1.5\r\n");
}

TEST_F(Menu, OffersToSaveOnlyAChangedDrawing) {
    const std::string menu = "Execute Dos Restart Quit Continue";
    // Confirming a parameter as it was and showing the nodes do not count as changes.
    EXPECT_EQ(Status(Edit("\n\n<^P><Esc>", "C 20051 20052 1")), menu);
    EXPECT_EQ(Status(Edit("\n2\n<Esc>", "C 20051 20052 1")), "Save component list? (y/n)");
    // After the save, c picks Continue in the menu and places no capacitor.
    EXPECT_EQ(Status(Edit("c<Esc>y\nc<Esc>")), menu);
}

TEST_F(Menu, IsLeftOnlyAfterAYes) {
    // The arrow only closes the menu: had it moved the cursor, the point would no longer be (83,
    // 78).
    EXPECT_THAT(Status(Edit("<Esc>qn<Esc>rn<Esc><Right>!", "- 1 2")), StartsWith("1 (83,78)"));
    for (const char* keys : {"<Esc>qn", "<Esc>rn", "<^L>n", "<^U>n"}) {
        EXPECT_EQ(Edit(keys).Text(), Edit("").Text()) << keys;
    }
    EXPECT_EQ(Edit("<Esc>qy").exit_code, 0);
    const auto broken = Edit("<Break>");
    EXPECT_EQ(broken.exit_code, 255);
    EXPECT_EQ(broken.Row(1), "Interrupted by user");
}

TEST_F(Menu, StartsAProgramOnTheNameLastSavedAndComesBack) {
    test::PutFile("analyse", "");
    std::filesystem::permissions("analyse", std::filesystem::perms::owner_all);
    const test::Variable shell("COMSPEC", "/bin/sh");
    // The second e is answered with Enter alone, so the program's name must be remembered as well.
    // The name my filt reaches the program as one argument in spite of its blank.
    const auto outcome = Edit("c<^Q> y<Esc>my filt\nneanalyse\n<Esc>ne\n<Esc>nd");
    const auto analysis = ElementsAre(EndsWith("/analyse"), "my filt");
    EXPECT_THAT(outcome.children, ElementsAre(analysis, analysis, ElementsAre("/bin/sh")));
    EXPECT_EQ(test::Contents("my filt.net"), "2\r\nC0102 1 2 1\r\n");
    EXPECT_TRUE(outcome.screen.surface.pixels == Edit("c").screen.surface.pixels);

    EXPECT_THAT(Edit("<Esc>eno-such\n").transcript, HasSubstr("Executable program not found"));
}

// Beside the normal end: a point in a drawing file that is no number.
const test::Subject kPraxen{"praxen", PraxenMain, {0, 106}};

TEST(Endurance, RandomKeys) {
    const std::string block = "<^B>" + Times(4, "<Left><Down><Down>") + "<^B>";
    // The long runs head for the grid's edges: 90 steps to the left are more than the 83 columns
    // on that side of the start.
    test::PlayRandomKeys(
        kPraxen, {block + "<Right><^C><^V>", block + "<^V><^Y>y", "<^X>", "<^P><^W>",
                  "<^U>y<Esc>biquad\n<^T>", "<^U>y<Esc>biquad.keys\n", "<^Q><Esc>y\n",
                  "<Esc>y\nry?\n\n\n", "c\n(x=2^f0|sin(q))\n", Times(90, "<Left><Down><Down>"),
                  Times(70, "<Right><Up><Up>") + "<^C>"});
}

TEST(Endurance, DamagedDrawing) {
    test::FeedDamagedFiles(kPraxen, "biquad.cir",
                           "<^W><^X>" + Times(5, "\n") + "<^U><Tab><^R><^Q><Esc>y\ny\n",
                           {"biquad"});
}

TEST(Endurance, DamagedValueList) {
    // The subject is given without 106: a bad number in a value list is reported and the program
    // goes on, unlike a bad point in a drawing.
    test::FeedDamagedFiles({"praxen", PraxenMain}, "biquad.val", "<^U>y\n<^T> <^Q> y\n",
                           {"biquad"});
}

}  // namespace
}  // namespace ohmwork::praxen
