/*
 * Tests which elements lie in a block and shifts, copies or erases them in the drawing.
 * InsideBlock decides for all operations what belongs to a block. FindObstacle changes nothing and
 * is meant to be asked before TransferBlock, which does not check the target itself.
 */
#include "praxen/block.h"

#include <algorithm>

namespace ohmwork::praxen {
namespace {

bool PointOutsideBlock(Point p, Block block) {
    return !RectBetween(block.c1, block.c2).Contains(p);
}

void Shift(Element& element, Point offset) {
    for (Point& point : element.points) point = point + offset;
}

}  // namespace

Block BlockBetween(Point a, Point b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Block BlockAt(Block block, Point corner) { return {corner, corner + (block.c2 - block.c1)}; }

bool InsideBlock(const Element& element, Block block) {
    // All four points must be inside, so an element that crosses the edge does not belong to the
    // block.
    return std::ranges::none_of(element.points,
                                [block](Point p) { return PointOutsideBlock(p, block); });
}

std::optional<BlockObstacle> FindObstacle(const Drawing& drawing, Block from, Block to,
                                          Transfer transfer) {
    if (!OnGrid(to.c2)) return BlockObstacle::kBeyondLimits;
    for (const Element& element : drawing) {
        // A block moved by less than its own size overlaps its old place; the elements that leave
        // with it are no obstacle. For a copy they stay and are one.
        const bool moves_along = transfer == Transfer::kMove && InsideBlock(element, from);
        if (InsideBlock(element, to) && !moves_along) return BlockObstacle::kOverlap;
    }
    return std::nullopt;
}

bool TransferBlock(Drawing& drawing, Block from, Block to, Transfer transfer) {
    const Point offset = to.c1 - from.c1;
    // Copies are gathered apart, since growing the drawing inside the loop would invalidate the
    // loop's references.
    Drawing copies;
    bool whole = true;
    for (Element& element : drawing) {
        if (!InsideBlock(element, from)) continue;
        if (transfer == Transfer::kMove) {
            Shift(element, offset);
        } else if (std::ssize(drawing) + std::ssize(copies) < kMostElements) {
            Shift(copies.emplace_back(element), offset);
        } else {
            whole = false;
        }
    }
    drawing.insert(drawing.end(), copies.begin(), copies.end());
    return whole;
}

void DeleteBlock(Drawing& drawing, Block block) {
    std::erase_if(drawing, [block](const Element& element) { return InsideBlock(element, block); });
}

}  // namespace ohmwork::praxen
