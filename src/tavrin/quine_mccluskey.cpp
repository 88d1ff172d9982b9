#include "tavrin/quine_mccluskey.h"

#include <array>
#include <bit>
#include <string_view>
#include <vector>

namespace ohmwork::tavrin {
namespace {

// By their number of 1 bits. Between cubes that are equally good, this order decides.
constexpr std::array<unsigned, kMinterms> kScanOrder{0, 1,  2,  4, 8,  3,  5,  6,
                                                     9, 10, 12, 7, 11, 13, 14, 15};

constexpr std::array<std::string_view, 3> kStateVariables{"Y0", "Y1", "Y2"};

// A single minterm, a pair, a quad or an octet.
struct cube_node {
    unsigned first;       // the member whose eliminated bits are all 0
    unsigned eliminated;  // the bits in which the members differ
    minterm_set members;
};

using cube_list = std::vector<cube_node>;

cube_list single_minterms(minterm_set listed) {
    cube_list cubes;
    for (const unsigned minterm : kScanOrder) {
        if (listed[minterm]) cubes.push_back({minterm, 0, minterm_set().set(minterm)});
    }
    return cubes;
}

// PA + P^A = P. Joining the halves only across a cube's highest eliminated bit makes it just once.
cube_list combine(const cube_list& halves) {
    cube_list cubes;
    for (const cube_node& p : halves) {
        for (const cube_node& q : halves) {
            const unsigned diff = p.first ^ q.first;
            const bool adjacent = p.eliminated == q.eliminated && std::has_single_bit(diff);
            if (adjacent && p.first < q.first && diff > p.eliminated) {
                cubes.push_back({p.first, p.eliminated | diff, p.members | q.members});
            }
        }
    }
    return cubes;
}

// The largest cubes come first, and among them those with the most open members: don't-cares, and
// ones that are not yet covered. More than half of a cube must be open for it to be taken.
cube_list choose_cover(minterm_set ones, minterm_set x) {
    std::array<cube_list, 4> cubes{single_minterms(ones | x)};
    for (std::size_t rank = 1; rank < cubes.size(); ++rank) cubes[rank] = combine(cubes[rank - 1]);

    cube_list cover;
    minterm_set uncovered = ones;
    for (std::size_t open = 8; open >= 1; --open) {
        for (const cube_node& cube : cubes[std::bit_width(open - 1)]) {
            if ((cube.members & (uncovered | x)).count() != open) continue;
            if ((cube.members & uncovered).none()) continue;
            cover.push_back(cube);
            uncovered &= ~cube.members;
        }
    }
    return cover;
}

std::string product_text(const cube_node& cube, variables names) {
    const int top = static_cast<int>(names) - 1;
    std::string text;
    for (int place = top; place >= 0; --place) {
        const unsigned bit = 1U << place;
        if ((cube.eliminated & bit) != 0) continue;
        if ((cube.first & bit) == 0) text += '^';
        text += place == top ? "X" : kStateVariables[place];
    }
    return text;
}

}  // namespace

variables variables_needed(minterm_set minterms) {
    return (minterms >> minterm_count(variables::kThree)).any() ? variables::kFour
                                                                : variables::kThree;
}

std::string qm_method(minterm_set ones, minterm_set x, variables names) {
    if (ones.none()) return "0 ";
    if (static_cast<int>((ones | x).count()) == minterm_count(names)) return "1";
    std::string sum;
    for (const cube_node& cube : choose_cover(ones, x & ~ones)) {
        if (!sum.empty()) sum += " + ";
        sum += product_text(cube, names);
    }
    return sum;
}

}  // namespace ohmwork::tavrin
