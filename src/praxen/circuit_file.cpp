/*
 * Converts a drawing to and from its text file. Reading takes one word as the name, lets
 * ReadElement take the points and parameters, and stops at the first element that is refused.
 * Writing puts each name before its DrawingFields, in the order of the drawing.
 */
#include "praxen/circuit_file.h"

#include <algorithm>
#include <optional>

#include "platform/numbers/number_text.h"

namespace ohmwork::praxen {
namespace {

Point ReadPoint(TextScanner& scanner) {
    constexpr Point kOffTheGrid{-1, -1};
    const auto code = ParseInteger(scanner.Word());
    if (code) return PointOf(*code);
    // A number too large to parse is treated as a point off the grid: the element is refused, and
    // no run-time error is raised.
    if (code.error().out_of_range) return kOffTheGrid;
    throw RunError{ErrorCode::kInvalidNumber};
}

std::optional<Element> ReadElement(std::string_view name, TextScanner& scanner) {
    const ElementType* type = FindElementType(name.front());
    if (type == nullptr) return std::nullopt;
    if (Length(name) > kLongestName) throw RunError{ErrorCode::kInvalidNumber};

    const Point p1 = ReadPoint(scanner);
    const Point p2 = ReadPoint(scanner);
    // Points that the type lacks are derived, so that all four are filled. With two points, p3 is
    // p1 and p4 comes out as p2. With three, (1,1), (1,2) and (3,1) give p4 = (3,2), which must be
    // on the grid as well.
    const Point p3 = type->point_count > 2 ? ReadPoint(scanner) : p1;
    const Point p4 = type->point_count > 3 ? ReadPoint(scanner) : p3 + (p2 - p1);
    const std::array points{p1, p2, p3, p4};
    if (!std::ranges::all_of(points, OnGrid)) return std::nullopt;

    // AtLineEnd comes first because it also passes over the blanks before the parameters.
    const bool has_parameters = !scanner.AtLineEnd() && type->HasParameters();
    // The rest of the line is taken even for a type without parameters, or it would be read as the
    // next element.
    const std::string_view parameters = scanner.RestOfLine().substr(0, kLongestParameters);
    return Element{.type = type,
                   .points = points,
                   .name = std::string(name),
                   .parameters = std::string(has_parameters ? parameters : "")};
}

// A few characters with the line end directly after them count as an empty line.
bool IsStrayWord(std::string_view word, std::string_view text) {
    // The word must be a view into this same text, since its place is found by subtracting
    // iterators.
    return Length(word) < kLongestName && text.substr(word.end() - text.begin()).starts_with('\n');
}

}  // namespace

Result<Drawing, InvalidElement> ParseComponentListFile(std::string_view text) {
    Drawing drawing;
    for (TextScanner scanner(text); !scanner.AtEnd();) {
        const std::string_view name = scanner.Word();
        if (IsStrayWord(name, text)) continue;
        // Counts accepted elements, so stray words do not shift the number that is reported.
        const int number = static_cast<int>(drawing.size()) + 1;
        auto element = ReadElement(name, scanner);
        if (!element || number > kMostElements) {
            return Failure{InvalidElement{number, std::string(name.substr(0, kLongestName))}};
        }
        drawing.push_back(std::move(*element));
    }
    return drawing;
}

std::string ComponentListFile(const Drawing& drawing) {
    std::string text;
    for (const Element& element : drawing) {
        text += Concat(element.name, DrawingFields(element), '\n');
    }
    return text;
}

std::string DrawingFields(const Element& element) {
    std::string fields;
    for (const Point point : element.Terminals()) fields += Concat(' ', CodeOf(point));
    // Empty parameters still leave a blank at the line's end, which reading passes over.
    if (element.type->HasParameters()) fields += ' ' + element.parameters;
    return fields;
}

}  // namespace ohmwork::praxen
