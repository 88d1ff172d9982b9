// The picture of the drawing. Icons, the cursor marker and the block frame are drawn by XOR, so
// that drawing one of them again removes it and leaves whatever it overlapped.
#pragma once

#include "praxen/editor_screen.h"
#include "praxen/nodes.h"

namespace ohmwork::praxen {

// Both enter graphics anew; the first leaves the screen empty.
void ReturnToGraphics(Editor& editor);
void RedrawScreen(Editor& editor);

void DrawElement(Editor& editor, const Element& element);
void XorBlockFrame(Editor& editor);

// Moves the cursor, and its marker with it.
void PlaceCursorMarker(Editor& editor, Edge edge);

// These two stay on the screen until the next redraw. New numbers replace the earlier ones.
void ShowNodeNumbers(Editor& editor, const NetList& net_list);
void ShowLabelConnections(Editor& editor);

}  // namespace ohmwork::praxen
