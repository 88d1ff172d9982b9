/*
 * Fixes the layout of a saved circuit and checks how loading, saving and printing treat good,
 * damaged and unwritable files. SavedFile plays keys, saves and returns the bytes; tests then
 * patch single bytes at the offsets below, store the result under another name and load it. Saving
 * again after a load shows whether the editor's state came through, since equal states must give
 * equal bytes. Every test makes its Workspace first, because the files are named relative to it.
 */
#include "play.h"
#include "zephran/picture_tools/picture_file.h"

namespace ohmwork::zephran {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// A NOT gate on the signal A in column 1, row 2 feeds an AND gate named Y in column 2, row 1.
const std::string kTwoGates = "<Down>2c11A<Up><Right>3c13c222oY";
// The picture takes 6 header bytes and 184 rows of 80 bytes, 14726 in all. Two 2-byte counts
// follow, then 20 signals of 2 bytes, then a 2-byte presence word for each of the 36 cells.
constexpr int kCounts = 14726, kSignals = 14730, kPresence = 14770;
// Gate records are 21 bytes each and run down a column before the next begins: column 1, row 2 has
// index 1, and column 2, row 1 has index 6. The last record ends at 14842 + 36 * 21 = 15598, the
// file size.
constexpr int kNotGate = 14842 + 21, kAndGate = 14842 + 6 * 21;

// Each call overwrites GOOD.ZPR, so callers compare the returned strings, not the file.
std::string SavedFile(const std::string& keys) {
    Edit(keys + "sgood\n");
    return test::Contents("GOOD.ZPR");
}

TEST(CircuitFile, IsExactToTheByte) {
    const test::Workspace workspace;
    // The added a113 evaluates the circuit once with A at 1. Its results must not reach the file,
    // where every byte not set below has to be zero.
    const std::string file = SavedFile(kTwoGates + "a113");
    ASSERT_EQ(file.size(), 15598);
    EXPECT_EQ(file.substr(0, 6), "\1\0\x80\2\xB8\0"s);
    // Rows are stored bottom first, so y 15 lies 183 - 15 rows into the data, and x 144 is byte 18
    // of its row. The bytes set pixels 148 to 168, the top edge of the AND gate.
    EXPECT_EQ(file.substr(6 + (183 - 15) * 80 + 144 / 8, 5), "\x0F\xFF\xFF\x80\0"s);

    std::string expected(file.size(), '\0');
    const auto put = [&](int at, const std::string& bytes) {
        expected.replace(at, bytes.size(), bytes);
    };
    // One signal, one output, then the signal's name and the number of inputs that use it.
    put(kCounts, "\1\0\1\0A\1"s);
    put(kPresence + 2, "\1");
    put(kPresence + 12, "\1");
    // Type 2, no output name, then a 2-byte kind for each input: 2 for a signal, and FFFF for the
    // second input that a NOT gate lacks. The signal's name follows at offset 7.
    put(kNotGate, "\2\0\0\2\0\xFF\xFF"s + 'A');
    // Type 3 with output Y. Its first input is the constant 1, kind 1; its second is a gate, kind
    // 4, whose column and row stand at offsets 19 and 20.
    put(kAndGate, "\3\0Y\1\0\4\0"s);
    put(kAndGate + 19, "\1\2");
    EXPECT_EQ(file.substr(kCounts), expected.substr(kCounts));
}

TEST(CircuitFile, LoadingReplacesAllAndIgnoresUnusedBytes) {
    const test::Workspace workspace;
    const std::string good = SavedFile(kTwoGates + "a113");
    std::string untidy = good;
    // These bytes belong to a signal entry beyond the count, to the record of an empty cell, or to
    // input details that the input's kind does not use.
    for (const int at : {kSignals + 2, kSignals + 3, kNotGate - 21, kNotGate + 8, kNotGate + 9,
                         kNotGate + 17, kAndGate + 7, kAndGate + 13, kAndGate + 18}) {
        untidy[at] = 'x';
    }
    test::PutFile("UNTIDY.ZPR", untidy);
    // The gate on Q must vanish and the x bytes must come back as zeros, or the new save would
    // differ.
    EXPECT_TRUE(SavedFile("7c11QoZlyuntidy\n") == good);
    EXPECT_EQ(Edit("lyuntidy\n").Text(), Edit(kTwoGates).Text());
}

// The NOT gate as files saved before it had a bubble hold it.
constexpr std::string_view kEarlierNotArt = R"(
    ..........####..........................
    ..........##..####......................
    ..........##......#####.................
    ..........##...........#####............
    ..........##................####........
    ############....................########
    ..........##................####........
    ..........##...........#####............
    ..........##......#####.................
    ..........##..####......................
    ..........####..........................)";

TEST(CircuitFile, LoadingShowsThePictureThatItHolds) {
    const test::Workspace workspace;
    const std::string file = SavedFile(kTwoGates);
    Pixels earlier = Drawing(kTwoGates);
    // The NOT gate's cell begins at x 46 and y 15 + 26 = 41. The circuit bytes stay as they are,
    // so only a redraw from the circuit could bring the newer shape back.
    earlier.Paste({46, 41}, picture::PictureFromArt(kEarlierNotArt).pixels);
    // If both shapes were alike, the comparison below would prove nothing.
    ASSERT_FALSE(earlier == Drawing(kTwoGates));
    test::PutFile("EARLIER.ZPR", picture::ToPicBuffer(earlier) + file.substr(kCounts));
    EXPECT_TRUE(Drawing("lyearlier\n") == earlier);
}

TEST(CircuitFile, AMissingSignalIsAdded) {
    const test::Workspace workspace;
    const std::string good = SavedFile(kTwoGates);
    // The count drops to 0 while the NOT gate still reads A, so loading has to enter A again.
    test::PutFile("LOST.ZPR", std::string(good).replace(kCounts, 1, 1, '\0'));
    EXPECT_TRUE(SavedFile("lylost\n") == good);

    std::string crowded = SavedFile(WithSignals(20));
    // In this circuit the record at kNotGate is an AND gate whose first input reads c. Renaming it
    // to z asks for a signal that the full table of 20 has no room for.
    crowded[kNotGate + 7] = 'z';
    test::PutFile("CROWDED.ZPR", crowded);
    EXPECT_THAT(Edit("lycrowded\n").Row(24), HasSubstr("more than 20 signals"));
}

TEST(CircuitFile, ABadOneIsRefusedAndTheWorkIsKept) {
    const test::Workspace workspace;
    const std::string good = SavedFile(kTwoGates);
    const std::string work = SavedFile("7c11Q");
    const auto with = [&good](int at, int byte) {
        return std::string(good).replace(at, 1, 1, static_cast<char>(byte));
    };
    const std::string first = "The gate in column 1, row 2 is damaged";
    const std::string second = "The gate in column 2, row 1 is damaged";
    // The offsets pick one rule each. A signal count of 3 reaches into blank entries, and a use
    // count of 2 disagrees with the single reader of A. Type 2 leaves the AND gate's second input
    // without a place. A source must lie in the column before, in rows 1 to 6, and hold a gate:
    // column 2, row 7 and the empty row 1 all fail.
    for (const auto& [bytes, reason] : std::vector<std::pair<std::string, std::string>>{
             {good.substr(1), "The file must be 15598 bytes long"},
             {good + ' ', "The file must be 15598 bytes long"},
             {with(4, 200), "The picture's header is wrong"},
             {with(kCounts, 21), "The number of signals is wrong"},
             {with(kCounts + 1, 255), "The number of signals is wrong"},
             {with(kCounts + 2, 2), "The number of outputs is wrong"},
             {with(kCounts, 3), "The signal table is damaged"},
             {with(kSignals + 1, 2), "The signal table is damaged"},
             {with(kPresence + 2, 2), first},
             {with(kNotGate, 0), first},
             {with(kNotGate, 8), first},
             {with(kNotGate + 3, 3), first},
             {with(kNotGate + 3, 4), first},
             {with(kAndGate, 2), second},
             {with(kAndGate + 19, 2), second},
             {with(kAndGate + 20, 1), second},
             {with(kAndGate + 20, 7), second},
         }) {
        test::PutFile("BAD.ZPR", bytes);
        EXPECT_EQ(Edit("lybad\n").Row(24), Warned("Not loaded: " + reason + '.'));
        // The second newline answers the warning, so the save that SavedFile appends is read as a
        // command.
        EXPECT_TRUE(SavedFile("7c11Qlybad\n\n") == work) << reason;
    }
    EXPECT_EQ(Edit("lynothing\n").Row(24), "File not found.  Check spelling and disk.");
}

TEST(Failures, AreReportedAndLoseNothing) {
    struct Case {
        std::string keys, message;
    };
    for (const auto& [keys, message] : {
             Case{"sa\n", Warned("Not saved: The file could not be written in full.")},
             Case{"snowhere\\a\n", Warned("Not saved: The directory was not found.")},
             Case{"a22a.zpr\n\n", Warned("Not written: The file could not be written in full.")},
             Case{"a112nowhere/a\n", "Illegal filename, press ENTER to continue"},
             Case{"a22\n", "Illegal filename, press ENTER to continue"},
             Case{"a111", Warned("Not printed: The printer is not ready.")},
             Case{"p1", Warned("Not printed: The printer is not ready.")},
         }) {
        const test::Workspace workspace;
        // The name is the one that two of the cases write to, so a failed write that had already
        // emptied or replaced the old file would show.
        test::PutFile("A.ZPR", "earlier");
        const auto outcome = test::PlayOnFullDisk(ZephranMain, Concat(' ', kTwoGates, keys, '\n'));
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
        EXPECT_TRUE(outcome.screen.surface.pixels == Edit(kTwoGates).screen.surface.pixels) << keys;
        EXPECT_EQ(test::Contents("A.ZPR"), "earlier");
    }
}

TEST(Print, TheStreamDecodesToTheBareScreen) {
    // An octal escape takes at most three digits, so "\0332" is ESC followed by the character 2.
    for (const auto& [keys, start] : {std::pair("p1", "\033A\010\0332"s), {"p2", "\033A\010"s}}) {
        const test::Workspace workspace;
        const Pixels screen = Edit(kTwoGates + keys + 'h').screen.surface.pixels;
        const std::string stream = test::Contents("LPT1.PRN");
        // The 200 rows make 25 bands of 8. Each band has 4 command bytes, 160 blank columns, 640
        // picture columns and a line end: 806 bytes.
        ASSERT_EQ(stream.size(), start.size() + 25 * 806);
        EXPECT_EQ(stream.substr(0, start.size()), start);
        Pixels paper(640, 200);
        for (int y = 0; y < 200; ++y) {
            const std::string band = stream.substr(start.size() + y / 8 * 806, 806);
            // ESC L takes its column count low byte first: 0x20 + 3 * 256 = 800, which is 160 +
            // 640.
            ASSERT_EQ(band.substr(0, 164), "\x1BL\x20\3" + Repeated('\0', 160));
            ASSERT_EQ(band.substr(804), "\r\n");
            // A byte is a column of eight pixels with the top one in the highest bit: y 10 is bit
            // 5 of band 1.
            for (int x = 0; x < 640; ++x) paper.Set({x, y}, band[164 + x] >> (7 - y % 8) & 1);
        }
        EXPECT_TRUE(paper == screen);
    }
}

}  // namespace
}  // namespace ohmwork::zephran
