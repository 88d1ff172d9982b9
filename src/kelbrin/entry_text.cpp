#include "kelbrin/entry_text.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

// One blank of a deeper indentation stays, and a line of blanks is not an empty line.
void RemoveBlanks(std::string& line) {
    const bool indented = line == " " || line.starts_with("  ");
    std::erase(line, ' ');
    if (indented) line.insert(line.begin(), ' ');
}

bool IsBetweenFigures(std::string_view line, std::size_t at) {
    return at > 0 && at + 1 < line.size() && IsDigit(line[at - 1]) && IsDigit(line[at + 1]);
}

}  // namespace

Entry NumberEntry(std::string line) {
    using enum EntryResultCode;
    RemoveBlanks(line);
    if (line.empty()) return {kEmpty};
    if (line.starts_with('.') || line.ends_with('.')) return {kBarePoint};

    // The conversion would take a point with figures on one side only, so spoil such a one.
    const std::size_t point = line.find('.');
    const bool has_point = point != std::string::npos;
    if (has_point && !IsBetweenFigures(line, point)) line[point] = '?';

    const auto value = ParseDouble(line);
    if (!value && !value.error().out_of_range) return {kBadCharacter, 0, value.error().position};
    return {has_point ? kWithPoint : kWithoutPoint, value ? *value : HUGE_VAL};
}

}  // namespace ohmwork::kelbrin
