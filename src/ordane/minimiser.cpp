#include "ordane/minimiser.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace ohmwork::ordane {
namespace {

struct Entry {
    Implicant implicant;
    bool merged = false;
};

// The implicants that cover the same number of cells.
using Level = std::vector<Entry>;

// A map of one plane is read column by column; that settles the order of the terms.
Level Minterms(const MapCells& map) {
    std::vector<Place> places = AllPlaces(map);
    if (map.Planes() == 1) std::ranges::stable_sort(places, {}, &Place::column);
    Level level;
    for (const Place place : places) {
        const unsigned number = map.CellNumber(place);
        if (map[place] == Mark::kOne) level.push_back({{number}});
    }
    return level;
}

// PX + P^X = P
std::optional<Implicant> Merge(Implicant a, Implicant b) {
    const unsigned difference = a.values ^ b.values;
    if (a.eliminated != b.eliminated || !std::has_single_bit(difference)) return std::nullopt;
    return Implicant{a.values & b.values, a.eliminated | difference};
}

// Gives the next level, and marks the entries that went into it.
Level MergePairs(Level& level) {
    Level next;
    for (auto first = level.begin(); first != level.end(); ++first) {
        for (auto second = first + 1; second != level.end(); ++second) {
            const auto merged = Merge(first->implicant, second->implicant);
            if (!merged) continue;
            first->merged = second->merged = true;
            if (std::ranges::find(next, *merged, &Entry::implicant) == next.end()) {
                next.push_back({*merged});
            }
        }
    }
    return next;
}

}  // namespace

std::vector<Implicant> PrimeImplicants(const MapCells& map) {
    std::vector<Implicant> primes;
    for (Level level = Minterms(map); !level.empty();) {
        Level next = MergePairs(level);
        for (const auto& [implicant, merged] : level) {
            if (!merged) primes.push_back(implicant);
        }
        level = std::move(next);
    }
    return primes;
}

}  // namespace ohmwork::ordane
