// The tabular method of Quine and McCluskey, for switching functions of a few variables.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohmwork {

// A product of literals. Both fields have a bit for each variable, as a minterm's number has.
struct Implicant {
    unsigned values = 0;  // 0 for an eliminated variable
    unsigned eliminated = 0;

    constexpr bool Covers(unsigned minterm) const { return (minterm & ~eliminated) == values; }

    friend constexpr bool operator==(Implicant, Implicant) = default;
};

struct ImplicantEntry {
    Implicant implicant;
    bool prime = true;  // it lies in no implicant of the next level
};

// Level k holds the implicants that cover 2^k minterms. No level is empty.
using ImplicantLevel = std::vector<ImplicantEntry>;
using ImplicantTable = std::vector<ImplicantLevel>;

// Each level is in the order in which the pairs of the level below give its entries.
ImplicantTable TabulateImplicants(std::span<const unsigned> minterms);

// From the highest bit of a minterm down.
using VariableNames = std::span<const std::string_view>;

// "^" before a name complements it.
std::string Literals(Implicant implicant, VariableNames names, std::string_view between);

// Such as "A^C"; "1" when no literal is left.
std::string ProductTerm(Implicant implicant, VariableNames names);

}  // namespace ohmwork
