/*
 * Turns a requested driver and mode into a graphics screen, and draws there with the kernel's
 * current settings. Start makes all its checks before it touches the console, so a refused request
 * leaves the screen as it was. Drawing goes through a Canvas built afresh from the live screen and
 * the current viewport, so changed settings count from the next call.
 */
#include "platform/graphics/graphics_kernel.h"

#include "platform/numbers/number_text.h"
#include "platform/system/environment.h"
#include "platform/system/files.h"

namespace ohmwork {
namespace {

constexpr Adapter kDetected{Driver::kVga, 2};

constexpr GraphicsMode Monochrome(int width, int height) { return {width, height, 2, kTwoColours}; }

struct DriverMode {
    Adapter adapter;
    GraphicsMode mode;
};

// Entries that give only a size leave the rest to GraphicsMode's defaults.
constexpr std::array kDriverModes{
    DriverMode{{Driver::kMcga, 5}, Monochrome(640, 480)},
    DriverMode{{Driver::kEga, 0}, {640, 200}},
    DriverMode{{Driver::kEga, 1}, kMode640x350x16},
    DriverMode{{Driver::kEga64, 0}, {640, 200}},
    DriverMode{{Driver::kEga64, 1}, {640, 350, 4, kFourColours[1]}},
    DriverMode{{Driver::kEgaMono, 3}, Monochrome(640, 350)},
    DriverMode{{Driver::kIbm8514, 0}, {640, 480}},
    DriverMode{{Driver::kIbm8514, 1}, {1024, 768}},
    DriverMode{{Driver::kHercules, 0}, Monochrome(720, 348)},
    DriverMode{{Driver::kAtt400, 5}, Monochrome(640, 400)},
    DriverMode{{Driver::kVga, 0}, {640, 200}},
    DriverMode{{Driver::kVga, 1}, kMode640x350x16},
    DriverMode{{Driver::kVga, 2}, {640, 480}},
    DriverMode{{Driver::kPc3270, 0}, Monochrome(720, 350)},
};

// Three drivers share modes 0 to 4. Their further modes come from the table, so kMcga 5 is found
// there, while kCga 5 gives nothing.
std::optional<GraphicsMode> FindMode(Adapter wanted) {
    const auto [driver, number] = wanted;
    if (driver == Driver::kCga || driver == Driver::kMcga || driver == Driver::kAtt400) {
        if (number >= 0 && number <= 3) return Mode320x200x4(number);
        if (number == 4) return kMode640x200x2;
    }
    for (const auto& [adapter, mode] : kDriverModes) {
        if (adapter.driver == driver && adapter.mode == number) return mode;
    }
    return std::nullopt;
}

// How far the text moves back from its anchor: a size of 17 gives 0, 8 or 17.
int Shift(Align align, int size) {
    return align == Align::kStart ? 0 : align == Align::kCentre ? size / 2 : size;
}

}  // namespace

Adapter AdapterFromArguments(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) return {};
    const auto number = [](std::string_view text) {
        const auto value = ParseInteger(text);
        return value ? *value : 0;
    };
    // "name 3 1" gives kEga in mode 1. The cast accepts numbers that no driver has; Start refuses
    // those.
    return {static_cast<Driver>(number(arguments[1])), number(arguments[2])};
}

std::string GraphicsDriverDirectory() { return EnvironmentVariable("GRAPHICS_DRIVER_DIRECTORY"); }

Result<GraphicsKernel> GraphicsKernel::Start(Pc& pc, Adapter adapter,
                                             std::string_view driver_directory) {
    // Detection replaces the mode too, so a mode given along with driver 0 has no effect.
    if (adapter.driver == Driver::kDetect) adapter = kDetected;
    if (adapter.driver < Driver::kCga || adapter.driver > Driver::kPc3270) {
        return Failure{"There is no such graphics driver; the drivers are 1 to 10"};
    }
    if (!driver_directory.empty() && !DirectoryExists(driver_directory)) {
        return Failure{"The graphics driver directory does not exist"};
    }
    const auto mode = FindMode(adapter);
    if (!mode) return Failure{"The graphics driver has no such mode"};
    GraphicsKernel kernel(pc, adapter.driver, *mode);
    kernel.EnterGraphicsMode();
    return kernel;
}

void GraphicsKernel::EnterGraphicsMode() {
    pc_->console.EnterGraphicsMode(mode_);
    *this = GraphicsKernel(*pc_, driver_, mode_);
    // The fresh kernel assigned above brings back the default pen, brush, text style and position,
    // but its constructor sets no viewport, so this has to follow.
    ResetViewport();
}

void GraphicsKernel::Clear() {
    // Passes the screen's present mode, not mode_, because SetBackground changes only the palette
    // there. Pen, brush, text style and viewport stay as they are.
    pc_->console.EnterGraphicsMode(pc_->screen.mode);
    position = {};
}

void GraphicsKernel::FillPolygon(std::span<const Point> corners) {
    if (corners.empty()) return;
    Canvas canvas = View();
    canvas.FillPolygon(corners, brush);
    // Drawn after the fill, which would otherwise cover the inner part of the outline.
    canvas.Outline(corners, pen);
    if (corners.back() != corners.front()) canvas.Line(corners.back(), corners.front(), pen);
}

void GraphicsKernel::TextAt(Point anchor, std::string_view text) {
    const Point shift{Shift(text_style.horizontal, TextWidth(text)),
                      Shift(text_style.vertical, TextHeight())};
    // Only the pen's colour is handed on; its pattern, thickness and write mode do not affect
    // text.
    View().Text(anchor - shift, text, *text_style.font, text_style.scale, {pen.colour});
}

void GraphicsKernel::Text(std::string_view text) {
    TextAt(position, text);
    // Moves by the full width whatever the alignment.
    position.x += TextWidth(text);
}

}  // namespace ohmwork
