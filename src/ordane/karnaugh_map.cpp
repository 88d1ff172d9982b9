/*
 * Turns places on the drawn map into minterm numbers and back into headings, lists and cursor
 * moves. Storage goes by minterm number, so the marks are independent of the Gray-code order in
 * which rows and columns are shown.
 */
#include "ordane/karnaugh_map.h"

namespace ohmwork::ordane {
namespace {

// Maps 0, 1, 2, 3 to 0, 1, 3, 2, the order of kColumnHeadings.
constexpr int GrayCode(int index) { return index ^ (index >> 1); }

constexpr Mark NextMark(Mark mark) {
    switch (mark) {
        case Mark::kBlank: return Mark::kOne;
        case Mark::kOne: return Mark::kZero;
        case Mark::kZero: return Mark::kDontCare;
        case Mark::kDontCare: break;
    }
    return Mark::kBlank;
}

}  // namespace

int MapCells::CellNumber(Place place) const {
    // Column bits stand above row bits. With four variables, column 2 and row 1 give 3 * 4 + 1 =
    // 13; in plane 1 of five variables, (4 + 3) * 4 + 1 = 29.
    return (place.plane * kColumns + GrayCode(place.column)) * Rows() + GrayCode(place.row);
}

std::string_view RowHeading(const MapCells& map, int row) {
    // Two rows need one bit, so "01" becomes "1".
    return map.Rows() == 2 ? kColumnHeadings[row].substr(1) : kColumnHeadings[row];
}

std::vector<Place> AllPlaces(const MapCells& map) {
    std::vector<Place> places;
    for (int plane = 0; plane < map.Planes(); ++plane) {
        for (int row = 0; row < map.Rows(); ++row) {
            for (int column = 0; column < kColumns; ++column) {
                places.push_back({plane, row, column});
            }
        }
    }
    return places;
}

Place Neighbour(const MapCells& map, Place place, int down, int right) {
    const int width = map.Planes() * kColumns;
    // Adding the width keeps a step left from column 0 from going negative: with two planes, (0 -
    // 1 + 8) % 8 = 7, which is plane 1, column 3.
    const int across = (place.plane * kColumns + place.column + right + width) % width;
    return {across / kColumns, (place.row + down + map.Rows()) % map.Rows(), across % kColumns};
}

void CycleMapCell(MapCells& map, Place place) { map[place] = NextMark(map[place]); }

}  // namespace ohmwork::ordane
