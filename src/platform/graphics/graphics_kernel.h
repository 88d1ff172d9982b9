// Graphics on any of the display adapters, with a current pen, brush, viewport and text style.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/pc.h"
#include "platform/result.h"

namespace ohmwork {

// The numbers are the ones that users give on command lines.
enum class Driver {
    kDetect,
    kCga,
    kMcga,
    kEga,
    kEga64,
    kEgaMono,
    kIbm8514,
    kHercules,
    kAtt400,
    kVga,
    kPc3270,
};

struct Adapter {
    Driver driver = Driver::kDetect;
    int mode = 0;
};

// From "name driver mode" on a command line; a text that is no number counts as 0. With any other
// number of arguments the adapter is detected.
Adapter AdapterFromArguments(const std::vector<std::string>& arguments);

// The setting GRAPHICS_DRIVER_DIRECTORY of the environment.
std::string GraphicsDriverDirectory();

enum class Align { kStart, kCentre, kEnd };  // left or top, middle, right or bottom

struct TextStyle {
    const Font* font = &kFont8x8;
    int scale = 1;
    Align horizontal = Align::kStart;
    Align vertical = Align::kStart;
};

class GraphicsKernel {
public:
    // Enters the adapter's mode, or gives the kernel's message. The drivers are built in, but a
    // directory that is named for them must exist.
    static Result<GraphicsKernel> Start(Pc& pc, Adapter adapter, std::string_view driver_directory);

    // Clears the screen and restores every setting. The console's EnterTextMode leaves graphics.
    void EnterGraphicsMode();

    Driver DriverInUse() const { return driver_; }
    int MaxX() const { return mode_.width - 1; }
    int MaxY() const { return mode_.height - 1; }
    Colour MaxColour() const { return mode_.colours - 1; }
    double AspectRatio() const { return mode_.AspectRatio(); }  // a pixel's width over its height

    void Clear();
    void SetBackground(Colour colour) { pc_->screen.mode.palette[0] = colour & 15; }

    // Drawing is clipped to the viewport and counted from its corner.
    void SetViewport(Rect viewport) { viewport_ = viewport; }
    void ResetViewport() { viewport_ = {0, 0, MaxX(), MaxY()}; }

    Colour Pixel(Point p) const { return View().Pixel(p); }
    void PutPixel(Point p, Colour colour) { View().Plot(p, {colour}); }
    void Line(Point from, Point to) { View().Line(from, to, pen); }
    void Rectangle(Rect area) { View().Rectangle(area, pen); }
    void Circle(Point centre, int radius) { View().Circle(centre, radius, pen.colour); }
    void Polygon(std::span<const Point> corners) { View().Outline(corners, pen); }
    void FillPolygon(std::span<const Point> corners);  // with the brush, outlined with the pen
    void Erase(Rect area) { View().Fill(area, {0}); }

    Surface Capture(Rect area) const { return View().Capture(area); }
    void Paste(Point corner, const Surface& image, WriteMode mode) {
        View().Paste(corner, image, mode);
    }

    void TextAt(Point anchor, std::string_view text);
    void Text(std::string_view text);  // at `position`, which moves past it
    int TextWidth(std::string_view text) const {
        return text_style.font->Width(text) * text_style.scale;
    }
    int TextHeight() const { return text_style.font->height * text_style.scale; }

    Pen pen;
    Brush brush;
    TextStyle text_style;
    Point position;

private:
    GraphicsKernel(Pc& pc, Driver driver, const GraphicsMode& mode)
        : pc_(&pc), driver_(driver), mode_(mode) {}

    Canvas View() const { return {pc_->screen, viewport_}; }

    Pc* pc_;
    Driver driver_;
    GraphicsMode mode_;
    Rect viewport_;
};

}  // namespace ohmwork
