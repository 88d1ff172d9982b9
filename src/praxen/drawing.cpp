/*
 * Makes elements for an edge and turns them by rearranging their four points. Points 3 and 4
 * belong to ends 1 and 2, so a turn has to move both pairs. It works on a copy, which the caller
 * must store.
 */
#include "praxen/drawing.h"

#include <algorithm>
#include <utility>

namespace ohmwork::praxen {

Element NewElement(const ElementType& type, Edge edge) {
    const Point across = edge.vertical ? Point{1, 0} : Point{0, 1};
    // For a two-point type points 3 and 4 coincide with 1 and 2, so Inverted leaves it as it is.
    const Point aside = type.point_count == 2 ? Point{} : across;
    return {.type = &type,
            .points = {edge.a, edge.B(), edge.a + aside, edge.B() + aside},
            .name = {type.letter},
            .parameters = std::string(type.default_parameters)};
}

bool HasRoomFor(const Drawing& drawing, const Element& element) {
    const auto is_twin = [&element](const Element& other) {
        return other.type == element.type && other.points[0] == element.points[0] &&
               other.points[1] == element.points[1];
    };
    return std::ssize(drawing) < kMostElements && std::ranges::none_of(drawing, is_twin);
}

bool LiesOn(const Element& element, Edge edge) {
    // Both orders match, because Reflected swaps the ends.
    const std::pair ends(element.points[0], element.points[1]);
    return ends == std::pair(edge.a, edge.B()) || ends == std::pair(edge.B(), edge.a);
}

Element Inverted(Element element) {
    auto& [p1, p2, p3, p4] = element.points;
    // With p1 at (5,5) and p3 at (5,6) the offset is (0,1), and p3 becomes (5,4).
    const Point aside = p3 - p1;
    p3 = p1 - aside;
    p4 = p2 - aside;
    return element;
}

Element Reflected(Element element) {
    auto& [p1, p2, p3, p4] = element.points;
    std::swap(p1, p2);
    std::swap(p3, p4);
    return element;
}

void SortElements(Drawing& drawing) {
    std::ranges::stable_sort(drawing, {}, [](const Element& element) {
        return std::pair(element.type, CodeOf(element.points[1]));
    });
}

}  // namespace ohmwork::praxen
