#include "lumaro/title_screen.h"

#include <numbers>

#include "platform/graphics/canvas.h"

namespace ohmwork::lumaro {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kInk = kLightGrey;
constexpr int kStroke = 8;
constexpr int kLetterTop = 124, kLetterBottom = 226;
constexpr int kDotSize = 10;
// Keys typed while the title shows are lost, so the two screens pass in a second together.
constexpr int kTitlePause = kUsualPause / 3;

// The two edges of a curved stroke.
void DrawBand(Canvas& canvas, Point centre, int radius, double from, double to) {
    canvas.Arc(centre, radius, from, to, kInk);
    canvas.Arc(centre, radius - kStroke, from, to, kInk);
}

// A D or a P: a stem, and a bowl that hangs from its top.
void DrawStemAndBowl(Canvas& canvas, Point bowl_centre, int radius) {
    canvas.Fill({bowl_centre.x - kStroke, kLetterTop, bowl_centre.x, kLetterBottom}, {kInk});
    DrawBand(canvas, bowl_centre, radius, -kPi / 2, kPi / 2);
    canvas.FloodFill(bowl_centre + Point{radius - kStroke / 2, 0}, kInk, kInk);
}

void DrawLetterS(Canvas& canvas, int x) {
    constexpr int kRadius = 38;
    const Point upper{x, 150};
    const Point lower{x, 200};
    DrawBand(canvas, upper, kRadius, kPi / 4, 3 * kPi / 2);
    DrawBand(canvas, lower, kRadius, 5 * kPi / 4, kPi / 2);
    // Small blocks close the two ends of the stroke.
    const Rect end = RectAt({-4, -3}, 9, 7);
    const Point to_end{24, -18};
    canvas.Fill(end + upper + to_end, {kInk});
    canvas.Fill(end + lower - to_end, {kInk});
    canvas.FloodFill(upper - Point{kRadius - kStroke / 2, 0}, kInk, kInk);
}

void DrawTitleGraphic(Laboratory& lab) {
    Pc& pc = lab.pc;
    pc.console.EnterGraphicsMode(kMode640x350x16);
    pc.screen.mode.palette[0] = kLightBlue;
    Canvas canvas(pc.screen);
    canvas.Rectangle({45, 30, 595, 320}, {kGreen});
    canvas.Rectangle({135, 90, 505, 260}, {kBlue});
    DrawStemAndBowl(canvas, {186, 175}, 70);
    DrawLetterS(canvas, 326);
    DrawStemAndBowl(canvas, {408, 153}, 40);
    for (const int x : {262, 372, 448}) {
        canvas.Fill(RectAt({x, kLetterBottom + 1 - kDotSize}, kDotSize, kDotSize), {kInk});
    }
    BusyPause(lab, kTitlePause);
}

}  // namespace

void ShowTitle(Laboratory& lab) {
    DrawTitleGraphic(lab);
    EnterTextScreen(lab.pc);
    lab.pc.screen.border = kRed;
    Show(lab.pc, {10, 30, "DIGITAL SIGNAL PROCESSING"});
    BusyPause(lab, kTitlePause);
}

}  // namespace ohmwork::lumaro
