// The palette: what each element looks like, and where it lies on its step.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/screen/surface.h"
#include "zephran/picture_tools/picture_art.h"

namespace ohmwork::quillon {

struct Symbol {
    std::string_view art;
    bool mirrored = false;
    bool upside_down = false;
    bool blank = false;  // only the size of the art counts
};

// Both in the order of the directions. An offset leads from the start of the step to the symbol's
// lower-left corner.
using Symbols = std::array<Symbol, 4>;
using Offsets = std::array<Point, 4>;

struct Element {
    Symbols symbols;
    Offsets offsets;
    Colour lead_colour = picture::kInk;
};

// The side that has the gate or base.
enum class Facing { kLeft, kRight };

Surface SymbolPicture(const Symbol& symbol);

// The elements that one upper-case letter chooses.
std::optional<Element> PlainElement(int letter);

// Variants are lettered from 'A'. A transistor has none but those on offer; for the other two, any
// letter but 'A' means 'B'.
std::optional<Element> Mosfet(int variant, Facing facing);
std::optional<Element> Jfet(int variant, Facing facing);
std::optional<Element> Bjt(int variant, Facing facing);
Element Diode(int variant);
Element DependentSource(int variant);

// Blank symbols as large as the box's, on a blank lead.
Element Eraser();

}  // namespace ohmwork::quillon
