// A Karnaugh map of three, four or five variables.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace ohmwork::ordane {

inline constexpr int kFewestVariables = 3;
inline constexpr int kMostVariables = 5;
inline constexpr int kColumns = 4;

inline constexpr std::array<std::string_view, kColumns> kColumnHeadings{"00", "01", "11", "10"};

// Each value is the character that shows it. A blank cell counts as 0.
enum class Mark : char { kBlank = '_', kOne = '1', kZero = '0', kDontCare = 'X' };

// How a mark looks on paper, and on the screen away from the cursor.
constexpr char RestingCharacter(Mark mark) {
    return mark == Mark::kBlank ? ' ' : static_cast<char>(mark);
}

// Counted from 0. Rows and columns run in Gray-code order, so neighbours differ in one variable.
struct Place {
    int plane = 0;
    int row = 0;
    int column = 0;
};

class MapCells {
public:
    explicit MapCells(int variable_count) : variable_count_(variable_count) {
        marks_.fill(Mark::kBlank);
    }

    int VariableCount() const { return variable_count_; }
    int Planes() const { return variable_count_ == kMostVariables ? 2 : 1; }
    int Rows() const { return variable_count_ == kFewestVariables ? 2 : 4; }

    // The minterm number, with A as its highest bit.
    int CellNumber(Place place) const;

    Mark operator[](Place place) const { return marks_[CellNumber(place)]; }
    Mark& operator[](Place place) { return marks_[CellNumber(place)]; }

private:
    int variable_count_;
    std::array<Mark, 1 << kMostVariables> marks_{};
};

// The values of the row's variables, such as "01".
std::string_view RowHeading(const MapCells& map, int row);

// Plane by plane, and in each plane row by row.
std::vector<Place> AllPlaces(const MapCells& map);

// One step at most each way. Rows wrap round; columns run on through the other plane, if any.
Place Neighbour(const MapCells& map, Place place, int down, int right);

// Blank, 1, 0, don't care, and blank again.
void CycleMapCell(MapCells& map, Place place);

}  // namespace ohmwork::ordane
