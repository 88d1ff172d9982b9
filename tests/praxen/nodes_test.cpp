/*
 * Checks that a drawing turns into the right net list, first on fixed circuits and then against a
 * plain search on random ones. Generated goes from file text to net list text. The random test
 * compares the node numbers from NetListOf with what Reach finds by following links: two terminals
 * must share a node exactly when one can be reached from the other.
 */
#include <map>
#include <random>
#include <set>

#include "editor_fixture.h"
#include "praxen/circuit_file.h"
#include "praxen/net_list_text.h"

namespace ohmwork::praxen {
namespace {

std::optional<NetList> NetListOf(Drawing& drawing) {
    // These steps work on the caller's drawing, so whatever is needed from it as drawn must be
    // taken before this call.
    SortElements(drawing);
    EliminateShortCircuits(drawing);
    return RenumberNodes(drawing);
}

std::string Generated(std::string circuit) {
    std::erase(circuit, '\r');
    Drawing drawing = *ParseComponentListFile(circuit);
    ValueList values;
    const auto net_list = NetListOf(drawing);
    return net_list ? NetListText(*net_list, ' ', values) : "too many";
}

TEST(NetList, IsSortedNumberedAndNamed) {
    // A bare letter gets two digits from each of its first two nodes: s on nodes 8 and 9 becomes
    // S0809. O0909 is renamed in the same way, while C12 and CAB12 stay.
    EXPECT_EQ(Generated(Line("O0909", {{5, 1}, {5, 0}, {6, 1}}) + Line("s", {{5, 1}, {4, 1}}, "2") +
                        Line("g", {{5, 1}, {5, 2}, {6, 1}, {6, 2}}, "1") +
                        Line("C12", {{9, 9}, {9, 8}}, "(2^3)") + Line("=", {{4, 0}, {5, 0}}) +
                        Line("CAB12", {{1, 0}, {0, 0}}, "1") + Line("P", {{5, 1}, {5, 0}, {6, 1}})),
              "9\n"
              "CAB12 1 2 1\n"
              "C12 3 4 8\n"
              "G0005 0 5 6 7 1\n"
              "S0809 8 9 2\n"
              "P0800 8 0 6 \n"
              "O0800 8 0 6\n");
    EXPECT_EQ(Generated(Line("-", {{1, 1}, {2, 1}})), "0\n");
}

TEST(NetList, HasAtMost400Nodes) {
    // 200 capacitors use 400 nodes. The name takes two digits of each node, so 399 and 400 give
    // C3940.
    EXPECT_THAT(Generated(Capacitors(200)), testing::EndsWith("\nC3940 399 400 1\n"));
    // The resistor shares (0, 0) with the first capacitor and adds (0, 99) as node 401.
    EXPECT_EQ(Generated(Capacitors(200) + Line("R", {{0, 0}, {0, 99}})), "too many");
}

// The oracle: places are named by texts, and links between them are followed one by one.
using Links = std::multimap<std::string, std::string>;

std::string Place(Point p) { return Concat(p.x, ',', p.y); }

Links LinksOf(const Drawing& drawing) {
    Links links;
    const auto link = [&links](Point p, const std::string& other) {
        links.emplace(Place(p), other);
        links.emplace(other, Place(p));
    };
    for (const Element& element : drawing) {
        const auto& [p1, p2, p3, p4] = element.points;
        const char letter = element.name.front();
        if (letter == '=') link(p2, "ground");
        if (letter == '-') link(p2, Place(p1));
        if (letter == '\\' || letter == '+') link(p2, Place(p3));
        if (letter == '+') link(p1, Place(p4));
        // Labels meet by their first two characters: 1A and 1AB are one label, 1 is another.
        if (IsDigit(letter)) link(p2, "label " + element.name.substr(0, 2));
    }
    return links;
}

void Reach(const Links& links, const std::string& place, std::set<std::string>& reached) {
    // Links are stored both ways, so stopping at a place already reached is what ends the
    // recursion.
    if (!reached.insert(place).second) return;
    for (auto [it, end] = links.equal_range(place); it != end; ++it) {
        Reach(links, it->second, reached);
    }
}

// Crowded into the grid's corner, so that labels meet and the point (0, 0) is used.
Drawing RandomDrawing(std::mt19937& random) {
    const std::array names{"C", "C", "O", "E", "-", "-", "\\", "+", "=", "1", "1A", "1AB", "2"};
    // A plain remainder gives the same drawings with any standard library, which a standard
    // distribution would not promise.
    const auto below = [&random](std::size_t limit) { return static_cast<int>(random() % limit); };
    Drawing drawing;
    for (int count = below(25); count > 0; --count) {
        const std::string name = names[below(names.size())];
        Element element =
            NewElement(*FindElementType(name[0]), {{below(4), below(4)}, below(2) == 0});
        element.name = name;
        drawing.push_back(below(2) == 0 ? element : Reflected(element));
    }
    return drawing;
}

TEST(Nodes, AreExactlyTheConnectedSetsOfPoints) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 300; ++trial) {
        Drawing drawing = RandomDrawing(random);
        const Links links = LinksOf(drawing);
        // At most 24 elements with up to four points each stay far below 400 nodes, so there is a
        // net list to take.
        const NetList net_list = *NetListOf(drawing);
        std::vector<std::pair<std::string, int>> terminals{{"ground", 0}};
        for (const Element& component : net_list.components) {
            for (int k = 0; k < component.type->point_count; ++k) {
                terminals.emplace_back(Place(component.points[k]), component.nodes[k]);
            }
        }
        for (const auto& [place, node] : terminals) {
            std::set<std::string> reached;
            Reach(links, place, reached);
            for (const auto& [other_place, other_node] : terminals) {
                ASSERT_EQ(node == other_node, reached.contains(other_place))
                    << place << " and " << other_place << " in\n"
                    << ComponentListFile(drawing);
            }
        }
    }
}

}  // namespace
}  // namespace ohmwork::praxen
