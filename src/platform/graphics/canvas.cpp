/*
 * Draws lines, ellipses, fills, text and images straight into the surface's pixels. Callers give
 * viewport coordinates, and origin_ is added where the surface is touched. Lines, arcs, flood fill
 * and glyphs end in Plot, which clips every pixel; FillSpan clips only sideways and relies on its
 * callers to pass a visible row. Colours pass through the mode's Reduce before they are stored or
 * compared.
 */
#include "platform/graphics/canvas.h"

#include <numbers>

namespace ohmwork {
namespace {

using Wide = std::int64_t;
constexpr double kFullTurn = 2 * std::numbers::pi;

// Calls visit(major, minor, step) for the pixels of a line whose major coordinate lies in
// [low, high]. It starts where the line enters, so a far end costs nothing.
template <typename Visit>
void WalkLine(Point from, Point to, int low, int high, const Visit& visit) {
    // Walking towards the larger coordinate makes both directions of a line cover the same pixels
    // with the same pattern, so a line redrawn backwards by XOR removes itself.
    if (from.x > to.x) std::swap(from, to);
    // The minimum of 1 keeps a line of a single point from dividing by zero.
    const std::uint64_t run = std::max<Wide>(Wide{to.x} - from.x, 1);
    const std::uint64_t rise = std::abs(Wide{to.y} - from.y);
    const int direction = to.y < from.y ? -1 : 1;
    const int first = std::max(from.x, low);
    const int last = std::min(to.x, high);
    std::uint64_t step = Wide{first} - from.x;
    // Half a run rounds to the nearest pixel. From (0,0) to (10,4) with low 5, step is 5 and
    // remainder 5 * 4 + 5 = 25, which gives minor 2 and remainder 5, just as walking from the
    // start would. The product needs all 64 unsigned bits for the longest lines.
    std::uint64_t remainder = step * rise + run / 2;
    Wide minor = from.y;
    if (step != 0) {
        minor += direction * static_cast<Wide>(remainder / run);
        remainder %= run;
    }
    for (int major = first; major <= last; ++major, ++step) {
        visit(major, static_cast<int>(minor), step);
        remainder += rise;
        // One subtraction is enough, because ThinLine passes the longer axis as the major one and
        // rise cannot exceed run.
        if (remainder >= run) {
            remainder -= run;
            minor += direction;
        }
    }
}

bool IsSteep(Point from, Point to) {
    return std::abs(Wide{to.y} - from.y) > std::abs(Wide{to.x} - from.x);
}

// Calls visit(along, across) for the offsets from its centre of the two flat sides of an ellipse.
template <typename Visit>
void WalkFlatSides(double along_radius, double across_radius, double low, double high,
                   const Visit& visit) {
    // Up to this offset the curve is no steeper than 45 degrees, so one pixel for each step leaves
    // no gaps; the second walk in Arc, with the axes exchanged, covers the rest. Two radii of 10
    // give 7.07, so offsets -7 to 7.
    const double flat = along_radius * along_radius / std::hypot(along_radius, across_radius);
    const int last = NearestPixel(std::min(flat, high));
    for (int along = NearestPixel(std::max(-flat, low)); along <= last; ++along) {
        const double share = along / along_radius;
        const int across =
            NearestPixel(across_radius * std::sqrt(std::max(1 - share * share, 0.0)));
        visit(along, across);
        // With across at 0 the same pixel is visited twice, which does not show because Arc plots
        // in copy mode.
        visit(along, -across);
    }
}

}  // namespace

// clip_ is cut to the surface as well as the viewport, so one test against it also keeps pixel
// access within bounds. It is computed from origin_, which must stay declared before it.
Canvas::Canvas(Screen& screen, Rect viewport)
    : surface_(screen.surface),
      mode_(screen.mode),
      origin_(viewport.TopLeft()),
      clip_(Intersection(viewport, screen.surface.pixels.Bounds()) - origin_) {}

void Canvas::Plot(Point p, const Pen& pen) {
    if (!clip_.Contains(p)) return;
    std::uint8_t& pixel = surface_.pixels.Row(p.y + origin_.y)[p.x + origin_.x];
    pixel = mode_.Reduce(pen.colour) ^ (pen.mode == WriteMode::kXor ? pixel : 0);
}

void Canvas::ThinLine(Point from, Point to, const Pen& pen) {
    const auto inked = [&pen](std::uint64_t step) {
        // The step picks its bit from the top: 0xCCCC inks steps 0 and 1 and skips 2 and 3.
        return (pen.pattern << step % 16 & 0x8000) != 0;
    };
    if (IsSteep(from, to)) {
        WalkLine({from.y, from.x}, {to.y, to.x}, clip_.top, clip_.bottom,
                 [&](int y, int x, auto step) {
                     if (inked(step)) Plot({x, y}, pen);
                 });
    } else {
        WalkLine(from, to, clip_.left, clip_.right, [&](int x, int y, auto step) {
            if (inked(step)) Plot({x, y}, pen);
        });
    }
}

void Canvas::Line(Point from, Point to, const Pen& pen) {
    ThinLine(from, to, pen);
    if (!pen.thick) return;
    // The two extra lines lie across the direction of travel, beside a steep line and above and
    // below a flat one.
    const Point aside = IsSteep(from, to) ? Point{1, 0} : Point{0, 1};
    ThinLine(from + aside, to + aside, pen);
    ThinLine(from - aside, to - aside, pen);
}

// No pixel is drawn twice, so that a rectangle drawn by XOR keeps its corners.
void Canvas::Rectangle(Rect area, const Pen& pen) {
    const auto [left, top, right, bottom] = RectBetween(area.TopLeft(), {area.right, area.bottom});
    // Thick sides reach one pixel further out, so the top and bottom edges are lengthened to fill
    // the corners.
    const int overhang = pen.thick ? 1 : 0;
    Line({left - overhang, top}, {right + overhang, top}, pen);
    if (bottom > top) Line({left - overhang, bottom}, {right + overhang, bottom}, pen);
    if (bottom - 1 <= top) return;
    Line({left, top + 1}, {left, bottom - 1}, pen);
    if (right > left) Line({right, top + 1}, {right, bottom - 1}, pen);
}

void Canvas::Outline(std::span<const Point> corners, const Pen& pen) {
    for (std::size_t i = 1; i < corners.size(); ++i) Line(corners[i - 1], corners[i], pen);
}

void Canvas::Circle(Point centre, int radius, Colour colour) {
    Arc(centre, radius, 0, kFullTurn, colour);
}

void Canvas::Arc(Point centre, int radius, double from, double to, Colour colour) {
    const double x_radius = std::max(radius, 1);
    // The radius counts pixel widths, so rows are scaled: 100 at a ratio of 0.5 becomes 50. The
    // minimum of 1 keeps the divisions below defined.
    const double y_radius = std::max(std::round(x_radius * mode_.AspectRatio()), 1.0);
    // Measures an angle onward from the start of the arc, within one turn, so arcs may pass
    // through zero. From 6 to 7, the end is at 1 and an angle of 0.2 at about 0.48, which is
    // inside.
    const auto turned = [from](double angle) {
        return angle - from - kFullTurn * std::floor((angle - from) / kFullTurn);
    };
    // A full turn needs its own test, since its end would wrap round to about 0.
    const bool whole = to - from >= kFullTurn;
    const double x = centre.x;
    const double y = centre.y;
    const auto plot = [&](int dx, int dy) {
        // Dividing by the radii undoes the flattening before the angle is taken, and dy is negated
        // because rows grow downward.
        if (whole || turned(std::atan2(-dy / y_radius, dx / x_radius)) <= turned(to)) {
            Plot({NearestPixel(x + dx), NearestPixel(y + dy)}, {colour});
        }
    };
    WalkFlatSides(x_radius, y_radius, clip_.left - x, clip_.right - x, plot);
    WalkFlatSides(y_radius, x_radius, clip_.top - y, clip_.bottom - y,
                  [&plot](int dy, int dx) { plot(dx, dy); });
}

void Canvas::FillSpan(int y, int left, int right, const Brush& brush) {
    const auto row = surface_.pixels.Row(y + origin_.y);
    // Row and column are counted on the screen, not in the viewport, so neighbouring fills join
    // without a seam.
    const int pattern = brush.pattern[(y + origin_.y) % 8];
    const Colour colour = mode_.Reduce(brush.colour);
    const int first = std::max(left, clip_.left) + origin_.x;
    const int last = std::min(right, clip_.right) + origin_.x;
    for (int x = first; x <= last; ++x) row[x] = (pattern << x % 8 & 0x80) != 0 ? colour : 0;
}

void Canvas::Fill(Rect area, const Brush& brush) {
    area = Intersection(area, clip_);
    if (area.Empty()) return;
    for (int y = area.top; y <= area.bottom; ++y) FillSpan(y, area.left, area.right, brush);
}

// Each row is filled between pairs of the edges that cross it: the even-odd rule.
void Canvas::FillPolygon(std::span<const Point> corners, const Brush& brush) {
    if (corners.empty()) return;
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &Point::y);
    std::vector<int> crossings;
    crossings.reserve(corners.size());
    for (int y = std::max(highest.y, clip_.top); y <= std::min(lowest.y, clip_.bottom); ++y) {
        crossings.clear();
        Point a = corners.back();
        for (const Point b : corners) {
            // A corner on the row counts as above it, so a corner where the outline passes through
            // is counted once and level edges not at all. An edge from (0,0) to (10,4) crosses
            // rows 0 to 3, at x = 5 on row 2.
            if ((a.y <= y) != (b.y <= y)) {
                const double share =
                    (y - static_cast<double>(a.y)) / (b.y - static_cast<double>(a.y));
                crossings.push_back(NearestPixel(a.x + share * (b.x - static_cast<double>(a.x))));
            }
            a = b;
        }
        // Crossings come in the order of the corners, and pairing needs them from left to right.
        std::ranges::sort(crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            FillSpan(y, crossings[i - 1], crossings[i], brush);
        }
    }
}

