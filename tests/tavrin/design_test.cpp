/*
 * Checks the design of state machines in two ways: fixed cases pin down the exact text of
 * equations and the letters of states, and random trials check what they mean. For the trials
 * there is a separate reading of equations (evaluate), a separate search for equivalent states
 * (state_codes) and a separate clock step (next_code). A random table is minimized, turned into
 * equations and compared with the original state by state. The engines have fixed seeds, so a
 * failing trial comes back in the next run.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>

#include "platform/text.h"
#include "tavrin/equations.h"
#include "tavrin/minimisation.h"
#include "tavrin/state_table_file.h"

namespace ohmwork::tavrin {
namespace {

// A row such as AAB01 reads: state A, next state A for X = 0 and B for X = 1, outputs 0 and 1. The
// rows must parse, as the result is dereferenced at once.
state_table table_of(std::string_view rows) { return *parse_state_table_file(rows); }

minterm_set set_of(const std::vector<int>& minterms) {
    minterm_set set;
    for (const int minterm : minterms) set.set(minterm);
    return set;
}

// Reads an equation as a student would.
bool evaluate(std::string_view sum, bool x, int code) {
    if (sum == "0 " || sum == "1") return sum == "1";
    // The Word in the step skips the + between two products.
    for (TextScanner products(sum); !products.AtEnd(); products.Word()) {
        bool value = true;
        for (std::string_view rest = products.Word(); !rest.empty();) {
            const bool negated = rest.starts_with('^');
            rest.remove_prefix(negated ? 1 : 0);
            const bool is_x = rest.starts_with('X');
            // Bit k of code is Yk. For X^Y1 with x true and code 1, X is true and Y1 is 0, which
            // the ^ turns into true.
            value &= (is_x ? x : (code >> (rest.at(1) - '0') & 1) != 0) != negated;
            rest.remove_prefix(is_x ? 1 : 2);
        }
        if (value) return true;
    }
    return false;
}

TEST(QmMethod, TakesProductsGreedilyInScanOrder) {
    struct Case {
        std::vector<int> ones, x;
        std::string text;
    };
    for (const auto& [ones, x, text] : {
             // X is worth 4 when the minterms stay below 8, and 8 otherwise. A one already covered
             // does not widen a later product: for 0, 1, 3 the pair 0, 1 is taken and 3 stands
             // alone, although ^XY0 would cover 1 and 3. A don't care can serve twice, as 3 does
             // for 1 and 2, and a minterm in both lists counts as a one.
             Case{{0, 1, 2, 3}, {}, "^X"},
             Case{{1, 2, 4, 7}, {}, "^X^Y1Y0 + ^XY1^Y0 + X^Y1^Y0 + XY1Y0"},
             Case{{1, 3}, {5, 7}, "Y0"},
             Case{{1, 2}, {3}, "^XY0 + ^XY1"},
             Case{{0, 1, 3}, {}, "^X^Y1 + ^XY1Y0"},
             Case{{0, 1, 3}, {0, 1}, "^X^Y1 + ^XY1Y0"},
             Case{{}, {0, 1, 2, 3, 4, 5, 6, 7}, "0 "},
             Case{{3}, {0, 1, 2, 4, 5, 6, 7}, "1"},
             Case{{0, 1, 2, 3, 4, 5, 6, 7}, {8}, "^X"},
             Case{{0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14, 15}, "1"},
             Case{{0, 2, 8, 10}, {}, "^Y2^Y0"},
             Case{{4, 5, 6, 7, 12, 13}, {14, 15}, "Y2"},
             Case{{0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15}, {}, "^X + XY2"},
             Case{{3, 8}, {}, "X^Y2^Y1^Y0 + ^X^Y2Y1Y0"},
         }) {
        EXPECT_EQ(qm_tool_equation(set_of(ones), set_of(x)).inputs.at(0).texts.at(0), text);
    }
}

TEST(QmMethod, GivesTheFunctionThatWasAskedFor) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 5000; ++trial) {
        const minterm_set ones(random());
        const minterm_set x(trial % 2 == 0 ? 0 : random());
        const std::string sum = qm_method(ones, x, variables::kFour);
        for (int m = 0; m < kMinterms; ++m) {
            // A minterm that is a don't care alone may come out either way.
            if (x[m] && !ones[m]) continue;
            ASSERT_EQ(evaluate(sum, m >= 8, m % 8), ones[m]) << sum << " at " << m;
        }
    }
}

TEST(Minimisation, NamesClassesByOutputsAndThenAsTheySplit) {
    for (const auto& [original, minimized] : {
             // Outputs 00, 01, 10 and 11 give the letters a, b, c and d, and classes split off
             // later take letters not in use. In the second pair A becomes c, B e and C a, while D
             // has d for its 11.
             std::pair{"AAB00\nBAC00\nCAC01", "cca00\nacb00\nbcb01"},
             std::pair{"ABB00\nBCC00\nCDD00\nDDD11", "cee00\neaa00\nadd00\nddd11"},
             std::pair{"aAa10\nAaA10", "ccc10"},
             std::pair{"", ""},
         }) {
        EXPECT_EQ(state_table_file(*minimize_table(table_of(original))),
                  state_table_file(table_of(minimized)));
    }
}

// With only the outputs 10 and 11 the new classes begin at e, and 25 classes need one beyond z.
TEST(Minimisation, NamesEveryClassByALetter) {
    state_table counter;
    for (int i = 0; i < kMostStates; ++i) {
        const auto next = static_cast<char>('A' + (i + 1) % kMostStates);
        // The states form a ring in which the first alone has the outputs 11. They differ in their
        // distance from it, so none can be merged.
        counter.push_back({static_cast<char>('A' + i), next, next, '1', i == 0 ? '1' : '0'});
    }
    const state_table minimized = *minimize_table(counter);
    std::string letters;
    for (const state_node& row : minimized) letters += row.present;
    std::ranges::sort(letters);
    EXPECT_EQ(letters, "acdefghijklmnopqrstuvwxyz");
}

// Copies of the states of a smaller machine, so that many of them are equivalent.
state_table random_table(std::mt19937& random) {
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    const int size = 1 + below(kMostStates);
    const int core = 1 + below(size);
    const auto copy_of = [&](int state) {
        // Picks one of the rows that stand for the same core state. With size 10, core 4 and state
        // 1 there are (10 - 1 - 1) / 4 + 1 = 3 of them: 1, 5 and 9.
        return state % core + core * below((size - 1 - state % core) / core + 1);
    };
    const auto letter = [](int state) { return static_cast<char>('a' + state); };
    const auto output = [&] { return below(3) == 0 ? '1' : '0'; };
    state_table table;
    for (int i = 0; i < size; ++i) {
        const state_node model =
            i < core ? state_node{0, 0, 0, output(), output(), below(core), below(core)}
                     : table[i % core];
        const int next0 = copy_of(model.next0_num);
        const int next1 = copy_of(model.next1_num);
        table.push_back(
            {letter(i), letter(next0), letter(next1), model.out0, model.out1, next0, next1});
    }
    return table;
}

// For each state the number of its class, in order of first occurrence, by an implication table.
std::vector<int> state_codes(const state_table& table) {
    const int size = static_cast<int>(table.size());
    std::vector differ(size, std::vector<bool>(size));
    // Different outputs mark a pair in the first round, and marked next states spread the mark in
    // later ones. As many rounds as states are enough for the longest chain.
    for (int round = 0; round < size; ++round) {
        for (int i = 0; i < size; ++i) {
            for (int k = 0; k < size; ++k) {
                const state_node &p = table[i], &q = table[k];
                differ[i][k] = p.out0 != q.out0 || p.out1 != q.out1 ||
                               differ[p.next0_num][q.next0_num] || differ[p.next1_num][q.next1_num];
            }
        }
    }
    std::map<std::vector<bool>, int> classes;
    std::vector<int> codes;
    for (const auto& row : differ) {
        // Equivalent states have the same row of marks; a row seen before gives its old number, a
        // new one the next, from 0.
        codes.push_back(classes.emplace(row, classes.size()).first->second);
    }
    return codes;
}

// One clock pulse, by the characteristic equation of each type of flip-flop.
int next_code(const equation_set& equations, bool x, int code) {
    int next = 0;
    for (int k = 0; k < kFlipFlops; ++k) {
        const bool q = (code >> k & 1) != 0;
        // The inputs are read from the old code, because the flip-flops change together. Here a is
        // D, T, J or S, and b is K or R; for D and T b plays no part.
        const bool a = evaluate(equations.inputs.front().texts.at(k), x, code);
        const bool b = evaluate(equations.inputs.back().texts.at(k), x, code);
        const std::map<equation_kind, bool> next_q{{equation_kind::kD, a},
                                                   {equation_kind::kT, a != q},
                                                   {equation_kind::kJk, (a && !q) || (!b && q)},
                                                   {equation_kind::kSr, a || (!b && q)}};
        EXPECT_FALSE(equations.ff == equation_kind::kSr && a && b) << "S and R are both 1";
        next |= static_cast<int>(next_q.at(equations.ff)) << k;
    }
    return next;
}

void expect_same_behaviour(const state_table& table, const std::vector<int>& codes,
                           const equation_set& equations, const std::string& z) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Holds only if the equations number the minimized states by first occurrence, as
        // state_codes does.
        EXPECT_EQ(next_code(equations, false, codes[i]), codes[table[i].next0_num]);
        EXPECT_EQ(next_code(equations, true, codes[i]), codes[table[i].next1_num]);
        EXPECT_EQ(evaluate(z, false, codes[i]), table[i].out0 == '1');
        EXPECT_EQ(evaluate(z, true, codes[i]), table[i].out1 == '1');
    }
}

TEST(Design, HasTheFewestStatesAndBehavesAsTheTableEntered) {
    std::mt19937 random(2);
    for (int trial = 0; trial < 400 && !HasFailure(); ++trial) {
        const state_table table = random_table(random);
        SCOPED_TRACE(state_table_file(table));
        const std::vector<int> codes = state_codes(table);
        const state_table minimized = *minimize_table(table);
        ASSERT_EQ(std::ssize(minimized), std::ranges::max(codes) + 1);
        // For a table with too many states to code, their number is the only thing checked.
        if (!fits_flip_flops(minimized)) continue;
        for (const auto ff :
             {equation_kind::kD, equation_kind::kT, equation_kind::kJk, equation_kind::kSr}) {
            expect_same_behaviour(table, codes, excitation_equations(minimized, ff),
                                  output_equation(minimized));
        }
    }
}

TEST(Design, UsesTheFlipFlopsDontCaresButNotUnusedCodes) {
    // State a has code 0 and b code 1, and X alone decides which comes next. Codes 2 and 3 belong
    // to no state but are not don't cares, so ^Y1 stays in the products.
    const state_table table = *resolve_letters(table_of("aab00\nbab01"));
    const auto first = [&table](equation_kind ff, int input) {
        return excitation_equations(table, ff).inputs.at(input).texts.at(0);
    };
    EXPECT_EQ(first(equation_kind::kD, 0), "X^Y1");
    EXPECT_EQ(first(equation_kind::kT, 0), "^X^Y1Y0 + X^Y1^Y0");
    // While Y0 is 1 and X is 1, J and S may be either, so Y0 drops out of X^Y1. K and R are as
    // free while both are 0.
    for (const auto ff : {equation_kind::kJk, equation_kind::kSr}) {
        EXPECT_EQ(first(ff, 0), "X^Y1");
        EXPECT_EQ(first(ff, 1), "^X^Y1");
    }
}

}  // namespace
}  // namespace ohmwork::tavrin
