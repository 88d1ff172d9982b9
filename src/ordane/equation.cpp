#include "ordane/equation.h"

#include "ordane/minimiser.h"
#include "platform/text.h"

namespace ohmwork::ordane {
namespace {

constexpr const char* kSumPrefix = "SOP = ";
constexpr const char* kProductPrefix = "POS = ";
constexpr const char* kNoOnes = "ERROR - No ones in Karnaugh map";
constexpr const char* kNoZeros = "ERROR - No zeros in Karnaugh map";

constexpr std::array<std::string_view, kMostVariables> kVariableNames{"A", "B", "C", "D", "E"};

constexpr int kMintermsInLine = 4;
constexpr int kFullLine = 40;  // characters, after which a minimised sum begins a new line

using TermList = std::vector<std::string>;

int MostLinesOfSum(const MapCells& map) { return map.Planes() == 1 ? 4 : 8; }

VariableNames NamesOf(const MapCells& map) {
    return VariableNames(kVariableNames).first(map.VariableCount());
}

// By De Morgan's law, the sum of the complements of the minterm's literals.
std::string Maxterm(const MapCells& map, unsigned cell_number) {
    return Concat('(', Literals({~cell_number}, NamesOf(map), "+"), ')');
}

// `begins_line` is asked for each term after the first, with its index and the lines so far.
std::vector<std::string> LayOut(const TermList& terms, std::string_view between,
                                const auto& begins_line) {
    std::vector<std::string> lines{terms.front()};
    for (int i = 1; i < std::ssize(terms); ++i) {
        lines.back() += between;
        if (begins_line(i, lines)) lines.emplace_back();
        lines.back() += terms[i];
    }
    return lines;
}

}  // namespace

Equation BlankEquation(const MapCells& map) {
    return {" ", std::vector<std::string>(MostLinesOfSum(map), " ")};
}

Result<Equation> CanonicalSop(const MapCells& map) {
    TermList terms;
    for (const Place place : AllPlaces(map)) {
        const unsigned number = map.CellNumber(place);
        if (map[place] == Mark::kOne) terms.push_back(ProductTerm({number}, NamesOf(map)));
    }
    if (terms.empty()) return Failure{kNoOnes};

    // With five variables the first line is a term short and the eighth takes all that is left;
    // with fewer, the last term never stands alone.
    const auto begins_line = [&](int i, const auto& lines) {
        if (map.Planes() == 1) return i % kMintermsInLine == 0 && i + 1 < std::ssize(terms);
        return (i + 1) % kMintermsInLine == 0 && std::ssize(lines) < MostLinesOfSum(map);
    };
    return Equation{kSumPrefix, LayOut(terms, " + ", begins_line)};
}

Result<Equation> CanonicalPos(const MapCells& map) {
    TermList terms;
    for (const Place place : AllPlaces(map)) {
        if (map[place] == Mark::kZero || map[place] == Mark::kBlank) {
            terms.push_back(Maxterm(map, map.CellNumber(place)));
        }
    }
    if (terms.empty()) return Failure{kNoZeros};

    const int terms_in_line = map.Planes() == 1 ? 4 : 3;
    const auto begins_line = [&](int i, const auto& /*lines*/) { return i % terms_in_line == 0; };
    return Equation{kProductPrefix, LayOut(terms, "", begins_line)};
}

Result<Equation> MinimizeSop(const MapCells& map) {
    TermList terms;
    for (const Implicant prime : PrimeImplicants(map)) {
        terms.push_back(ProductTerm(prime, NamesOf(map)));
    }
    if (terms.empty()) return Failure{kNoOnes};

    const auto begins_line = [&](int /*i*/, const auto& lines) {
        return Length(lines.back()) >= kFullLine && std::ssize(lines) < MostLinesOfSum(map);
    };
    return Equation{kSumPrefix, LayOut(terms, " + ", begins_line)};
}

}  // namespace ohmwork::ordane
