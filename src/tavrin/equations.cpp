/*
 * Turns a state table into logic equations by listing what each state does for X = 0 and X = 1,
 * marking the minterms that need a 1 or a don't-care, and having qm_method minimize them. The
 * excitation table supplies the level each flip-flop input needs for a given change of its state
 * bit. The QM tool skips the table and passes the user's minterms straight on.
 */
#include "tavrin/equations.h"

#include <array>
#include <string_view>

namespace ohmwork::tavrin {
namespace {

// The order matters: each value is the index into the four characters of excitation::levels.
enum class TransitionType { kStays0, kRises, kFalls, kStays1 };

struct excitation {
    equation_kind ff;
    char input;
    std::string_view levels;  // that bring about each TransitionType; x is a don't-care
};

constexpr std::array kExcitationTable{
    excitation{equation_kind::kD, 'D', "0101"},  excitation{equation_kind::kT, 'T', "0110"},
    excitation{equation_kind::kJk, 'J', "01xx"}, excitation{equation_kind::kJk, 'K', "xx10"},
    excitation{equation_kind::kSr, 'S', "010x"}, excitation{equation_kind::kSr, 'R', "x010"},
};

// What the circuit does in one state for one value of X.
struct transition_node {
    int minterm;
    int present_code;
    int next_code;
    bool output;
};

variables variables_of(const state_table& table) {
    return table.size() <= 4 ? variables::kThree : variables::kFour;
}

std::vector<transition_node> transitions(const state_table& table) {
    // X is the highest variable, above the state code. State 2 with X = 1 is minterm 6 in a table
    // of four states, and minterm 10 in one of five.
    const int x_bit = minterm_count(variables_of(table)) / 2;
    std::vector<transition_node> trans;
    for (int code = 0; code < std::ssize(table); ++code) {
        const state_node& row = table[code];
        // An output other than '1' counts as 0.
        trans.push_back({code, code, row.next0_num, row.out0 == '1'});
        trans.push_back({x_bit + code, code, row.next1_num, row.out1 == '1'});
    }
    return trans;
}

TransitionType transition_type(const transition_node& line, int bit) {
    const bool next = (line.next_code & bit) != 0;
    if ((line.present_code & bit) == 0) {
        return next ? TransitionType::kRises : TransitionType::kStays0;
    }
    return next ? TransitionType::kStays1 : TransitionType::kFalls;
}

// `bit` is a mask, not an index. For a change from code 1 to code 2, mask 1 falls, so J gets 'x'
// and K gets '1'; mask 2 rises, so J gets '1' and K gets 'x'.
std::string input_equation(const state_table& table, const excitation& input, int bit) {
    minterm_set ones;
    minterm_set x;
    for (const transition_node& line : transitions(table)) {
        const char level = input.levels[static_cast<int>(transition_type(line, bit))];
        ones.set(line.minterm, level == '1');
        x.set(line.minterm, level == 'x');
    }
    return qm_method(ones, x, variables_of(table));
}

}  // namespace

equation_set excitation_equations(const state_table& table, equation_kind ff) {
    equation_set equations{ff, {}};
    for (const excitation& input : kExcitationTable) {
        // JK and SR match two rows and so give two inputs, in table order. Kinds without a row
        // give an empty list.
        if (input.ff != ff) continue;
        std::vector<std::string> texts(kFlipFlops);
        for (int k = 0; k < kFlipFlops; ++k) texts[k] = input_equation(table, input, 1 << k);
        equations.inputs.push_back({input.input, texts});
    }
    return equations;
}

std::string output_equation(const state_table& table) {
    minterm_set ones;
    for (const transition_node& line : transitions(table)) ones.set(line.minterm, line.output);
    return qm_method(ones, {}, variables_of(table));
}

equation_set qm_tool_equation(minterm_set ones, minterm_set x) {
    // The don't-cares count too, since a high one needs as many variables as a high one among the
    // ones.
    const std::string q1 = qm_method(ones, x, variables_needed(ones | x));
    return {equation_kind::kQmTool, {input_equations{'Q', {q1}}}};
}

}  // namespace ohmwork::tavrin
