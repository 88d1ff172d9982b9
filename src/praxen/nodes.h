// From a drawing to a circuit: a node is a set of points joined by wires, ground marks and labels.
#pragma once

#include <optional>
#include <span>

#include "praxen/drawing.h"

namespace ohmwork::praxen {

inline constexpr int kGroundNode = 0;
inline constexpr int kMostNodes = 400;

struct NetList {
    int node_count = 0;                   // without ground
    std::span<const Element> components;  // the front of the drawing
};

// Gives all the terminals of a node one id, which is kGroundNode for ground alone.
void EliminateShortCircuits(Drawing& drawing);

// Turns the ids of a sorted drawing into numbers from 1, in the order of their first use, and
// names the components that the user has not named. Nothing when there are too many nodes.
std::optional<NetList> RenumberNodes(Drawing& drawing);

}  // namespace ohmwork::praxen
