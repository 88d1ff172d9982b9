// The value of every signal for every combination of the generated inputs. A circuit whose inputs
// are all constants is the case of a single row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/result.h"
#include "quorvel/circuit.h"

namespace ohmwork::quorvel {

inline constexpr int kMostGeneratedInputs = 15;

// The value of a signal: one bit for each row, so that a gate works on 64 rows at a time.
using PinCell = std::vector<std::uint64_t>;
inline constexpr unsigned kRowsInWord = 64;

struct Simulation {
    unsigned rows = 1;
    std::vector<PinCell> cells;  // by signal; empty for one that has no value

    // 0 or 1, or 2 for "not valid".
    int Value(Signal signal, unsigned row) const {
        if (signal == kNotValid) return kNotValid;
        return static_cast<int>(cells[signal][row / kRowsInWord] >> row % kRowsInWord & 1);
    }
};

// The rows count up in binary, with the first generated input as the highest bit. Gates are
// computed in the order of the deferred list, and then those of the OUTPUT variables. The failure
// is the output pin of the first with an input that is open, not yet computed, or fed back.
Result<Simulation, PinReference> Simulate(const Circuit& circuit);

}  // namespace ohmwork::quorvel
