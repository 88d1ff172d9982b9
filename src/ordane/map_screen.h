// The picture of a map, with its headings and the legend of the function keys.
#pragma once

#include "ordane/graphics_screen.h"
#include "ordane/karnaugh_map.h"

namespace ohmwork::ordane {

// The whole screen, with an empty equation box and no cursor.
void DrawMapScreen(Display& display, const MapCells& map);

// A blank cell shows its "_" only under the cursor.
void DrawMapCell(Display& display, const MapCells& map, Place place);
void DrawMapCursor(Display& display, const MapCells& map, Place place);

}  // namespace ohmwork::ordane
