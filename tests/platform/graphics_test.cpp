/*
 * Draws through the kernel and the canvas and checks the pixels, the text read back from them, the
 * printed picture and the view in a terminal. The fixture starts a 640 by 480 graphics screen on a
 * scripted host, and the tests look at the same pixel store that the drawing changes. Several
 * tests compare counts of inked pixels with areas worked out by geometry. Others change the mode
 * first, after which the fixture's reference shows the new mode's pixels.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <climits>
#include <numbers>
#include <random>

#include "platform/graphics/graphics_kernel.h"
#include "platform/hosts/terminal_view.h"
#include "platform/screen/print_screen.h"
#include "support/harness.h"

namespace ohmwork {
namespace {

class Graphics : public testing::Test {
protected:
    // Counts the pixels that are not colour 0, whatever their colour.
    int Inked() const {
        int count = 0;
        for (int y = 0; y < pixels.Height(); ++y) {
            for (const int pixel : pixels.Row(y)) count += pixel != 0 ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters: each one is built from an earlier one. The kernel is
    // taken from Start's result unchecked, so a plain start has to succeed.
    test::ScriptedHost host;
    Pc pc{host, {}};
    GraphicsKernel kernel = *GraphicsKernel::Start(pc, {}, "");
    Pixels& pixels = pc.screen.surface.pixels;
};

TEST_F(Graphics, AClippedLineKeepsItsPixelsAndItsPattern) {
    std::mt19937 random(1);
    const auto point = [&random] { return Point{int(random() % 300), int(random() % 300)}; };
    const Rect viewport{100, 120, 200, 180};
    for (int i = 0; i < 200; ++i) {
        const Point from = point();
        const Point to = point();
        const Pen pen{kWhite, kDashedLine, WriteMode::kXor};
        Canvas(pc.screen).Line(from, to, pen);
        // The same line is drawn again, clipped and from its other end. XOR clears a pixel that is
        // drawn twice, so one pixel or dash out of place would stay visible in the viewport.
        Canvas(pc.screen, viewport).Line(to - viewport.TopLeft(), from - viewport.TopLeft(), pen);
    }
    // Both corners belong to the viewport, hence 200 - 100 + 1 = 101 columns and 61 rows.
    EXPECT_EQ(pixels.Copy(viewport), Pixels(101, 61));
    EXPECT_GT(Inked(), 0);
}

// Walking these shapes from end to end would take minutes.
TEST_F(Graphics, FarCoordinatesCostNothing) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < 20; ++i) {
        kernel.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
        kernel.Circle({0, 100000100}, 100000000);
    }
    // The line is the diagonal from (0,0) to (479,479). The circle's top is at y = 100, and so
    // flat there that it fills the row's 640 pixels. They share (100,100), which is counted once.
    EXPECT_EQ(Inked(), 480 + 640 - 1);
    EXPECT_EQ(kernel.Pixel({479, 479}) + kernel.Pixel({639, 100}), 30);
    kernel.FillPolygon(
        std::array{Point{INT_MIN, INT_MIN}, Point{INT_MAX, INT_MIN}, Point{0, INT_MAX}});
    EXPECT_EQ(Inked(), 640 * 480);
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC);
}

TEST_F(Graphics, FillsCoverTheAreasOfTheirShapes) {
    kernel.Circle({200, 200}, 100);
    Canvas(pc.screen).FloodFill({200, 200}, kRed, kWhite);
    // The outline's pixels reach half a pixel beyond the radius, hence 100.5.
    EXPECT_NEAR(Inked(), std::numbers::pi * 100.5 * 100.5, 150);
    kernel.Clear();
    kernel.brush = {kGreen, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
    // With an empty pattern the outline draws nothing, and the count is that of the fill alone.
    kernel.pen.pattern = 0;
    kernel.FillPolygon(
        std::array{Point{0, 0}, Point{100, 100}, Point{200, 0}, Point{200, 200}, Point{0, 200}});
    // The polygon is a square with a triangle of 200 by 100 cut from its top, 30000 pixels, of
    // which the chequered brush inks half.
    EXPECT_NEAR(Inked(), (200 * 200 - 100 * 100) / 2.0, 200);
}

TEST_F(Graphics, ArcsRunAnticlockwiseAndAreRoundOnTheMonitor) {
    pc.console.EnterGraphicsMode(kMode640x200x2);
    // The angles are in radians and reach a little beyond a quarter turn at both ends. A pixel in
    // this mode is 2.4 times as high as wide, so a radius of 120 across is 50 upwards.
    Canvas(pc.screen).Arc({300, 100}, 120, -0.1, 1.7, 62);
    EXPECT_TRUE(pixels.At({420, 100}) == 1 && pixels.At({300, 50}) == 1);
    EXPECT_TRUE(pixels.At({180, 100}) == 0 && pixels.At({300, 150}) == 0);
}

TEST_F(Graphics, TextIsReadableWhileItsPixelsAreIntact) {
    kernel.TextAt({80, 16}, "two words");
    const Surface image = kernel.Capture({80, 16, 103, 23});
    kernel.Paste({83, 16}, image, WriteMode::kXor);
    // The shifted copy spoils the three letters it covers, and "words" stays readable. Pasting it
    // again by XOR restores the pixels, and with them the text.
    EXPECT_EQ(ScreenText(pc.screen), "\n              words\n");
    kernel.Paste({83, 16}, image, WriteMode::kXor);
    EXPECT_EQ(ScreenText(pc.screen), "\n          two words\n");
    kernel.Clear();
    kernel.Paste({0, 0}, image, WriteMode::kCopy);
    EXPECT_EQ(ScreenText(pc.screen), "two\n");
}

TEST_F(Graphics, StartIsRefusedForWhatDoesNotExist) {
    EXPECT_FALSE(GraphicsKernel::Start(pc, AdapterFromArguments({"a", "11", "0"}), ""));
    EXPECT_FALSE(GraphicsKernel::Start(pc, AdapterFromArguments({"a", "9", "3"}), ""));
    EXPECT_FALSE(GraphicsKernel::Start(pc, {}, "no/such/drivers"));
    // An argument that is not a number does not prevent the start.
    EXPECT_EQ(GraphicsKernel::Start(pc, AdapterFromArguments({"a", "x", "7"}), ".")->MaxY(), 479);
}

TEST_F(Graphics, PrintScreenTakesTheNextNumberAndDoublesSmallModes) {
    const test::Workspace workspace;
    test::PutFile("screen-001.txt", "taken");
    pc.console.EnterGraphicsMode(Mode320x200x4(0));
    pc.console.SetTextColour(kWhite);
    pc.console.Write("█é"_cp);
    ASSERT_TRUE(PrintScreen(pc.screen));
    // The text file alone makes number 001 taken, for the picture too.
    EXPECT_EQ(test::Contents("screen-002.txt"), "█é\n");

    png_image image{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_file(&image, "screen-002.png"));
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(640U, 400U));
    image.format = PNG_FORMAT_RGB;
    Grid<Rgb> picture(640, 400);
    // A row stride of 0 means rows without gaps, which the grid of three-byte colours has to
    // match.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, picture.Row(0).data(), 0, nullptr));
    // The block covers pixels 0 to 7, doubled to 0 to 15, so (15,15) is its last one. White comes
    // out as yellow in this mode's four colours.
    EXPECT_THAT(picture.At({15, 15}), testing::FieldsAre(0xFF, 0xFF, 0x55));
    EXPECT_THAT(picture.At({15, 16}), testing::FieldsAre(0, 0, 0));
}

TEST_F(Graphics, ATerminalShowsDotsUnderEveryLineOfText) {
    kernel.Line({0, 240}, {639, 240});
    kernel.TextAt({0, 464}, "a");
    kernel.TextAt({0, 472}, "b");
    const auto cells = TerminalView().Render(pc.screen, 80, 24).cells;
    // A terminal cell covers 8 by 20 pixels, so y = 240 is the top of row 12, and the upper two
    // dots are set.
    EXPECT_EQ(cells.At({40, 12}).character, U'⠉');
    // By their pixels, 464 and 472, both letters would fall into row 23. The upper one moves up so
    // that neither hides the other.
    EXPECT_EQ(cells.At({0, 22}).character, U'a');
    EXPECT_EQ(cells.At({0, 23}).character, U'b');
}

TEST_F(Graphics, BlackOnBlackIsABlankUnderAVisibleCursor) {
    pc.console.EnterTextMode();
    pc.console.FillWindow('#', MakeAttribute(kBlack, kBlack));
    EXPECT_EQ(ScreenText(pc.screen), "");
    // The cursor would be invisible in the cell's own colour, black, and is drawn in light grey.
    EXPECT_EQ(RenderScreen(pc.screen, Blink::kOn).At({0, 13}), kLightGrey);
    const TerminalCell cell = TerminalView().Render(pc.screen, 80, 24).cells.At({0, 0});
    EXPECT_EQ(cell.character, U' ');
    EXPECT_EQ(cell.foreground, kLightGrey);
}

TEST_F(Graphics, AShortTerminalFollowsTheCursorAndTheChanges) {
    pc.console.EnterTextMode();
    TerminalView view;
    pc.console.WriteAt(1, 25, "\x1B");
    // Of 25 rows 24 fit, so showing the cursor's row 25 at the bottom hides row 1.
    EXPECT_EQ(view.Render(pc.screen, 80, 24).cells.At({0, 23}).character, U'←');
    // This changes a cell without moving the cursor, so it is the change that brings the top row
    // back into view.
    PutText(pc.screen.cells, {0, 0}, "t", kNormalText);
    EXPECT_EQ(view.Render(pc.screen, 80, 24).cells.At({0, 0}).character, U't');
}

}  // namespace
}  // namespace ohmwork
