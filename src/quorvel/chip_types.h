// The 7400-series chips that can be simulated, and their pin-outs.
#pragma once

#include <string_view>
#include <vector>

namespace ohmwork::quorvel {

inline constexpr int kMostPins = 16;
inline constexpr int kMostChipsOfType = 20;

// "132.1.3" is pin 3 of the first 74LS132.
struct PinReference {
    int type = 0;
    int reference = 0;
    int pin = 0;
};

enum class Logic { kAnd, kNand, kOr, kNor, kXor };

struct GatePins {
    int output;
    std::vector<int> inputs;
};

struct Pinout {
    int pins;
    std::vector<GatePins> gates;
};

struct ChipFamily {
    std::string_view name;
    Logic logic;
    Pinout pinout;
    std::vector<int> types;
};

bool IsUnknownChip(int type);

// The rest is for known types only.
const ChipFamily& FamilyOf(int type);

enum class PinRole { kInput, kOutput, kPower, kNotUsed, kMissing };
PinRole RoleOf(PinReference pin);

const std::vector<int>& InputPinsOf(PinReference output);

}  // namespace ohmwork::quorvel
