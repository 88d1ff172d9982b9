// Marks on the drawing. Upright lines are two pixels thick, to look as heavy as level ones.
#pragma once

#include "platform/graphics/cga_graphics.h"
#include "quillon/cursor.h"
#include "quillon/elements.h"

namespace ohmwork::quillon {

void DrawLead(CgaGraphics& graphics, const Step& step, Colour colour);

// The symbol replaces all that lay under its rectangle, its share of the lead included.
void DrawElement(CgaGraphics& graphics, const Step& step, const Element& element);

// A small ring, for a terminal.
void DrawNode(CgaGraphics& graphics, Point point);

// A solid block, where wires join. In the paper's colour it removes a node too.
void DrawCross(CgaGraphics& graphics, Point point, Colour colour);

// Clears just what an op-amp placed from this point in this direction would cover.
void EraseOpAmpArea(CgaGraphics& graphics, Point point, Direction direction);

}  // namespace ohmwork::quillon
