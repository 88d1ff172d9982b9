// Keys for the commands that the tests use again and again.
#pragma once

#include <algorithm>
#include <string>

#include "kelbrin/command_menu.h"
#include "support/harness.h"

namespace ohmwork::kelbrin {

// The coefficients have blanks between them, the constant term first.
inline std::string Get(char letter, std::string coefficients) {
    const auto degree = std::ranges::count(coefficients, ' ');
    std::ranges::replace(coefficients, ' ', '\n');
    return Concat("1\n", letter, 'y', degree, '\n', coefficients, '\n');
}

inline std::string Store(int slot, char letter, std::string_view name) {
    return Concat("22\n", slot, '\n', letter, name, "\n ");
}

inline test::Outcome PlayAfresh(const std::string& keys) {
    const test::Workspace workspace;
    return test::Play(KelbrinMain, keys);
}

// With every run of blanks and line ends as one blank.
inline std::string Words(const std::string& text) {
    std::string words = " ";
    for (TextScanner scanner(text); !scanner.AtEnd();) words += Concat(scanner.Word(), ' ');
    return words;
}

}  // namespace ohmwork::kelbrin
