// Points, rectangles and grids, of pixels or of text cells. y grows downward.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <vector>

namespace ohmwork {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

// All four edges belong to the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }
    constexpr bool Empty() const { return right < left || bottom < top; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr Rect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }

    friend constexpr bool operator==(Rect, Rect) = default;
    friend constexpr Rect operator+(Rect r, Point by) {
        return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
    }
    friend constexpr Rect operator-(Rect r, Point by) { return r + (Point{} - by); }
};

constexpr Rect RectAt(Point corner, int width, int height) {
    return {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
}

// From any two opposite corners.
constexpr Rect RectBetween(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr Rect Intersection(Rect a, Rect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Rounds any real to a coordinate that can still be added to and drawn at.
inline int NearestPixel(double position) {
    constexpr double kFarAway = 1 << 28;
    if (std::isnan(position)) position = kFarAway;
    return static_cast<int>(std::lround(std::clamp(position, -kFarAway, kFarAway)));
}

// Scrolls the entries that are kept by row: those of the area's first rows go, and the rest move
// up.
template <typename Entry>
void ScrollRowsUp(std::map<int, Entry>& entries, Rect area, int rows) {
    auto it = entries.lower_bound(area.top);
    while (it != entries.end() && it->first <= area.bottom) {
        auto entry = entries.extract(it++);
        entry.key() -= rows;
        if (entry.key() >= area.top) entries.insert(std::move(entry));
    }
}

// Reading outside a grid gives an empty element; writing outside it does nothing.
template <typename Element>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, Element fill = {})
        : width_(std::max(width, 0)),
          height_(std::max(height, 0)),
          elements_(static_cast<std::size_t>(width_) * height_, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return RectAt({}, width_, height_); }

    std::span<Element> Row(int y) { return std::span(elements_).subspan(Index({0, y}), width_); }
    std::span<const Element> Row(int y) const {
        return std::span(elements_).subspan(Index({0, y}), width_);
    }

    Element At(Point p) const { return Bounds().Contains(p) ? elements_[Index(p)] : Element{}; }
    void Set(Point p, Element element) {
        if (Bounds().Contains(p)) elements_[Index(p)] = element;
    }

    void Fill(Rect area, Element element) {
        area = Intersection(area, Bounds());
        if (area.Empty()) return;
        for (int y = area.top; y <= area.bottom; ++y) {
            std::fill_n(&elements_[Index({area.left, y})], area.Width(), element);
        }
    }

    Grid Copy(Rect area) const {
        Grid copy(area.Width(), area.Height());
        copy.Paste(Point{} - area.TopLeft(), *this);
        return copy;
    }

    void Paste(Point corner, const Grid& piece) {
        const Rect area = Intersection(piece.Bounds() + corner, Bounds());
        if (area.Empty()) return;
        for (int y = area.top; y <= area.bottom; ++y) {
            const Point start{area.left, y};
            std::copy_n(&piece.elements_[piece.Index(start - corner)], area.Width(),
                        &elements_[Index(start)]);
        }
    }

    // Moves the area up; the rows that come free are filled.
    void ScrollUp(Rect area, int rows, Element fill) {
        Paste(area.TopLeft(), Copy({area.left, area.top + rows, area.right, area.bottom}));
        Fill({area.left, area.bottom - rows + 1, area.right, area.bottom}, fill);
    }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::size_t Index(Point p) const { return static_cast<std::size_t>(p.y) * width_ + p.x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Element> elements_;
};

}  // namespace ohmwork
