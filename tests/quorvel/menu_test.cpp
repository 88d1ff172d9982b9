/*
 * Plays scripts of keys into the menu program and judges it by what is left behind: screen cells,
 * transcript, tones and files. Play runs QuorvelMain inside the test process, while the
 * Walkthrough tests start the real executable and so have text and files to go by, but no cells.
 * Tests that work with files first make a Workspace, so that relative names fall in a temporary
 * directory. The Windows test leaves the menu out and drives popups on a bare Pc.
 */
#include <gmock/gmock.h>

#include "platform/system/files.h"
#include "quorvel/popup_screen.h"
#include "quorvel/start_screen.h"
#include "support/harness.h"

namespace ohmwork::quorvel {
namespace {

using testing::HasSubstr;
using testing::Not;

test::Outcome Play(std::string_view keys) { return test::Play(QuorvelMain, keys); }

// From 1; 0 when the menu is not on the screen.
int HighlightedItem(const test::Outcome& outcome) {
    // One cell stands for each item: the second coordinate is 7 for item 1, 9 for item 2 and 17
    // for item 6.
    for (int item = 1; item <= 6; ++item) {
        if (outcome.screen.cells.At({23, 5 + 2 * item}).attribute == kInverse) return item;
    }
    return 0;
}

std::string NumberedComments(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += Concat("# line ", line, ".\r\n");
    return text;
}

TEST(Walkthrough, CorrectsAFaultyFileAndSimulatesIt) {
    const test::Workspace workspace("quorvel");
    // Read before the play, which rewrites faulty.txt. Apart from these 7 characters the file must
    // come through unchanged.
    std::string corrected = test::Contents("faulty.txt");
    corrected.replace(corrected.find("= 0.1.5"), 7, "= 0.1.6");
    const auto outcome = test::PlayWalkthrough("quorvel", "faulty");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("faulty.txt (14): Input pin '5' being used as output."));
    EXPECT_EQ(test::Contents("faulty.txt"), corrected);
    for (const char* row : {"0 0 1 │ 0", "0 1 1 │ 1", "1 0 0 │ 0", "1 0 1 │ 1", "1 1 0 │ 1"}) {
        EXPECT_THAT(outcome.transcript, HasSubstr(row));
    }
}

TEST(Walkthrough, CreatesAHalfAdder) {
    const test::Workspace workspace("quorvel");
    const auto outcome = test::PlayWalkthrough("quorvel", "halfadd");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(*ReadTextFile("halfadd.txt"),
                testing::StartsWith("# Half adder\n\n"
                                    "INPUT\n  Begin\n    2\n    a\n    b\n  End\n\n"
                                    "OUTPUT\n  Begin\n    2\n    carry\n    sum\n  End\n\n"
                                    "86.1.1 = a\n"));
    EXPECT_THAT(outcome.transcript, HasSubstr("1 1 │ 1 0"));
}

TEST(Windows, CloseInAnyOrder) {
    test::ScriptedHost host;
    Pc pc(host, {});
    pc.console.WriteAt(3, 4, "underneath");
    const Cells before = pc.screen.cells;
    const PopupWindow lower = Backdrop({1, 1, 10, 6});
    const PopupWindow upper = Shadow({5, 2, 20, 9});
    Desktop desktop{pc};
    OpenPopup(desktop, upper);
    const Cells upper_alone = pc.screen.cells;
    ClosePopup(desktop, upper);

    OpenPopup(desktop, lower);
    OpenPopupExploding(desktop, upper, 1000);
    // The windows overlap. Closing the lower one first may not disturb the upper, and the upper
    // must then uncover the text at (3, 4), not remains of the lower.
    ClosePopup(desktop, lower);
    EXPECT_EQ(pc.screen.cells, upper_alone);
    ClosePopup(desktop, upper);
    EXPECT_EQ(pc.screen.cells, before);
}

TEST(Menu, BarFollowsTheKeys) {
    const test::Workspace workspace("quorvel");
    // Five Downs reach item 6, as the next test shows, and the sixth leaves the bar there. Esc out
    // of help keeps the bar on 5, but Ctrl-C out of the dialog behind item 2 puts it back on 1.
    const std::vector<std::pair<std::string, int>> cases{
        {"<Up>S", 1},          {"<Down><Down><Down><Down><Down><Down>", 6},
        {"<Right><Right>", 4}, {"<Down><Left>", 3},
        {"h<Esc>", 5},         {"3q", 1},
        {"<Down>\n<^C>", 1},
    };
    for (const auto& [keys, item] : cases) EXPECT_EQ(HighlightedItem(Play(keys)), item) << keys;
    EXPECT_EQ(Play("<Esc>").exit_code, 0);
}

TEST(Menu, EveryItemHasHelpThatLeavesNoTrace) {
    std::string keys;
    for (const char* title :
         {"Create Input File Help", "File Display Help", "Simulate Circuit Help", "DOS Shell Help",
          "Help on Help", "Exit Help"}) {
        EXPECT_THAT(Play(keys + "<F1>").Text(), HasSubstr(title));
        // keys grows by one Down for each title, so the titles must stand in the order of the
        // menu.
        EXPECT_EQ(Play(keys + "<F1><Esc>").screen.cells, Play(keys).screen.cells);
        keys += "<Down>";
    }
}

TEST(Menu, StartsTheShellAndNothingElse) {
    const test::Workspace workspace("quorvel");
    const test::Variable shell("COMSPEC", "/bin/sh");
    const auto outcome = Play("syout\nmux.txt\nd");
    // The simulation played first with s must add no command of its own.
    EXPECT_EQ(outcome.children, std::vector<Command>{{"/bin/sh"}});
    EXPECT_EQ(HighlightedItem(outcome), 4);
}

TEST(Viewer, PausesWhenTheWindowIsFull) {
    const test::Workspace workspace;
    EXPECT_THAT(Play("h").Text(), HasSubstr("DESCRIBING A CIRCUIT"));
    test::PutFile("help.doc", NumberedComments(40));
    EXPECT_THAT(Play("h").Row(22), HasSubstr("line 19."));
    EXPECT_THAT(Play("h ").Row(22), HasSubstr("line 38."));
    EXPECT_THAT(Play("h  ").Row(23), HasSubstr("═ End Of File - Hit Any Key ═"));
    // A line of 100 characters takes two of the 19 rows, which leaves 17 for numbered lines.
    test::PutFile("help.doc", Repeated('x', 100) + '\n' + NumberedComments(40));
    EXPECT_THAT(Play("h").Row(22), HasSubstr("line 17."));
}

TEST(Viewer, TakesNoHarmFromBinaryFilesOrPercentSigns) {
    const test::Workspace workspace;
    std::string bytes = "%s%n";
    // Leaves out byte 26, which DOS takes for the end of a text file; the comparison gives 0 or 1
    // as the number of copies.
    for (int code = 255; code >= 0; --code) bytes += Repeated(static_cast<char>(code), code != 26);
    test::PutFile("%s%n", bytes);
    const auto outcome = Play("f%n\n %s%n\n");
    EXPECT_THAT(outcome.transcript, HasSubstr("No such file or file not found : %n"));
    EXPECT_THAT(outcome.Row(3), HasSubstr(" Displaying File : %s%n "));
    EXPECT_THAT(outcome.Row(4), HasSubstr("║%s%n"));
    // One tone in all, although the bytes above include 7, the bell.
    EXPECT_THAT(outcome.tones, testing::ElementsAre(450));
}

TEST(Create, RefusesBadCountsAndReservedWords) {
    const test::Workspace workspace;
    // End,1 is refused as the word End followed by a separator; ending=1 merely begins with those
    // letters and is accepted.
    const auto outcome = Play("cnew\n\n100\n 1\nEnd,1\n ending=1\n1\ny\n\n");
    EXPECT_THAT(outcome.transcript, HasSubstr("The number entered (100) is out of range"));
    EXPECT_THAT(outcome.transcript, HasSubstr("Reserved word entered for variable name: End,1"));
    EXPECT_EQ(*ReadTextFile("new"),
              "INPUT\n  Begin\n    1\n    ending=1\n  End\n\n"
              "OUTPUT\n  Begin\n    1\n    y\n  End\n\n\n");
    EXPECT_EQ(Play("cnowhere/new\n").exit_code, 1);
}

TEST(Dialogs, LeaveTheDiskAloneWhenAbandonedOrRefused) {
    const test::Workspace workspace;
    test::PutFile("old", "earlier");
    // Some of these agree with o to overwrite old and are then given up, so old may not be touched
    // before the answers are complete.
    for (const char* keys : {"cold\n xq", "cold\n o\n\n", "cold\n o\n1\na\n1\ny\n<^C>",
                             "cold\n nnew\n\n1\n\n", "syold\n o\n", "syold\n oOLD\n \n",
                             "synew\nnone\n \n", "synowhere/new\n ", "syold\n oold\n <Break>"}) {
        EXPECT_EQ(HighlightedItem(Play(keys)), 1) << keys;
        EXPECT_EQ(test::Contents("old"), "earlier");
        EXPECT_FALSE(FileExists("new"));
    }
}

TEST(Dialogs, ReportAFailedSaveAndKeepTheWork) {
    const test::Workspace workspace("quorvel");
    const std::string before = test::Contents("faulty.txt");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"cfaulty.txt\n o\n1\na\n1\ny\n\n", "Your circuit is kept"},
        {"syfaulty.txt\n omux.txt\n", "Could not write file 'faulty.txt'."},
        {"snfaulty.txt\nedit\n", "The Correction Was Not Saved"},
        {"snfaulty.txt\nedit\ny", "║edit.4 = 0.1.5"},
    };
    for (const auto& [keys, text] : cases) {
        // A save that emptied faulty.txt first would leave at most 8 bytes of it; the old contents
        // must survive.
        EXPECT_THAT(test::PlayOnFullDisk(QuorvelMain, keys).Text(), HasSubstr(text));
        EXPECT_EQ(test::Contents("faulty.txt"), before);
    }
}

