/*
 * Finds the voltage of each node in each phase by solving a fresh linear system at every step. The
 * text is parsed once into elements; the phase then decides which branches exist, and the matrix
 * is made of charge conservation at the nodes plus one voltage condition for each branch. The
 * voltages found are handed to the next step, because the charge left on the capacitors is the
 * only state. All capacitors start empty, so the steps must run in order from the first.
 */
#include "charge_simulation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace ohmwork::varnel {
namespace {

struct Element {
    char kind;
    std::vector<double> fields;

    int Node(int terminal) const { return static_cast<int>(fields[terminal]); }
    bool Lists(int phase, int first_field) const {
        return std::count(fields.begin() + first_field, fields.end(), phase) > 0;
    }
};

// Holds v(plus) - v(minus) at `volts` by moving charge from one node to another.
struct Branch {
    int plus, minus;
    double volts;
    int from, to;
};

std::vector<Branch> BranchesIn(const std::vector<Element>& elements, int phase, double input) {
    std::vector<Branch> branches;
    const auto tie = [&](int a, int b) { branches.push_back({a, b, 0, a, b}); };
    for (const Element& e : elements) {
        if (e.kind == 'S' && e.Lists(phase, 2)) tie(e.Node(0), e.Node(1));
        // Terminal 2 goes to terminal 0 in the listed phases and to terminal 1 in all others, so
        // it is never left open.
        if (e.kind == 'P') tie(e.Node(2), e.Node(e.Lists(phase, 3) ? 0 : 1));
        // The two inputs are held equal, but the charge that does this flows from ground into the
        // output, so the inputs themselves carry none.
        if (e.kind == 'O') branches.push_back({e.Node(1), e.Node(0), 0, 0, e.Node(2)});
        if (e.kind == 'V') branches.push_back({e.Node(0), 0, input, 0, e.Node(0)});
    }
    return branches;
}

// The last column is the right-hand side. Row and column 0 belong to ground and take no part.
std::optional<Waveform> Solve(std::vector<std::vector<double>> a) {
    const std::size_t size = a.size();
    for (std::size_t c = 1; c < size; ++c) {
        std::swap(a[c], *std::max_element(a.begin() + c, a.end(), [c](auto& x, auto& y) {
                      return std::abs(x[c]) < std::abs(y[c]);
                  }));
        // The limit is absolute, so it suits capacitances near 1. Two closed switches in parallel,
        // or a node that nothing touches, end here for want of a pivot.
        if (std::abs(a[c][c]) < 0.1) return std::nullopt;
        for (std::size_t r = 1; r < size; ++r) {
            const double factor = r == c ? 0 : a[r][c] / a[c][c];
            for (std::size_t q = c; q <= size; ++q) a[r][q] -= factor * a[c][q];
        }
    }
    Waveform x(size);
    for (std::size_t r = 1; r < size; ++r) x[r] = a[r][size] / a[r][r];
    return x;
}

std::optional<Waveform> NextVoltages(const std::vector<Element>& elements, int nodes,
                                     const std::vector<Branch>& branches, const Waveform& before) {
    const std::size_t size = 1 + nodes + branches.size();
    std::vector a(size, std::vector<double>(size + 1));
    for (const Element& e : elements) {
        for (int plate = 0; plate < 2 && e.kind == 'C'; ++plate) {
            const int here = e.Node(plate);
            const int there = e.Node(1 - plate);
            a[here][here] += e.fields[2];
            a[here][there] -= e.fields[2];
            // The charge that the plate held before this phase. A capacitor with both ends on one
            // node cancels out of all three sums.
            a[here][size] += e.fields[2] * (before[here] - before[there]);
        }
    }
    int k = nodes;
    for (const Branch& branch : branches) {
        ++k;
        a[k][branch.plus] += 1;
        a[k][branch.minus] -= 1;
        a[k][size] = branch.volts;
        // Unknown k is the charge that leaves `from`, hence plus there and minus at `to`.
        a[branch.from][k] += 1;
        a[branch.to][k] -= 1;
    }
    return Solve(a);
}

}  // namespace

std::optional<std::vector<Waveform>> SimulateCharges(const std::string& net_list, int phases,
                                                     const Waveform& input) {
    std::istringstream text(net_list);
    int nodes = 0;
    text >> nodes;
    std::vector<Element> elements;
    for (std::string name, rest; text >> name && std::getline(text, rest);) {
        std::istringstream fields(rest);
        elements.push_back({name.front(), {std::istream_iterator<double>(fields), {}}});
    }

    std::vector<Waveform> voltages(nodes + 1);
    std::optional<Waveform> now = Waveform(nodes + 1);
    for (int step = 0; step < std::ssize(input); ++step) {
        // With 3 phases, steps 0 to 3 are phases 1, 2, 3 and 1.
        now = NextVoltages(elements, nodes, BranchesIn(elements, step % phases + 1, input[step]),
                           *now);
        if (!now) return std::nullopt;
        for (int node = 0; node <= nodes; ++node) voltages[node].push_back((*now)[node]);
    }
    return voltages;
}

}  // namespace ohmwork::varnel