void Canvas::FloodFill(Point seed, Colour colour, Colour border) {
    // A separate map of visited pixels lets the fill spread through areas that already have its
    // colour, and still end.
    Pixels reached(surface_.pixels.Width(), surface_.pixels.Height());
    for (std::vector<Point> pending{seed}; !pending.empty();) {
        const Point p = pending.back();
        pending.pop_back();
        // The clip test must come first, as it guards both pixel reads after it.
        if (!clip_.Contains(p) || reached.At(p + origin_) != 0 ||
            Pixel(p) == mode_.Reduce(border)) {
            continue;
        }
        reached.Set(p + origin_, 1);
        Plot(p, {colour});
        for (const Point step : {Point{0, 1}, Point{0, -1}, Point{1, 0}, Point{-1, 0}}) {
            pending.push_back(p + step);
        }
    }
}

void Canvas::Text(Point corner, std::string_view text, const Font& font, int scale,
                  const Pen& pen) {
    for (const char code : text) {
        const Glyph& glyph = font[code];
        const Rect box = RectAt(corner, glyph.width * scale, font.height * scale);
        const Rect visible = Intersection(box, clip_);
        for (int y = visible.top; y <= visible.bottom; ++y) {
            const int row = (y - box.top) / scale;
            if (glyph.rows[row] == 0) continue;
            for (int x = visible.left; x <= visible.right; ++x) {
                if (glyph.HasInk((x - box.left) / scale, row)) Plot({x, y}, pen);
            }
        }
        // Remembered even without ink, so that blanks between words are kept; a character wholly
        // clipped away is not.
        if (!visible.Empty()) {
            surface_.Remember(
                {box + origin_, code, mode_.Reduce(pen.colour), font[' '].width * scale});
        }
        corner.x += box.Width();
    }
}

void Canvas::Paste(Point corner, const Surface& image, WriteMode mode) {
    corner = corner + origin_;
    if (mode == WriteMode::kCopy) {
        surface_.Paste(corner, image);
        return;
    }
    // Bounded by the surface, not by clip_. Pasting the same image twice by XOR brings back the
    // earlier pixels.
    const Rect area = Intersection(image.pixels.Bounds() + corner, surface_.pixels.Bounds());
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            surface_.pixels.Row(y)[x] ^= image.pixels.At(Point{x, y} - corner);
        }
    }
}

}  // namespace ohmwork
