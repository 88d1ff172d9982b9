// A figure as text. Points and polygons may come in any order; every other line is a comment.
//
//     p 7  1.0 -0.5 0.25     a point: its number, then x, y and z
//     y 4 5 6 7              a polygon: the numbers of its corners
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"
#include "trivane/figure.h"

namespace ohmwork::trivane {

struct FigureDataFile {
    Figure figure;
    int lines = 0;
};

struct FigureFault {
    std::string message;
    int lines = 0;          // read until the fault came to light
    bool is_fatal = false;  // the figure exceeds the capacity
};

Result<FigureDataFile, FigureFault> ReadFigureFile(std::string_view text);

}  // namespace ohmwork::trivane
