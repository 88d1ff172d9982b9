/*
 * Holds the circuit elements as data: for each of four directions a symbol, which is a piece of
 * art with flags for turning it, and an offset for its place. Small constexpr builders fill the
 * symbols in the order of Direction, up, right, down, left, so that one or two pieces of art serve
 * all four. PlainElement finds an element by its letter, the functions with a variant choose one
 * by a menu answer, and SymbolPicture turns a symbol into pixels.
 */
#include "quillon/elements.h"

#include <algorithm>
#include <span>

#include "quillon/diode_pictures.h"
#include "quillon/passive_pictures.h"
#include "quillon/source_pictures.h"
#include "quillon/transistor_pictures.h"

namespace ohmwork::quillon {
namespace {

using picture::kPaper;

// Left lies a full step of 64 from right, 16 - 64 = -48, and up one of 28 from down, 19 - 28 = -9.
// So the picture covers the same part of a lead drawn from either end.
constexpr Offsets kResistorOffsets{{{-4, -9}, {16, 2}, {-4, 19}, {-48, 2}}};
constexpr Offsets kCapacitorOffsets{{{-11, -13}, {24, 4}, {-11, 15}, {-40, 4}}};
constexpr Offsets kInductorOffsets{{{-8, -6}, {12, 3}, {-8, 22}, {-52, 3}}};
constexpr Offsets kSourceOffsets{{{-11, -10}, {20, 5}, {-11, 18}, {-44, 5}}};
// Up shares its place with left, and down with right, just as they share their art in
// kOpAmpSymbols.
constexpr Offsets kOpAmpOffsets{{{-63, 19}, {0, 19}, {0, 19}, {-63, 19}}};
constexpr Offsets kBoxOffsets{{{-11, -6}, {12, 4}, {-11, 22}, {-52, 4}}};
constexpr Offsets kZenerOffsets{{{-11, -10}, {20, 5}, {-11, 25}, {-44, 5}}};
constexpr Offsets kDiodeOffsets{{{-7, -6}, {20, 5}, {-7, 22}, {-44, 5}}};
// Arrow and ground stand at the start of the step, not in its middle, so left and right are not 64
// apart here.
constexpr Offsets kArrowOffsets{{{-3, 0}, {0, 2}, {-3, 12}, {-24, 2}}};
constexpr Offsets kGroundOffsets{{{-7, 0}, {0, 5}, {-7, 15}, {-20, 5}}};

// A transistor belongs on an upright lead; on a level one it just stands at the start.
struct TransistorOffsets {
    Offsets facing_left;
    Offsets facing_right;
};
// The empty pairs, (0, 0), are for right and left. Up and down are again 28 apart: 22 - 28 = -6.
constexpr TransistorOffsets kMosfetOffsets{{{{-22, -6}, {}, {-22, 22}, {}}},
                                           {{{0, -6}, {}, {0, 22}, {}}}};
constexpr TransistorOffsets kJfetOffsets{{{{-22, -4}, {}, {-22, 24}, {}}},
                                         {{{0, -4}, {}, {0, 24}, {}}}};
constexpr TransistorOffsets kBjtOffsets{{{{-18, -6}, {}, {-18, 22}, {}}},
                                        {{{-4, -6}, {}, {-4, 22}, {}}}};

constexpr Symbol Mirrored(std::string_view art) { return {.art = art, .mirrored = true}; }
constexpr Symbol UpsideDown(std::string_view art) { return {.art = art, .upside_down = true}; }

constexpr Symbols OneWay(Symbol symbol) { return {symbol, symbol, symbol, symbol}; }

// Opposite directions share a picture, which is not turned when the element is drawn backwards.
constexpr Symbols TwoWay(std::string_view vertical, std::string_view horizontal) {
    return {{{vertical}, {horizontal}, {vertical}, {horizontal}}};
}

// Up is the down art with its rows in reverse order, and left is the right art mirrored.
constexpr Symbols FourWay(std::string_view down, std::string_view right) {
    return {{UpsideDown(down), {right}, {down}, Mirrored(right)}};
}

// An op-amp always lies on its side.
constexpr Symbols kOpAmpSymbols{{Mirrored(art::kOpAmpRight),
                                 {art::kOpAmpRight},
                                 {art::kOpAmpRight},
                                 Mirrored(art::kOpAmpRight)}};

struct LetteredElement {
    char letter;
    Element element;
};

// A letter that ObeyDrawingKey handles itself, such as M or D, would never be looked up here. The
// array size has to grow with the list.
constexpr std::array<LetteredElement, 11> kElementPictureSet{{
    {'R', {TwoWay(art::kVerticalResistor, art::kHorizontalResistor), kResistorOffsets}},
    {'C', {TwoWay(art::kVerticalCapacitor, art::kHorizontalCapacitor), kCapacitorOffsets}},
    {'L', {TwoWay(art::kVerticalInductor, art::kHorizontalInductor), kInductorOffsets}},
    {'V', {TwoWay(art::kVerticalVoltageSource, art::kHorizontalVoltageSource), kSourceOffsets}},
    {'I', {FourWay(art::kCurrentSourceDown, art::kCurrentSourceRight), kSourceOffsets}},
    {'X', {TwoWay(art::kVerticalBox, art::kHorizontalBox), kBoxOffsets}},
    {'E', {TwoWay(art::kVerticalJunction, art::kHorizontalJunction), kBoxOffsets}},
    {'Z', {FourWay(art::kZenerDown, art::kZenerRight), kZenerOffsets}},
    {'P', {kOpAmpSymbols, kOpAmpOffsets, kPaper}},
    {'G', {FourWay(art::kGroundDown, art::kGroundRight), kGroundOffsets, kPaper}},
    {'A', {FourWay(art::kArrowDown, art::kArrowRight), kArrowOffsets, kPaper}},
}};

// The order is that of the answers A to D in AskMosfet, because the answer becomes the index. The
// two arrays below follow their menus in the same way.
constexpr std::array kMosfetVariants{art::kEnhancementP, art::kDepletionP, art::kEnhancementN,
                                     art::kDepletionN};
constexpr std::array kJfetVariants{art::kJfetN, art::kJfetP};
constexpr std::array kBjtVariants{art::kPnp, art::kNpn};

std::optional<Element> Transistor(std::span<const std::string_view> variants,
                                  const TransistorOffsets& offsets, int variant, Facing facing) {
    // C gives 2, the third MOSFET, but no JFET, since there are only two of those.
    const int index = variant - 'A';
    if (index < 0 || index >= std::ssize(variants)) return std::nullopt;
    // The art faces left as it is, and needs mirroring only for the right.
    if (facing == Facing::kLeft) return Element{OneWay({variants[index]}), offsets.facing_left};
    return Element{OneWay(Mirrored(variants[index])), offsets.facing_right};
}

}  // namespace

Surface SymbolPicture(const Symbol& symbol) {
    const Pixels drawn = picture::PictureFromArt(symbol.art).pixels;
    Surface turned(drawn.Width(), drawn.Height());
    // A blank symbol keeps the size of its art, so it still covers the same area.
    if (symbol.blank) return turned;
    for (int y = 0; y < drawn.Height(); ++y) {
        // In art 10 rows high, row 0 goes to row 9 when it is upside down.
        const auto row = turned.pixels.Row(symbol.upside_down ? drawn.Height() - 1 - y : y);
        std::ranges::copy(drawn.Row(y), row.begin());
        // Reversed within the row already copied, so both turns can be combined.
        if (symbol.mirrored) std::ranges::reverse(row);
    }
    return turned;
}

std::optional<Element> PlainElement(int letter) {
    // The comparison is made as int: a key code beyond the range of char matches no letter,
    // whereas cutting it to a char could make it one.
    const auto* found = std::ranges::find(kElementPictureSet, letter, &LetteredElement::letter);
    if (found == kElementPictureSet.end()) return std::nullopt;
    return found->element;
}

std::optional<Element> Mosfet(int variant, Facing facing) {
    return Transistor(kMosfetVariants, kMosfetOffsets, variant, facing);
}

std::optional<Element> Jfet(int variant, Facing facing) {
    return Transistor(kJfetVariants, kJfetOffsets, variant, facing);
}

std::optional<Element> Bjt(int variant, Facing facing) {
    return Transistor(kBjtVariants, kBjtOffsets, variant, facing);
}

// No variant is refused: every answer but A gives the second kind, and DependentSource does the
// same.
Element Diode(int variant) {
    return {variant == 'A' ? FourWay(art::kIdealDiodeDown, art::kIdealDiodeRight)
                           : FourWay(art::kDiodeDown, art::kDiodeRight),
            kDiodeOffsets};
}

Element DependentSource(int variant) {
    return {variant == 'A' ? FourWay(art::kDependentSourceDown, art::kDependentSourceRight)
                           : TwoWay(art::kVerticalNullSource, art::kHorizontalNullSource),
            kSourceOffsets};
}

Element Eraser() {
    // The box art serves only for its size, as the loop below makes each symbol blank.
    Element eraser{TwoWay(art::kVerticalBox, art::kHorizontalBox), kBoxOffsets, kPaper};
    for (Symbol& symbol : eraser.symbols) symbol.blank = true;
    return eraser;
}

}  // namespace ohmwork::quillon
