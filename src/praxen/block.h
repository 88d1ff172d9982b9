// Copying, moving and deleting the elements that lie wholly inside a rectangle of the grid.
#pragma once

#include <optional>

#include "praxen/drawing.h"

namespace ohmwork::praxen {

struct Block {
    Point c1;  // lower left
    Point c2;  // upper right
};

// From any two opposite corners.
Block BlockBetween(Point a, Point b);

// The same block with its lower-left corner there.
Block BlockAt(Block block, Point corner);

bool InsideBlock(const Element& element, Block block);

enum class Transfer { kCopy, kMove };
enum class BlockObstacle { kBeyondLimits, kOverlap };

std::optional<BlockObstacle> FindObstacle(const Drawing& drawing, Block from, Block to,
                                          Transfer transfer);

// Copying stops when the drawing is full; then it is false.
bool TransferBlock(Drawing& drawing, Block from, Block to, Transfer transfer);

void DeleteBlock(Drawing& drawing, Block block);

}  // namespace ohmwork::praxen
