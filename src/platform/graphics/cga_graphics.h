// The two CGA modes. Text on them is written through the console.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/pc.h"

namespace ohmwork {

class CgaGraphics {
public:
    explicit CgaGraphics(Pc& pc) : pc_(pc) {}

    // Each clears the screen. The console's EnterTextMode leaves graphics.
    void EnterHiResGraphics() { Enter(kMode640x200x2); }
    void EnterColorGraphics() { Enter(Mode320x200x4(0)); }

    void SetHiResColor(Colour colour) { pc_.screen.mode.palette[1] = colour & 15; }
    void SelectPalette(int number) { pc_.screen.mode.palette = Mode320x200x4(number).palette; }

    // Drawing is clipped to the window and counted from its corner.
    void SetGraphicsWindow(Rect window) { window_ = window; }
    Canvas View() const { return {pc_.screen, window_}; }

    void PlotPoint(Point p, Colour colour) { View().Plot(p, {colour}); }
    void DrawLine(Point from, Point to, Colour colour) { View().Line(from, to, {colour}); }

    Surface CaptureImage(Rect area) const { return View().Capture(area); }
    void PasteImage(const Surface& image, Point lower_left) {
        View().Paste(lower_left - Point{0, image.pixels.Height() - 1}, image);
    }

private:
    void Enter(const GraphicsMode& mode) {
        pc_.console.EnterGraphicsMode(mode);
        window_ = pc_.screen.surface.pixels.Bounds();
    }

    Pc& pc_;
    Rect window_;
};

}  // namespace ohmwork
