#include "tavrin/quine_mccluskey.h"

#include <array>
#include <string_view>
#include <vector>

#include "platform/numbers/implicants.h"

namespace ohmwork::tavrin {
namespace {

// The minterms by their number of 1 bits. Between cubes that are equally good, this order decides.
constexpr std::array<unsigned, kMinterms> kDigit{0, 1,  2,  4, 8,  3,  5,  6,
                                                 9, 10, 12, 7, 11, 13, 14, 15};

constexpr std::array<std::string_view, 3> kThreeNames{"X", "Y1", "Y0"};
constexpr std::array<std::string_view, 4> kFourNames{"X", "Y2", "Y1", "Y0"};

VariableNames names_of(variables names) {
    if (names == variables::kThree) return kThreeNames;
    return kFourNames;
}

// The single minterms, the pairs, the quads and so on.
ImplicantTable cubes_within(minterm_set listed) {
    std::vector<unsigned> minterms;
    for (const unsigned minterm : kDigit) {
        if (listed[minterm]) minterms.push_back(minterm);
    }
    return TabulateImplicants(minterms);
}

minterm_set members_of(Implicant cube) {
    minterm_set members;
    for (unsigned minterm = 0; minterm < kMinterms; ++minterm) {
        members[minterm] = cube.Covers(minterm);
    }
    return members;
}

// The largest cubes come first, and among them those with the most open members: don't-cares, and
// ones that are not yet covered. More than half of a cube must be open for it to be taken.
std::vector<Implicant> choose_cover(minterm_set ones, minterm_set x) {
    const ImplicantTable cubes = cubes_within(ones | x);
    std::vector<Implicant> cover;
    minterm_set uncovered = ones;
    for (int level = static_cast<int>(cubes.size()) - 1; level >= 0; --level) {
        const std::size_t size = 1U << level;
        for (std::size_t open = size; open > size / 2; --open) {
            for (const ImplicantEntry& cube : cubes[level]) {
                const minterm_set members = members_of(cube.implicant);
                if ((members & (uncovered | x)).count() != open) continue;
                if ((members & uncovered).none()) continue;
                cover.push_back(cube.implicant);
                uncovered &= ~members;
            }
        }
    }
    return cover;
}

}  // namespace

variables variables_needed(minterm_set minterms) {
    return (minterms >> minterm_count(variables::kThree)).any() ? variables::kFour
                                                                : variables::kThree;
}

std::string qm_method(minterm_set ones, minterm_set x, variables names) {
    if (ones.none()) return "0 ";
    std::string sum;
    for (const Implicant cube : choose_cover(ones, x & ~ones)) {
        if (!sum.empty()) sum += " + ";
        sum += ProductTerm(cube, names_of(names));
    }
    return sum;
}

}  // namespace ohmwork::tavrin
