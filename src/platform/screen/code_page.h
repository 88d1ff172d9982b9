// Code page 437, the character set of every screen, file and string in the programs.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ohmwork {

// The character that each code shows; the control codes have pictures too.
inline constexpr std::u32string_view kCodePage =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kCodePage.size() == 256);

constexpr char32_t ToUnicode(char code) { return kCodePage[static_cast<unsigned char>(code)]; }

constexpr std::optional<char> FromUnicode(char32_t character) {
    const std::size_t code = character < 0x80 ? character : kCodePage.find(character);
    if (code == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(code);
}

// The number of bytes in the UTF-8 character that begins with this one.
constexpr int Utf8Length(char first) {
    const auto byte = static_cast<unsigned char>(first);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// Takes the first character off a text that is not empty; nothing when it is not UTF-8.
constexpr std::optional<char32_t> TakeUtf8(std::string_view& text) {
    const int length = Utf8Length(text.front());
    char32_t character = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (length == 1) return character < 0x80 ? std::optional(character) : std::nullopt;
    character &= 0x7FU >> length;
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

// No control code survives but the line end, so the result is safe to show on a terminal.
std::string ToUtf8(std::string_view text);

// Nothing when a character is not in the code page.
std::optional<std::string> FromUtf8(std::string_view text);

template <std::size_t kCapacity>
struct CodePageLiteral {
    constexpr CodePageLiteral(const char (&utf8)[kCapacity]) {  // NOLINT(*-avoid-c-arrays)
        for (std::string_view rest(utf8, kCapacity - 1); !rest.empty();) {
            codes[size++] = FromUnicode(TakeUtf8(rest).value()).value();
        }
    }
    std::array<char, kCapacity> codes{};
    std::size_t size = 0;
};

// Screen text as it looks: "╔═╗"_cp. A character outside the code page does not compile.
template <CodePageLiteral kLiteral>
constexpr std::string_view operator""_cp() {
    return {kLiteral.codes.data(), kLiteral.size};
}

// One character as it looks: U'═'_cp.
constexpr char operator""_cp(char32_t character) { return FromUnicode(character).value(); }

}  // namespace ohmwork
