// The logic around the flip-flops. Row k of a minimized table has the state code k, whose bits Y0,
// Y1 and Y2 are held by flip-flops 1, 2 and 3.
#pragma once

#include <string>
#include <vector>

#include "tavrin/quine_mccluskey.h"
#include "tavrin/state_table.h"

namespace ohmwork::tavrin {

inline constexpr int kFlipFlops = 3;
inline constexpr int kStateCodes = 1 << kFlipFlops;

enum class equation_kind { kNone, kD, kT, kJk, kSr, kQmTool };

// One input, such as J, with its equation for flip-flop 1, 2 and so on.
struct input_equations {
    char name;
    std::vector<std::string> texts;

    bool operator==(const input_equations&) const = default;
};

struct equation_set {
    equation_kind ff = equation_kind::kNone;
    std::vector<input_equations> inputs;
};

inline bool fits_flip_flops(const state_table& table) { return std::ssize(table) <= kStateCodes; }

// These two take a resolved table that fits the flip-flops. Unused codes are not don't-cares.
equation_set excitation_equations(const state_table& table, equation_kind ff);
std::string output_equation(const state_table& table);

// Any function, in as few variables as its minterms allow.
equation_set qm_tool_equation(minterm_set ones, minterm_set x);

}  // namespace ohmwork::tavrin
