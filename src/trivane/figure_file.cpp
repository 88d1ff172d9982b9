/*
 * Reads a figure line by line into a Draft, with the first letter deciding between a point and a
 * polygon. Polygons may come before the points they use, so their corners are checked only after
 * the last line. The first fault ends the reading and reports how many lines had been read.
 */
#include "trivane/figure_file.h"

#include <climits>

#include "platform/numbers/number_text.h"

namespace ohmwork::trivane {
namespace {

// A figure while it is read, with what is needed to check its polygons at the end.
struct Draft {
    Figure figure;
    int lines = 0;
    // One flag for each possible point number. Gaps between the numbers are filled with zero
    // points, and only the flag tells them from real ones.
    std::vector<bool> defined = std::vector<bool>(kCapacity);
    // Runs parallel to the polygons of the figure, so that the late check can name the line at
    // fault.
    std::vector<int> polygon_lines;
};

// Tells data from comments that happen to begin with p or y: " -.5" passes, while "oint 7" does
// not.
bool BeginsWithNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t+-.");
    return start != std::string_view::npos && IsDigit(text[start]);
}

FigureFault BadLine(const Draft& draft, int line, std::string_view complaint) {
    return {Concat("ERROR: Line ", line, ' ', complaint), draft.lines};
}

std::optional<FigureFault> ReadPoint(TextScanner fields, Draft& draft) {
    const auto number = ParseInteger(fields.Word(), 0, kCapacity - 1);
    // Numbers run from 0 to 32766, so 32767 is reported as too many points, but a word that is no
    // number as a bad line.
    if (!number && number.error().out_of_range) {
        return FigureFault{"ERROR: Maximum number of points exceeded!", draft.lines, true};
    }
    const auto x = ParseSingle(fields.Word());
    const auto y = ParseSingle(fields.Word());
    const auto z = ParseSingle(fields.Word());
    if (!number || !x || !y || !z) {
        return BadLine(draft, draft.lines, "needs a point number and three coordinates");
    }
    std::vector<PointRecord>& points = draft.figure.points;
    // If point 7 comes first, the list grows to eight entries. A number given twice keeps its last
    // coordinates.
    if (*number >= std::ssize(points)) points.resize(*number + 1);
    points[*number] = {*x, *y, *z};
    draft.defined[*number] = true;
    return std::nullopt;
}

std::optional<FigureFault> ReadPolygon(TextScanner fields, Draft& draft) {
    if (std::ssize(draft.figure.polygons) == kCapacity) {
        return FigureFault{"ERROR: Maximum number of polygons exceeded!", draft.lines, true};
    }
    PolygonRecord polygon{};
    for (int& corner : polygon) {
        const auto number = ParseInteger(fields.Word(), INT_MIN, INT_MAX);
        if (!number) return BadLine(draft, draft.lines, "needs four point numbers");
        corner = *number;
    }
    draft.figure.polygons.push_back(polygon);
    draft.polygon_lines.push_back(draft.lines);
    return std::nullopt;
}

std::optional<FigureFault> CheckCorners(const Draft& draft) {
    for (std::size_t i = 0; i < draft.figure.polygons.size(); ++i) {
        for (const int corner : draft.figure.polygons[i]) {
            // The range tests come first because they guard the index into the flags.
            if (corner >= 0 && corner < kCapacity && draft.defined[corner]) continue;
            return BadLine(draft, draft.polygon_lines[i],
                           Concat("uses point ", corner, ", which no line defines"));
        }
    }
    return std::nullopt;
}

}  // namespace

Result<FigureDataFile, FigureFault> ReadFigureFile(std::string_view text) {
    Draft draft;
    for (const std::string_view line : SplitLines(text)) {
        ++draft.lines;
        // The empty test must come first, as substr(1) throws on an empty view.
        if (line.empty() || !BeginsWithNumber(line.substr(1))) continue;
        const TextScanner fields(line.substr(1));
        std::optional<FigureFault> fault;
        if (UpperCase(line.front()) == 'P') fault = ReadPoint(fields, draft);
        if (UpperCase(line.front()) == 'Y') fault = ReadPolygon(fields, draft);
        if (fault) return Failure{*fault};
    }
    if (const auto fault = CheckCorners(draft)) return Failure{*fault};
    return FigureDataFile{std::move(draft.figure), draft.lines};
}

}  // namespace ohmwork::trivane
