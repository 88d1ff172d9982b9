/*
 * Checks Quillon's drawing commands down to the pixel by playing keys and examining the picture
 * they leave. Shown gives the screen with its cursor, Schematic the drawing alone, and Placing
 * builds the keys that put an element at kMiddle. Sizes and erased areas are compared with fixed
 * numbers. Whether a symbol joins its leads, and which way it points, is read from the ink: Apart
 * removes what hangs together, for Joined and InnerWidths, and Widest finds the head of an arrow
 * in a list of line widths.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "play.h"
#include "quillon/cursor.h"
#include "quillon/elements.h"
#include "zephran/picture_tools/picture_file.h"

namespace ohmwork::quillon {
namespace {

// These keys take the cursor to that point, which has room for a step in every direction.
const std::string kToMiddle = "<Right><Right><Down><Down>";
// The cursor starts at (32, 14) and a full step is 64 by 28, so two steps each way give 32 + 128 =
// 160 and 14 + 56 = 70.
constexpr Point kMiddle{160, 70};

struct Arrow {
    const char* key;
    Point step;
};
// The order is that of Direction, so one index serves for both, and the opposite of way is (way +
// 2) % 4.
constexpr std::array<Arrow, 4> kArrows{
    {{"<Up>", {0, -28}}, {"<Right>", {64, 0}}, {"<Down>", {0, 28}}, {"<Left>", {-64, 0}}}};

// An element is named by its letter and the answers to its questions.
constexpr std::array kTwoLeadElements{"r", "c", "l",  "v",  "i",  "x",
                                      "e", "z", "oa", "ob", "sa", "sb"};

// The arrow goes between the letter and the answers: oa with the down arrow becomes o<Down>a.
std::string Placing(std::string_view element, const Arrow& arrow) {
    return Concat(kToMiddle, element[0], arrow.key, element.substr(1));
}

// Both edges of a Rect belong to it, so {0, 0, 639, 199} covers the whole sheet.
Pixels Inked(std::initializer_list<Rect> areas) {
    Pixels pixels(640, 200);
    for (const Rect area : areas) pixels.Fill(area, 1);
    return pixels;
}

Rect InkBounds(const Pixels& pixels, Colour colour = 1) {
    // The bounds start inside out and stay so if the colour is not found. Lines from 176 down are
    // left out, so text at the foot of the screen does not widen them.
    Rect bounds{640, 200, -1, -1};
    for (int y = 0; y < 176; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (pixels.At({x, y}) != colour) continue;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                      std::max(bounds.bottom, y)};
        }
    }
    return bounds;
}

TEST(Cursor, StopsWhereAStepNoLongerFits) {
    // The cursor keeps to x from 32 to 608 and y from 14 to 154. The slack is what a smaller step
    // gains over the full 64 by 28: at size 3 a step is 8 across, so it still fits from x = 600,
    // as 600 < 545 + 56, but not from 608.
    constexpr std::array<Point, 4> kSlack{{{0, 0}, {32, 14}, {48, 21}, {56, 21}}};
    for (int size = 0; size < 4; ++size) {
        for (int x = 32; x <= 608; x += 8) {
            for (int y = 14; y <= 154; y += 7) {
                const auto [ax, ay] = kSlack[size];
                const std::array may_move{y > 41 - ay, x < 545 + ax, y<127 + ay, x> 95 - ax};
                for (int way = 0; way < 4; ++way) {
                    Cursor cursor{{x, y}, size};
                    StepElementCursor(cursor, static_cast<Direction>(way));
                    ASSERT_EQ(cursor.point != Point({x, y}), may_move[way]) << x << ',' << y;
                }
            }
        }
    }
}

TEST(Cursor, FollowsTheKeysAndLeavesNoTrace) {
    // In the second case <F3> sets a step of 7 down and <F5> does not alter it, so y is 14 + 7 + 7
    // = 28. In the fourth, r and o are refused at the half step and leave the cursor alone; d then
    // moves it by the full step that <F1> restored. The arrow after * is swallowed.
    for (const auto& [keys, point] : std::vector<std::pair<std::string, Point>>{
             {"<Up><Left>", {32, 14}},
             {"<F2><Right><F3><Down><F5><Down>", {64, 28}},
             {"<F4><Right><Down><F1><Left><Right>", {104, 21}},
             {"<F2>r<Right>o<Down>a<F1>d<Down>", {32, 42}},
             {"*<Right>", {32, 14}},
         }) {
        // A cursor left behind at an earlier point would widen these bounds.
        EXPECT_EQ(InkBounds(Shown(keys)), Rect({-10, -5, 11, 5}) + point) << keys;
    }
}

TEST(Marks, AreExactToThePixel) {
    for (const auto& [keys, expected] : std::vector<std::pair<std::string, Pixels>>{
             {"w<Right>W<Down>", Inked({{32, 14, 96, 14}, {96, 14, 97, 42}})},
             {"<Down><Right><F4>w<Left>w<Up>", Inked({{88, 42, 96, 42}, {88, 35, 89, 42}})},
             {"+", Inked({{30, 13, 35, 15}})},
             {"w<Right><Left>n",
              Inked({{32, 13, 33, 13}, {30, 14, 31, 14}, {34, 14, 96, 14}, {32, 15, 33, 15}})},
             {"w<Down><F3>d<Up>", Inked({{32, 14, 33, 34}})},
             {"+<Right>r<Right><Left><Left>d<Home><Right>d<Right>", Inked({})},
         }) {
        EXPECT_TRUE(Schematic(keys) == expected) << keys;
    }
}

TEST(Marks, NoneIsMadeWithoutAWholeCommandThatFits) {
    // The wire ends with the cursor back at (32, 14), where up and left do not fit. A refused
    // command still uses up its keys: cn makes no ring and ox+ no dot. Comparing Shown also proves
    // that the cursor has not moved.
    for (const char* keys : {"r<Up>", "w<Left>", "d<Left>", "j<Up>al", "w<F2>", "cn", "ox+",
                             "m<Down>el", "f<Down>cr", "j<Down><Up>l", "d<End>n", "<F3>g<Down>"}) {
        const std::string wire = "w<Right><Left>";
        EXPECT_TRUE(Shown(wire + keys) == Shown(wire)) << keys;
    }
}

// On a sheet of solid ink, the holes show where a symbol or an eraser has been.
TEST(Delete, ClearsItsAreaAndAnOpAmpCoversTheSame) {
    const test::Workspace workspace;
    test::PutFile("INK.QLN", picture::ToPicBuffer(Inked({{0, 0, 639, 199}})));
    // Holes are relative to the cursor: {-11, 0, 12, 28} for d<Down> means {149, 70, 172, 98} on
    // the sheet. The symbols p, g and a are listed too, as placing them blanks ink that was there
    // before.
    for (const auto& [keys, hole] : std::vector<std::pair<std::string, Rect>>{
             {"d<Home>", {-2, -1, 3, 1}},
             {"d<End><Left>", {-63, -5, 0, 19}},
             {"d<End><Up>", {-63, -5, 0, 19}},
             {"<F4>d<End><Down>", {0, -5, 63, 19}},
             {"d<Down>", {-11, 0, 12, 28}},
             {"d<Left>", {-64, -4, 0, 4}},
             {"p<Down>", {0, -5, 63, 28}},
             {"p<Up>", {-63, -28, 1, 19}},
             {"g<Right>", {0, -5, 64, 5}},
             {"a<Down>", {-3, -7, 4, 28}},
         }) {
        EXPECT_EQ(InkBounds(Schematic(Concat("*gyink\n", kToMiddle, keys)), 0), hole + kMiddle)
            << keys;
    }
}

TEST(Delete, LeavesNothingOfAnElementWithTwoLeads) {
    for (const char* element : kTwoLeadElements) {
        for (int way = 0; way < 4; ++way) {
            // Placing leaves the cursor at the far end of the element, so the eraser has to go
            // back the opposite way.
            const std::string keys = Placing(element, kArrows[way]);
            EXPECT_TRUE(Schematic(keys + 'd' + kArrows[(way + 2) % 4].key) == Inked({})) << keys;
        }
    }
}

TEST(Symbols, HaveTheirSizes) {
    struct Case {
        std::optional<Element> element;
        Point vertical, horizontal;
    };
    std::vector<Case> cases{{PlainElement('R'), {8, 12}, {32, 5}},
                            {PlainElement('C'), {24, 4}, {16, 9}},
                            {PlainElement('L'), {16, 17}, {40, 7}},
                            {PlainElement('V'), {24, 11}, {24, 11}},
                            {PlainElement('I'), {24, 11}, {24, 11}},
                            {PlainElement('X'), {24, 17}, {40, 9}},
                            {PlainElement('E'), {24, 17}, {40, 9}},
                            {PlainElement('P'), {64, 25}, {64, 25}},
                            {PlainElement('Z'), {24, 17}, {24, 11}},
                            {PlainElement('G'), {16, 17}, {24, 11}},
                            {PlainElement('A'), {8, 20}, {32, 5}},
                            {Mosfet('C', Facing::kLeft), {24, 17}, {24, 17}},
                            {Mosfet('D', Facing::kLeft), {24, 17}, {24, 17}}};
    // This loop covers variants A and B; the MOSFETs C and D stand in the list above.
    for (const char variant : {'A', 'B'}) {
        cases.push_back({Diode(variant), {16, 17}, {24, 11}});
        cases.push_back({DependentSource(variant), {24, 11}, {24, 11}});
        for (const auto make : {Mosfet, Jfet, Bjt}) {
            cases.push_back({make(variant, Facing::kRight), {24, 17}, {24, 17}});
        }
    }
    for (const auto& [element, vertical, horizontal] : cases) {
        for (int way = 0; way < 4; ++way) {
            const Pixels pixels = SymbolPicture(element->symbols[way]).pixels;
            EXPECT_EQ(Point({pixels.Width(), pixels.Height()}),
                      way % 2 == 0 ? vertical : horizontal)
                << element->symbols[way].art;
        }
    }
}

// What is left of the ink when all that touches the ink at a point, at a corner at least, is gone.
Pixels Apart(Pixels pixels, Point from) {
    // Each pixel is cleared when it is met, which ends the fill although neighbours are pushed
    // many times. i runs through a 3 by 3 square, and i = 4 is the pixel itself, blank by then.
    for (std::vector<Point> front{from}; !front.empty();) {
        const Point p = front.back();
        front.pop_back();
        if (pixels.At(p) == 0) continue;
        pixels.Set(p, 0);
        for (int i = 0; i < 9; ++i) front.push_back(p + Point{i % 3 - 1, i / 3 - 1});
    }
    return pixels;
}

// Whether the ink at one point reaches the other through pixels that touch.
bool Joined(const Pixels& pixels, Point from, Point to) {
    // Both ends must be ink to begin with, since a blank pixel at the far end would look just like
    // one that Apart removed.
    return pixels.At(from) == 1 && pixels.At(to) == 1 && Apart(pixels, from).At(to) == 0;
}

TEST(Symbols, MeetTheirLeadsAndShowTheirDirection) {
    const std::set<std::string> directed{"i", "z", "oa", "ob", "sa"};
    for (const char* element : kTwoLeadElements) {
        for (int way = 0; way < 4; ++way) {
            const std::string keys = Placing(element, kArrows[way]);
            const Pixels there = Schematic(keys);
            // A capacitor's plates do not touch, so its two leads are not joined.
            EXPECT_EQ(Joined(there, kMiddle, kMiddle + kArrows[way].step), element[0] != 'c')
                << keys;

            // The same step is taken from its far end: the cursor goes there first and the element
            // is placed back towards the middle. element + 1 is the answers, or an empty string
            // for a single letter.
            const Pixels back = Schematic(Concat(kToMiddle, kArrows[way].key, element[0],
                                                 kArrows[(way + 2) % 4].key, element + 1));
            EXPECT_EQ(there != back, directed.contains(element)) << keys;
        }
    }
}

TEST(Symbols, ADiodePointsAlongItsStep) {
    // Just before the middle of the step a solid triangle is wide, and just after it narrow.
    const auto wide_at = [](const Pixels& pixels, Point step, int sign) {
        // For a step to the right, the middle is (192, 70), so (188, 72) must be ink and (196, 72)
        // blank.
        const Point along{sign * step.x / 16, sign * step.y / 14};
        const Point across = step.x == 0 ? Point{-3, 0} : Point{0, 2};
        return pixels.At(kMiddle + Point{step.x / 2, step.y / 2} + along + across) == 1;
    };
    for (const char* element : {"ob", "z"}) {
        for (const Arrow& arrow : kArrows) {
            const Pixels pixels = Schematic(Placing(element, arrow));
            EXPECT_TRUE(wide_at(pixels, arrow.step, -1) && !wide_at(pixels, arrow.step, 1))
                << element << arrow.key;
        }
    }
}

// How much ink lies on each line across the step, from its start to its end, leaving out what
// touches the leads: for a source, the sign or arrow inside it.
std::vector<int> InnerWidths(const Pixels& pixels, const Arrow& arrow) {
    const Pixels inner = Apart(pixels, kMiddle);
    const bool upright = arrow.step.x == 0;
    const int lines = upright ? 200 : 640;
    std::vector<int> widths(lines);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 640; ++x) widths[upright ? y : x] += inner.At({x, y});
    }
    // One part of the step is zero, so the sum is negative just for up and left, whose lines are
    // turned round to run from start to end.
    if (arrow.step.x + arrow.step.y < 0) std::ranges::reverse(widths);
    const auto first = std::ranges::find_if(widths, [](int width) { return width > 0; });
    const auto last =
        std::find_if(widths.rbegin(), widths.rend(), [](int width) { return width > 0; });
    // last.base() is one past the last line with ink. Some ink must be left, or the two ends would
    // not form a range.
    return {first, last.base()};
}

// The first and the last of the widest.
std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator> Widest(
    const std::vector<int>& widths) {
    const int widest = std::ranges::max(widths);
    // For {1, 5, 5, 2} these are the places 1 and 2. base() lies one past the match, hence the -
    // 1.
    return {std::ranges::find(widths, widest),
            std::find(widths.rbegin(), widths.rend(), widest).base() - 1};
}

// An arrow is widest at the back of its head and only narrows from there to its tip, and its
// shaft reaches further back than its head reaches forward. A plus has its bar in the middle.
bool IsArrow(const std::vector<int>& widths) {
    const auto [back, front] = Widest(widths);
    // {1, 1, 1, 5, 3, 1} is an arrow: 5, 3, 1 narrows, and three lines behind are more than two in
    // front. A plus, {1, 1, 5, 1, 1}, fails with two against two.
    return std::is_sorted(front, widths.end(), std::greater<>()) &&
           back - widths.begin() > widths.end() - 1 - front;
}

TEST(Symbols, ACurrentSourceHoldsAnArrowAlongItsStep) {
    for (const char* element : {"i", "sa"}) {
        for (const Arrow& arrow : kArrows) {
            EXPECT_TRUE(IsArrow(InnerWidths(Schematic(Placing(element, arrow)), arrow)))
                << element << arrow.key;
        }
    }
}

// Column by column from the emitter's lead to the base's bar, how much ink lies on the emitter's
// half. A head's back drops straight to the width of the line, and its sides close in on the tip.
std::string EmitterArrow(const Pixels& pixels, int side, bool emitter_on_top) {
    // The step runs from y = 70 to 98, so the halves are 70 to 83 and 85 to 98, without the base's
    // own line at 84.
    const int top = emitter_on_top ? kMiddle.y : kMiddle.y + 15;
    std::vector<int> widths;
    // The upright lead covers x = 160 and 161, so the twelve columns begin beside it, at 159 going
    // left or 162 going right.
    for (int x = kMiddle.x + (side < 0 ? -1 : 2), count = 0; count < 12; x += side, ++count) {
        int width = 0;
        for (int y = top; y < top + 14; ++y) width += pixels.At({x, y});
        widths.push_back(width);
    }
    const int line = std::ranges::min(widths);
    const auto [back, front] = Widest(widths);
    // The head needs a column on either side of it for the comparison below, and the reads at back
    // - 1 and front + 1 depend on that.
    if (back == widths.begin() || front + 1 == widths.end()) return "nowhere";
    const int towards_lead = *(back - 1);
    const int towards_base = *(front + 1);
    // With {2, 2, 5, 4, 3, 2} the line is 2. The drop to 2 on the lead's side and the slope
    // through 4 on the base's side give "into the base".
    if (towards_lead == line && towards_base > line) return "into the base";
    if (towards_base == line && towards_lead > line) return "out of the base";
    return "nowhere";
}

TEST(Symbols, ABjtsEmitterArrowPointsIntoAPnpsBaseAndOutOfAnNpns) {
    struct Case {
        const char* element;
        bool emitter_on_top;
        const char* pointing;
    };
    for (const auto& [element, emitter_on_top, pointing] :
         {Case{"ja", true, "into the base"}, Case{"jb", false, "out of the base"}}) {
        for (const auto& [facing, side] : {std::pair('l', -1), std::pair('r', 1)}) {
            const std::string keys = Placing(Concat(element, facing), kArrows[2]);
            EXPECT_EQ(EmitterArrow(Schematic(keys), side, emitter_on_top), pointing) << keys;
        }
    }
}

// Places a transistor on a step down, checks its terminals and gives its picture.
std::string CheckedTransistor(const std::string& element, char facing, int side) {
    const std::string keys = Placing(element + facing, kArrows[2]);
    const Pixels pixels = Schematic(keys);
    // Placed upwards from the far end, the transistor must look the same: the direction of the
    // step does not turn it over.
    EXPECT_TRUE(pixels ==
                Schematic(Concat(kToMiddle, "<Down>", element[0], "<Up>", element[1], facing)));

    // An insulated gate touches nothing, and an enhancement channel is broken.
    const Point gate = kMiddle + Point{16 * side, 14};
    EXPECT_EQ(pixels.At(gate) + pixels.At(gate + Point{side, 0}), 2) << keys;
    EXPECT_EQ(Joined(pixels, kMiddle, gate), element[0] != 'm') << keys;
    EXPECT_EQ(Joined(pixels, kMiddle, kMiddle + Point{0, 28}), element != "ma" && element != "mc")
        << keys;
    return picture::ToPicBuffer(pixels);
}

TEST(Symbols, TransistorsDifferAndTakeAWireAtEveryTerminal) {
    std::set<std::string> pictures;
    for (const std::string element : {"ma", "mb", "mc", "md", "fa", "fb", "ja", "jb"}) {
        for (const auto& [facing, side] : {std::pair('l', -1), std::pair('r', 1)}) {
            pictures.insert(CheckedTransistor(element, facing, side));
        }
    }
    // Eight variants facing two ways make 16 pictures; fewer would mean that two look alike.
    EXPECT_EQ(pictures.size(), 16);
}

TEST(Symbols, AnOpAmpsTerminalsLieOnTheGrid) {
    // Up and left put the op-amp on the left of the cursor, right and down on its right. One
    // terminal is 14 lines below the cursor; the other is 63 pixels across and 7 lines down, right
    // beside the grid point at 64.
    for (const auto& [way, side] : {std::pair(0, -1), {1, 1}, {2, 1}, {3, -1}}) {
        const Pixels pixels = Schematic(Placing("p", kArrows[way]));
        for (const Point terminal : {Point{0, 14}, Point{63 * side, 7}}) {
            EXPECT_TRUE(Joined(pixels, kMiddle, kMiddle + terminal)) << way;
        }
    }
}

TEST(Variants, AreAskedForAndAnyOtherAnswerMeansTheSecond) {
    for (const auto& [keys, question] : std::vector<std::pair<std::string, std::string>>{
             {"m<Down>",
              " Enter MOSFET:A-Enhance p-Channel / B- Dep p-Channel\n"
              "              C-Enhance n-Channel / D-Dep n-Channel"},
             {"m<Down>c", " Enter:L-Left Facing / R-Right Facing"},
             {"f<Down>", " Enter:JFET:A-n-Channel / B-p-Channel"},
             {"j<Down>", " Enter: BJT: A-pnp / B-npn"},
             {"o<Down>", " Enter: DIODE: A-Ideal Version / B-Non-Ideal Version"},
             {"s<Down>", " Enter: DEPENDENT SOURCE: A-Current Source / B-Null Source"},
         }) {
        // A question ends on the 24th text row, so one with two lines starts a row higher.
        const int rows_above = question.find('\n') == std::string::npos ? 23 : 22;
        EXPECT_EQ(Sketch(keys).Text(), Repeated('\n', rows_above) + question + '\n');
    }
    // 7, <Esc> and x count as the second answers b, b and r, and B is the same as b. The kind of a
    // MOSFET or JFET is stricter: m<Down>el and f<Down>cr make nothing in the test of marks above.
    EXPECT_TRUE(Shown("o<Down>7s<Down><Esc>j<Down>Bx") == Shown("o<Down>bs<Down>bj<Down>br"));
}

}  // namespace
}  // namespace ohmwork::quillon
