/*
 * Equations are checked by turning their text back into sets of cells, one bit for each minterm,
 * and comparing these with sets worked out from the marks of the map by brute force.
 * CheckEquations does this for the two canonical forms and the minimised sum, and also holds each
 * printed line to a width. It runs over every map of three variables and over random ones of four
 * and five. Two tables then fix what sets cannot show: the order of the terms and where the lines
 * break.
 */
#include "ordane/equation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <utility>

#include "platform/screen/small_font.h"
#include "platform/text.h"

namespace ohmwork::ordane {
namespace {

using Strings = std::vector<std::string>;
using CellSet = std::uint32_t;  // bit m stands for minterm m

// One mark for each minterm, in the order of their numbers.
MapCells MapOf(int variables, std::string_view marks) {
    MapCells map(variables);
    for (const Place place : AllPlaces(map)) {
        const int number = map.CellNumber(place);
        // The marks may be fewer than the cells: "01001" on four variables sets minterms 0 to 4,
        // and the others keep what MapCells gave them.
        if (number < Length(marks)) map[place] = static_cast<Mark>(marks[number]);
    }
    return map;
}

// Five variables are the limit, since their 32 minterms fill the 32 bits of a CellSet; with six,
// the shift by m would run past its width.
CellSet CellsWhere(int variables, const auto& holds) {
    CellSet cells = 0;
    for (int m = 0; m < 1 << variables; ++m) cells |= holds(m) ? 1U << m : 0;
    return cells;
}

// The cells in which all the literals of a term are true, or with `inverted` all false.
CellSet CellsOfTerm(int variables, std::string_view term, bool inverted = false) {
    // A is the highest bit of the minterm number. With three variables "^AB" wants bit 2 clear and
    // bit 1 set, which leaves cells 2 and 3. Signs other than letters are skipped, so a term
    // without letters, such as "1", covers the whole map.
    return CellsWhere(variables, [&](int m) {
        for (int i = 0; i < Length(term); ++i) {
            if (!IsLetter(term[i])) continue;
            const bool value = (m >> (variables - 1 - (term[i] - 'A')) & 1) != 0;
            const bool complemented = i > 0 && term[i - 1] == '^';
            // A literal is true when the value differs from its complement mark. For the factor
            // "(^A+B" with `inverted`, both literals must be false, so A is 1 and B is 0: cells 4
            // and 5 of three variables.
            if ((value != complemented) == inverted) return false;
        }
        return true;
    });
}

// The cells that each product makes 1, or that each factor of a product of sums makes 0.
std::vector<CellSet> TermsOf(int variables, const Result<Equation>& equation) {
    // A refused equation counts as no terms. Its union is then 0, which is just what a map without
    // ones, or for the product without zeros, has to give.
    if (!equation) return {};
    const bool product = equation->prefix == "POS = ";
    std::stringstream text;
    // The lines are joined before they are split, because a sum may break after a plus sign and
    // its next term starts on the following line.
    for (const std::string& line : equation->lines) text << line;
    std::vector<CellSet> terms;
    for (std::string term; std::getline(text, term, product ? ')' : '+');) {
        terms.push_back(CellsOfTerm(variables, term, product));
    }
    return terms;
}

CellSet Union(const std::vector<CellSet>& terms) {
    CellSet cells = 0;
    for (const CellSet term : terms) cells |= term;
    return cells;
}

// Every product of literals, of which there are 3^n.
std::vector<CellSet> AllProducts(int variables) {
    std::vector<CellSet> products{CellsOfTerm(variables, "")};
    for (char letter = 'A'; letter < 'A' + variables; ++letter) {
        const CellSet where_true = CellsOfTerm(variables, {&letter, 1});
        // The old list is moved out and walked while the new one grows, so the insertions cannot
        // upset the loop. Each letter triples the list: 1, 3, 9, 27 products for three variables.
        for (const CellSet product : std::exchange(products, {})) {
            products.insert(products.end(), {product, product & where_true, product & ~where_true});
        }
    }
    return products;
}

// By the definition: a product within the function that lies in no other such product.
std::vector<CellSet> PrimesOf(int variables, CellSet ones) {
    std::vector<CellSet> implicants = AllProducts(variables);
    std::erase_if(implicants, [&](CellSet cells) { return (cells & ~ones) != 0; });
    // The primes are thinned out in a copy, because each candidate has to be compared with the
    // full list of implicants.
    std::vector<CellSet> primes = implicants;
    std::erase_if(primes, [&](CellSet cells) {
        return std::ranges::any_of(
            implicants, [&](CellSet other) { return other != cells && (cells & ~other) == 0; });
    });
    return primes;
}

void CheckEquations(int variables, const std::string& marks) {
    SCOPED_TRACE(marks);
    const MapCells map = MapOf(variables, marks);
    const CellSet ones = CellsWhere(variables, [&](int m) { return marks[m] == '1'; });
    // An X is in neither set, so no equation may touch it: the sums must not make it 1, nor the
    // product make it 0.
    const CellSet zeros =
        CellsWhere(variables, [&](int m) { return marks[m] == '0' || marks[m] == '_'; });
    const std::array equations{CanonicalSop(map), CanonicalPos(map), MinimizeSop(map)};
    EXPECT_EQ(Union(TermsOf(variables, equations[0])), ones);
    EXPECT_EQ(Union(TermsOf(variables, equations[1])), zeros);
    EXPECT_EQ(Union(TermsOf(variables, equations[2])), ones);
    // The minimised sum has to list all the prime implicants, not a smallest choice of them that
    // covers the ones.
    EXPECT_THAT(TermsOf(variables, equations[2]),
                testing::UnorderedElementsAreArray(PrimesOf(variables, ones)));

    constexpr int kRoomInBox = 319 - 41;
    for (const auto& equation : equations) {
        for (const std::string& line : equation ? equation->lines : Strings{}) {
            EXPECT_LT(kSmallFontSize4.Width(TrimmedRight(line)), kRoomInBox) << line;
        }
    }
}

TEST(Equations, OfEveryThreeVariableMapAreRightAndFitTheBox) {
    // The 6561 codes are 3^8, one for each way to mark eight cells. The lowest digit in base 3
    // goes to minterm 0, so code 5 gives "X1000000".
    for (int code = 0; code < 6561 && !HasFailure(); ++code) {
        std::string marks;
        for (int rest = code; marks.size() < 8; rest /= 3) marks += "01X"[rest % 3];
        CheckEquations(3, marks);
    }
}

TEST(Equations, OfRandomLargerMapsAreRightAndFitTheBox) {
    std::mt19937 random(1);
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        const int variables = 4 + round % 2;
        // Both ends can occur: 0 gives a map without ones, and 10 a map of nothing but ones.
        const unsigned tenths_of_ones = random() % 11;
        std::string marks(1 << variables, '1');
        for (char& mark : marks) {
            if (random() % 10 >= tenths_of_ones) mark = "0_X"[random() % 3];
        }
        CheckEquations(variables, marks);
    }
    CheckEquations(5, "11100111100111100111100111100111");  // 32 prime implicants
}

TEST(Equations, KeepTheirTermsInOrder) {
    struct Case {
        Result<Equation> (*make)(const MapCells&);
        int variables;
        std::string marks;
        Strings lines;
    };
    // Canonical terms follow the map row by row, with the columns in the order 00, 01, 11, 10. In
    // "0_1X1100" the zeros are 0, 1, 6 and 7, and they come out as 0, 6, 1, 7. The minimised order
    // depends on the number of variables too: minterms 1 and 4 stay in that order with four
    // variables but change places with five.
    for (const auto& [make, variables, marks, lines] : {
             Case{CanonicalSop,
                  3,
                  "11111111",
                  {"^A^B^C + ^AB^C + AB^C + A^B^C + ", "^A^BC + ^ABC + ABC + A^BC"}},
             Case{CanonicalPos, 3, "0_1X1100", {"(A+B+C)(^A+^B+C)(A+B+^C)(^A+^B+^C)"}},
             Case{MinimizeSop, 3, "001111", {"^AB + A^B"}},
             Case{MinimizeSop, 3, "11010001", {"^A^B + ^AC + BC"}},
             Case{MinimizeSop, 3, "01101111", {"^BC + B^C + A"}},
             Case{MinimizeSop, 4, "01001", {"^A^B^CD + ^AB^C^D"}},
             Case{MinimizeSop, 5, "01001", {"^A^BC^D^E + ^A^B^C^DE"}},
             Case{MinimizeSop, 4, Repeated('1', 16), {"1"}},
             Case{MinimizeSop, 4, "0110100110", {"^A^B^CD + ^A^BC^D + ^AB^C^D + ^ABCD + A^B^C^D"}},
             Case{MinimizeSop,
                  4,
                  "1001011001100",
                  {"^A^B^C^D + ^A^BCD + ^AB^CD + ^ABC^D + A^B^CD + ", "A^BC^D"}},
         }) {
        EXPECT_EQ(make(MapOf(variables, marks))->lines, lines);
    }
}

TEST(Equations, HaveSoManyTermsInEachLine) {
    struct Case {
        Result<Equation> (*make)(const MapCells&);
        int variables;
        std::string marks;
        std::vector<int> terms;
    };
    // A closing line can hold one term more than a line that goes on: with four variables five
    // ones fit in one line, but six are split into four and two.
    for (const auto& [make, variables, marks, terms] : {
             Case{CanonicalSop, 4, Repeated('1', 5), {5}},
             Case{CanonicalSop, 4, Repeated('1', 6), {4, 2}},
             Case{CanonicalSop, 4, Repeated('1', 13), {4, 4, 5}},
             Case{CanonicalSop, 5, Repeated('1', 4), {3, 1}},
             Case{CanonicalSop, 5, Repeated('1', 32), {3, 4, 4, 4, 4, 4, 4, 5}},
             Case{CanonicalPos, 4, Repeated('1', 7), {4, 4, 1}},
             Case{CanonicalPos, 5, "", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}},
         }) {
        const auto equation = make(MapOf(variables, marks));
        std::vector<int> counted;
        for (const std::string& line : equation->lines) {
            // A canonical term names each variable once, so the letters A in a line count its
            // terms. This would not hold for minimised sums.
            counted.push_back(static_cast<int>(std::ranges::count(line, 'A')));
        }
        EXPECT_EQ(counted, terms);
    }
}

}  // namespace
}  // namespace ohmwork::ordane
