/*
 * Finds which points of a drawing are connected and numbers the resulting nodes for a net-list.
 * EliminateShortCircuits must run first: it joins the points in disjoint sets and stores in each
 * element the ids of the sets that its points belong to. RenumberNodes then replaces those
 * scattered ids in the components by consecutive numbers, and builds the automatic names from
 * them.
 */
#include "praxen/nodes.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace ohmwork::praxen {
namespace {

// Disjoint sets of ids. The lowest id stands for its set, so ground always stands for its own.
class JoinedSets {
public:
    explicit JoinedSets(int size) : parents_(size) {
        std::iota(parents_.begin(), parents_.end(), 0);
    }

    // Each id passed on the way is linked to its grandparent, which shortens later searches. The
    // walk ends because a parent is never higher than its child.
    int Find(int id) {
        while (parents_[id] != id) id = parents_[id] = parents_[parents_[id]];
        return id;
    }

    void Join(int a, int b) {
        const int first = Find(a);
        const int second = Find(b);
        parents_[std::max(first, second)] = std::min(first, second);
    }

private:
    std::vector<int> parents_;
};

// Point (0, 0) has id 1, and (3, 2) has 4 + 2 * kGridSize. An x beyond the grid would give the id
// of a point in another row.
int IdOf(Point p) { return kGroundNode + 1 + p.x + kGridSize * p.y; }

JoinedSets JoinPoints(const Drawing& drawing) {
    JoinedSets sets(1 + kGridSize * kGridSize);
    std::map<std::string, int> labelled;  // by the first two characters of the label's name
    for (const Element& element : drawing) {
        const auto& [p1, p2, p3, p4] = element.points;
        switch (element.type->letter) {
            case '=': sets.Join(IdOf(p2), kGroundNode); break;
            case '-': sets.Join(IdOf(p1), IdOf(p2)); break;
            case '\\': sets.Join(IdOf(p2), IdOf(p3)); break;
            case '+':
                // Two separate joins, so that lines can cross without touching.
                sets.Join(IdOf(p1), IdOf(p4));
                sets.Join(IdOf(p2), IdOf(p3));
                break;
            default:
                if (!element.type->IsLabel()) break;
                // An existing entry is kept, so every later 1A joins the point of the first.
                const auto first = labelled.try_emplace(element.name.substr(0, 2), IdOf(p2)).first;
                sets.Join(IdOf(p2), first->second);
        }
    }
    return sets;
}

// 7 gives 07 and 123 gives 12, which keeps to the four digits by which HasAutomaticName knows the
// name again.
std::string TwoDigitText(int n) { return Concat(n < 10 ? "0" : "", n).substr(0, 2); }

bool HasAutomaticName(const Element& element) {
    // The name must not be empty, or substr throws.
    const std::string_view rest = std::string_view(element.name).substr(1);
    return rest.empty() || (rest.size() == 4 && std::ranges::all_of(rest, IsDigit));
}

std::string AutomaticName(const Element& element) {
    return element.type->letter + TwoDigitText(element.nodes[0]) + TwoDigitText(element.nodes[1]);
}

}  // namespace

void EliminateShortCircuits(Drawing& drawing) {
    JoinedSets sets = JoinPoints(drawing);
    for (Element& element : drawing) {
        std::ranges::transform(element.points, element.nodes.begin(),
                               [&sets](Point p) { return sets.Find(IdOf(p)); });
        // The current of this transconductor returns through ground, whatever its point 1 touches.
        if (element.type->letter == 'g') element.nodes[0] = kGroundNode;
    }
}

std::optional<NetList> RenumberNodes(Drawing& drawing) {
    const auto is_component = [](const Element& element) { return element.type->IsComponent(); };
    const std::span components(drawing.begin(), std::ranges::find_if_not(drawing, is_component));

    std::map<int, int> node_table{{kGroundNode, kGroundNode}};
    for (const Element& component : components) {
        // The size is taken before the insertion: ids 0, 57, 12 and 57 get 0, 1, 2 and again 1.
        for (const int id : component.Nodes()) node_table.try_emplace(id, node_table.size());
    }
    const int node_count = static_cast<int>(node_table.size()) - 1;
    // Tested before the drawing is touched, so on failure it keeps its ids and names.
    if (node_count > kMostNodes) return std::nullopt;

    for (Element& component : components) {
        for (int& node : component.Nodes()) node = node_table.at(node);
        if (HasAutomaticName(component)) component.name = AutomaticName(component);
    }
    return NetList{node_count, components};
}

}  // namespace ohmwork::praxen
