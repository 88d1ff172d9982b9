#include "platform/screen/code_page.h"

namespace ohmwork {

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char code : text) {
        const char32_t character = code == '\n' ? U'\n' : ToUnicode(code);
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
            continue;
        }
        if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | character >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | character >> 12);
            utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
    return utf8;
}

std::optional<std::string> FromUtf8(std::string_view text) {
    std::string codes;
    while (!text.empty()) {
        const auto character = TakeUtf8(text);
        const auto code = character ? FromUnicode(*character) : std::nullopt;
        if (!code) return std::nullopt;
        codes += *code;
    }
    return codes;
}

}  // namespace ohmwork
