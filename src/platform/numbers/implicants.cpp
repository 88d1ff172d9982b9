/*
 * Builds a table of implicants level by level from the minterms, and spells an implicant as a
 * product of names. Each pass tries all pairs of a level; entries that merge lose their prime
 * mark, and the rest keep it. The table ends when a pass merges nothing.
 */
#include "platform/numbers/implicants.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace ohmwork {
namespace {

// PA + P^A = P
std::optional<Implicant> Merge(Implicant a, Implicant b) {
    const unsigned difference = a.values ^ b.values;
    // Equal minterms differ in no bit, so a repeated one stays a separate entry.
    if (a.eliminated != b.eliminated || !std::has_single_bit(difference)) return std::nullopt;
    // 4 and 5 give values 4, eliminated 1: the AND clears the differing bit, as Covers needs.
    return Implicant{a.values & b.values, a.eliminated | difference};
}

// Gives the next level, and marks the entries that went into it.
ImplicantLevel MergePairs(ImplicantLevel& level) {
    ImplicantLevel next;
    for (auto first = level.begin(); first != level.end(); ++first) {
        for (auto second = first + 1; second != level.end(); ++second) {
            const auto merged = Merge(first->implicant, second->implicant);
            if (!merged) continue;
            first->prime = second->prime = false;
            // Pairs 0-1 with 2-3 and 0-2 with 1-3 both give values 0, eliminated 3, which is kept
            // once.
            if (std::ranges::find(next, *merged, &ImplicantEntry::implicant) == next.end()) {
                next.push_back({*merged});
            }
        }
    }
    return next;
}

}  // namespace

ImplicantTable TabulateImplicants(std::span<const unsigned> minterms) {
    ImplicantLevel level;
    for (const unsigned minterm : minterms) level.push_back({{minterm}});
    ImplicantTable table;
    while (!level.empty()) {
        // Stored before merging, so that the marks land in the table's own entries.
        table.push_back(std::move(level));
        level = MergePairs(table.back());
    }
    return table;
}

std::string Literals(Implicant implicant, VariableNames names, std::string_view between) {
    std::string text;
    // One place above the first name's bit: 8 for three names, halved before use.
    unsigned bit = 1U << names.size();
    for (const std::string_view name : names) {
        bit >>= 1;
        if ((implicant.eliminated & bit) != 0) continue;
        text += Concat(text.empty() ? "" : between, (implicant.values & bit) != 0 ? "" : "^", name);
    }
    return text;
}

std::string ProductTerm(Implicant implicant, VariableNames names) {
    const std::string literals = Literals(implicant, names, "");
    return literals.empty() ? "1" : literals;
}

}  // namespace ohmwork
