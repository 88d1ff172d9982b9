// What can be drawn: components (a letter), connections (= - \ +) and labels (a digit).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text.h"

namespace ohmwork::praxen {

inline constexpr int kIconSize = 16;

// The rows run along the element's edge from point 1 to point 2. The columns, from the highest
// bit down, run across it towards points 3 and 4.
using Icon = std::array<std::uint16_t, kIconSize>;

struct ElementType {
    char letter;
    int point_count;
    std::string_view prompt;
    std::string_view default_parameters;
    Icon icon;

    bool IsComponent() const { return IsLetter(letter); }
    bool IsLabel() const { return IsDigit(letter); }
    bool HasParameters() const { return !prompt.empty(); }
};

// In the order of a sorted drawing, the components first.
std::span<const ElementType> ElementTypeTable();

// The case counts: S and s are two types. Null when no type has this letter.
const ElementType* FindElementType(char letter);

}  // namespace ohmwork::praxen
