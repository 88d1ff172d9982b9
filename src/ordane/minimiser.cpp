#include "ordane/minimiser.h"

#include <algorithm>

namespace ohmwork::ordane {
namespace {

// A map of one plane is read column by column; that settles the order of the terms.
std::vector<unsigned> Minterms(const MapCells& map) {
    std::vector<Place> places = AllPlaces(map);
    if (map.Planes() == 1) std::ranges::stable_sort(places, {}, &Place::column);
    std::vector<unsigned> minterms;
    for (const Place place : places) {
        if (map[place] == Mark::kOne) minterms.push_back(map.CellNumber(place));
    }
    return minterms;
}

}  // namespace

std::vector<Implicant> PrimeImplicants(const MapCells& map) {
    std::vector<Implicant> primes;
    for (const ImplicantLevel& level : TabulateImplicants(Minterms(map))) {
        for (const auto& [implicant, prime] : level) {
            if (prime) primes.push_back(implicant);
        }
    }
    return primes;
}

}  // namespace ohmwork::ordane