TEST(ErrorEditor, ChangesOnlyTheNamedLine) {
    struct Case {
        std::string before, keys, after;
    };
    // Makes a line of 104 characters with the "bad " before it. Typing 78 over it replaces 4 + 74,
    // so 26 dashes stay, and the 78th character ends the editing without Enter.
    const std::string tail = Repeated('-', 100);
    // These 7 + 193 characters must still count as one line, or the editor would open on the wrong
    // one.
    const std::string long_line = "4.1.1 1" + Repeated(' ', 193) + "\r\n";
    // Typing replaces until Ins is pressed. In the second case Backspace at the start takes the b,
    // h is inserted to give had, Del takes the d, and e goes in before the a: hea. Del at the end
    // of a line takes its whole line break. Blanks that begin some of the keys are used up before
    // the editor opens and do not reach the line.
    for (const auto& [before, keys, after] : {
             Case{"bad\r\nrest\n\x1Ax", "go\n", "god\r\nrest\n\x1Ax"},
             Case{"bad\n", "<Backspace><Ins>h<Right><Del><Left>e<End>", "hea\n"},
             Case{"bad", "<Right><Right><Right><Right>ly<Esc>", "badly"},
             Case{"b\r\nnext", "<Right><Del>\n", "bnext"},
             Case{"bad\n", "m<F1>x<PgDn><Esc><Ins>a<Up>", "amad\n"},
             Case{"bad " + tail + "\r\nz", "<Ins>a \n", "a bad " + tail + "\r\nz"},
             Case{"bad " + tail + '\n', Repeated('x', 78),
                  Repeated('x', 78) + tail.substr(74) + '\n'},
             Case{long_line + "bad\r\nz", "s\n", long_line + "sad\r\nz"},
             Case{NumberedComments(39) + "bad", "  s\n", NumberedComments(39) + "sad"},
             Case{"0.21.1 1\n", " <Del>\n", ".21.1 1\n"},
             Case{"4.1.1 0\n4.1.1 1\n", " #\n", "4.1.1 0\n#.1.1 1\n"},
             Case{"0.1.1 0\n4.1.1 0.1.3\n", "#\n", "0.1.1 0\n#.1.1 0.1.3\n"},
         }) {
        const test::Workspace workspace;
        test::PutFile("c", before);
        // End, Esc and Up must lead back to the menu with the line saved, just as Enter does.
        EXPECT_EQ(HighlightedItem(Play("snc\n" + keys)), 1) << keys;
        EXPECT_EQ(test::Contents("c"), after);
    }
}

TEST(ErrorEditor, IsNotOfferedWhenTheLineIsNotKnown) {
    const test::Workspace workspace;
    test::PutFile("c", "input begin 1 a end\noutput begin 1 y end\n8.1.1 a\ny 8.1.3\n");
    const auto outcome = Play("snc\n ");
    EXPECT_THAT(outcome.errors, HasSubstr("your own editor must be used."));
    EXPECT_THAT(outcome.transcript, Not(HasSubstr("Editting")));
    EXPECT_EQ(HighlightedItem(outcome), 1);
}

}  // namespace
}  // namespace ohmwork::quorvel
