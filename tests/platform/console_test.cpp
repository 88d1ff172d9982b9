/*
 * Runs small programs against a scripted keyboard and checks what they show, read and return. Act
 * hands an action and its key script to the harness's Play, and the returned outcome holds the
 * screen, transcript, error text and exit code that the tests compare. Keys and text that a
 * program reads leave it through variables captured by reference. Columns and rows count from 1 in
 * the console's calls, but from 0 in the cell grid.
 */
#include <gmock/gmock.h>

#include "platform/console/line_input.h"
#include "support/harness.h"

namespace ohmwork {
namespace {

using testing::ElementsAre;

// The comma supplies the 0 that becomes the exit code, so another code shows that the program
// ended early.
test::Outcome Act(const std::function<void(Pc&)>& action, std::string_view keys = "") {
    return test::Play([&](Pc& pc) { return action(pc), 0; }, keys);
}

TEST(Console, WrapsAndScrollsInsideItsWindow) {
    const auto outcome = Act([](Pc& pc) {
        pc.console.Write("########\n########\n########");
        pc.console.SetWindow(2, 2, 5, 3);
        pc.console.SetBackground(kLightRed);
        pc.console.SetTextColour(kYellow + 128);
        // The window is 4 cells by 2. The letters fill it, "12" scrolls "abcd" away, and the
        // backspace lets ═ replace the 2.
        pc.console.Write("abcdefgh", 12, "\b═"_cp);
    });
    EXPECT_EQ(outcome.Text(), "########\n#efgh###\n#1═  ###\n");
    // This cell was blanked by the scrolling, and still has the window's colours: 14 in the low
    // four bits, with the 128 in the top bit.
    EXPECT_EQ(outcome.screen.cells.At({4, 2}).attribute, 0xCE);
}

TEST(Console, WritesReadableTextOnGraphicsModes) {
    const auto outcome = Act([](Pc& pc) {
        pc.console.EnterGraphicsMode(Mode320x200x4(1));
        for (int line = 1; line <= 26; ++line) pc.console.WriteLine("line ", line);
        pc.console.WriteAt(31, 1, "right");
    });
    EXPECT_EQ(outcome.Row(1), "line 3                        right");
    EXPECT_EQ(outcome.Row(24), "line 26");
}

TEST(Keyboard, ReadsNamedKeysAndCharacters) {
    std::vector<Key> keys;
    const auto outcome = Act(
        [&keys](Pc& pc) {
            // The loop has no exit of its own: running out of scripted keys ends the program, with
            // 255.
            for (;;) keys.push_back(pc.keyboard.ReadKey());
        },
        "<F10><^Q>\r\né€<F<Up><");
    // "\r\n" arrives as one Enter, the euro sign gives no key, and a "<" that starts no key name
    // is itself a character.
    EXPECT_THAT(keys, ElementsAre(0x4400, 17, 13, 130, '<', 'F', 0x4800, '<'));
    EXPECT_EQ(outcome.exit_code, 255);
}

TEST(Keyboard, HasAKeyWaitingOnlyAfterAWait) {
    Act(
        [](Pc& pc) {
            EXPECT_FALSE(pc.keyboard.KeyWaiting() || pc.keyboard.WaitForKey(Milliseconds(5000)));
            pc.keyboard.WaitForKey();
            // Scripted keys do not count as waiting until a wait without a limit brings the next
            // one in.
            EXPECT_TRUE(pc.keyboard.KeyWaiting());
            EXPECT_EQ(pc.keyboard.ReadKey(), key::kUp);
            EXPECT_FALSE(pc.keyboard.KeyWaiting());
        },
        "<Up>a");
}

TEST(Keyboard, BreaksOnTheChosenKeys) {
    using enum BreakKeys;
    for (const auto& [choice, keys, exit_code] : {std::tuple{kCtrlBreakAndCtrlC, "<^C>a", 255},
                                                  {kCtrlBreakOnly, "<^C>a", 3},
                                                  {kCtrlBreakOnly, "<Break>a", 255},
                                                  {kNone, "<Break>a", 'a'}}) {
        const Program program = [break_keys = choice](Pc& pc) {
            pc.keyboard.SetBreakKeys(break_keys);
            return pc.keyboard.ReadKey();
        };
        EXPECT_EQ(test::Play(program, keys).exit_code, exit_code);
    }
}

TEST(LineInput, KeepsTheRestOfALinePending) {
    std::string read;
    Act(
        [&read](Pc& pc) {
            LineInput input(pc);
            for (int i = 0; i < 2; ++i) read += input.ReadWord() + '|';
            // The first word skips the empty line, and the rest of the line keeps its leading
            // blank but not its line end.
            read += input.ReadRestOfLine() + '|';
            for (int i = 0; i < 2; ++i) read += input.ReadCharacter();
        },
        "\n 13<Backspace>2 <Left>x y z\nq\n");
    EXPECT_EQ(read, "12|x| y z|q\n");
}

TEST(Transcript, TellsEachThingThatWasShownOnce) {
    for (const bool in_graphics : {false, true}) {
        const auto outcome = Act(
            [in_graphics](Pc& pc) {
                if (in_graphics) pc.console.EnterGraphicsMode(kMode640x200x2);
                pc.console.Write("Title\n\nName: ");
                ReadLine(pc);
                pc.console.WriteAt(1, 20, "Wait");
                pc.keyboard.Pause(Milliseconds(1000));
                pc.console.WriteAt(1, 20, "    ");
                pc.console.WriteAt(1, 5, "Cleared away");
                pc.console.Clear();
                pc.console.WriteError("\aWrong\n");
                pc.console.Write("End ═"_cp);
            },
            "abx<Backspace>c\n");
        // "Wait" was blanked before the clearing, but the pause had shown it. It follows "Cleared
        // away" because its row is lower.
        EXPECT_EQ(outcome.transcript, "Title\n\nName: abc\nCleared away\nWait\nEnd ═\n");
        EXPECT_EQ(outcome.errors, "Wrong\n");
    }
}

TEST(Transcript, TellsTheTopOfAFrameBeforeItsContents) {
    const auto outcome = Act([](Pc& pc) {
        pc.console.SetWindow(1, 2, 7, 5);
        pc.console.FrameWindow(kSingleFrame, "Poles", kNormalText, kNormalText);
        // The text lands inside the frame, whose bottom edge is already drawn but is told last.
        pc.console.Write("-1\n-2");
    });
    EXPECT_EQ(outcome.transcript, "┌Poles┐\n│-1   │\n│-2   │\n└─────┘\n");
}

}  // namespace
}  // namespace ohmwork
