/*
 * Holds the table of known chips and answers questions about their pins. A type number leads to
 * its family, the family to a pin-out, and the pin-out to the gates with their output and input
 * pins. The type must be checked with IsUnknownChip first, as the other lookups take it for
 * granted that the family exists.
 */
#include "quorvel/chip_types.h"

#include <algorithm>

namespace ohmwork::quorvel {
namespace {

// Each gate is its output pin followed by its inputs, so {3, {1, 2}} drives pin 3 from pins 1 and
// 2. These pin-outs must stay above the family table, which copies them while it is being
// initialized.
const Pinout kQuad{14, {{3, {1, 2}}, {6, {4, 5}}, {8, {9, 10}}, {11, {12, 13}}}};
const Pinout kQuadOutputsFirst{14, {{1, {2, 3}}, {4, {5, 6}}, {10, {8, 9}}, {13, {11, 12}}}};
const Pinout kHex{14, {{2, {1}}, {4, {3}}, {6, {5}}, {8, {9}}, {10, {11}}, {12, {13}}}};
const Pinout kTriple{14, {{6, {3, 4, 5}}, {8, {9, 10, 11}}, {12, {1, 2, 13}}}};
const Pinout kDual{14, {{6, {1, 2, 4, 5}}, {8, {9, 10, 12, 13}}}};
const Pinout kEightInputs{14, {{8, {1, 2, 3, 4, 5, 6, 11, 12}}}};
const Pinout kThirteenInputs{16, {{9, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15}}}};

// An inverter is a NAND gate with one input.
const std::vector<ChipFamily> kChipFamilies{
    {"Quad NAND", Logic::kNand, kQuad, {0, 3, 26, 37, 38, 132}},
    {"Quad NAND", Logic::kNand, kQuadOutputsFirst, {1}},
    {"Quad NOR", Logic::kNor, kQuadOutputsFirst, {2, 28, 33}},
    {"Quad AND", Logic::kAnd, kQuad, {8, 9}},
    {"Quad OR", Logic::kOr, kQuad, {32}},
    {"Quad XOR", Logic::kXor, kQuad, {86, 136}},
    {"HEX INVERTER", Logic::kNand, kHex, {4, 5, 14}},
    {"three input NAND", Logic::kNand, kTriple, {10, 12}},
    {"three input AND", Logic::kAnd, kTriple, {11, 15}},
    {"three input NOR", Logic::kNor, kTriple, {27}},
    {"four input NAND", Logic::kNand, kDual, {13, 20, 22, 40}},
    {"four input AND", Logic::kAnd, kDual, {21}},
    {"eight input NAND", Logic::kNand, kEightInputs, {30}},
    {"thirteen input NAND", Logic::kNand, kThirteenInputs, {133}},
};

bool Contains(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

auto FindFamily(int type) {
    // The first match wins, so a type number may stand in one family only.
    return std::ranges::find_if(
        kChipFamilies, [type](const ChipFamily& family) { return Contains(family.types, type); });
}

}  // namespace

bool IsUnknownChip(int type) { return FindFamily(type) == kChipFamilies.end(); }

// The reference points into the constant table and stays good for the whole run.
const ChipFamily& FamilyOf(int type) { return *FindFamily(type); }

PinRole RoleOf(PinReference pin) {
    const Pinout& pinout = FamilyOf(pin.type).pinout;
    if (pin.pin < 1 || pin.pin > pinout.pins) return PinRole::kMissing;
    // Half the pin count and the full count are the power pins: 7 and 14, or 8 and 16. No gate in
    // the table lists them.
    if (pin.pin == pinout.pins / 2 || pin.pin == pinout.pins) return PinRole::kPower;
    for (const GatePins& gate : pinout.gates) {
        if (gate.output == pin.pin) return PinRole::kOutput;
        if (Contains(gate.inputs, pin.pin)) return PinRole::kInput;
    }
    return PinRole::kNotUsed;
}

const std::vector<int>& InputPinsOf(PinReference output) {
    const std::vector<GatePins>& gates = FamilyOf(output.type).pinout.gates;
    // The pin must be the output of a gate, or the search ends without a match and there is
    // nothing to dereference. For type 2 and pin 4 the result is pins 5 and 6.
    return std::ranges::find(gates, output.pin, &GatePins::output)->inputs;
}

}  // namespace ohmwork::quorvel
