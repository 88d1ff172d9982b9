// Everyday string handling. Strings hold code page 437, so a byte is a column.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace ohmwork {

constexpr bool IsDigit(int code) { return code >= '0' && code <= '9'; }
constexpr bool IsUpper(int code) { return code >= 'A' && code <= 'Z'; }
constexpr bool IsLower(int code) { return code >= 'a' && code <= 'z'; }
constexpr bool IsLetter(int code) { return IsUpper(code) || IsLower(code); }

// For characters and for keys; only A to Z have a case.
template <std::integral Code>
constexpr Code UpperCase(Code code) {
    return IsLower(code) ? static_cast<Code>(code - 'a' + 'A') : code;
}
template <std::integral Code>
constexpr Code LowerCase(Code code) {
    return IsUpper(code) ? static_cast<Code>(code - 'A' + 'a') : code;
}
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

inline void AppendText(std::string& to, std::string_view text) { to += text; }
inline void AppendText(std::string& to, char character) { to += character; }
void AppendText(std::string& to, std::integral auto number) { to += std::to_string(number); }
// A real has many texts: choose one from numbers/number_text.h.
void AppendText(std::string& to, std::floating_point auto number) = delete;

// Joins texts, characters and whole numbers: Concat("clk", phase, ';').
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    (AppendText(text, pieces), ...);
    return text;
}

// A count below 1 gives an empty text.
std::string Repeated(char character, int count);

// These pad with blanks and never cut.
std::string LeftAligned(std::string_view text, int width);
std::string RightAligned(std::string_view text, int width);
std::string Centred(std::string_view text, int width);

// These remove blanks and tabs.
std::string_view Trimmed(std::string_view text);
std::string_view TrimmedRight(std::string_view text);

// The lines of a text without their ends; the last line needs none.
std::vector<std::string> SplitLines(std::string_view text);

// Takes free-format fields from a text whose lines end with '\n'.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest_(text) {}

    // True when only blanks and line ends are left; passes over those that come next.
    bool AtEnd();
    // True when only blanks are left on this line.
    bool AtLineEnd();
    // The next run of visible characters, on this or a later line; empty at the end.
    std::string_view Word();
    // What is left of this line; its end is passed over.
    std::string_view RestOfLine();

private:
    std::string_view Take(std::size_t count);

    std::string_view rest_;
};

}  // namespace ohmwork
