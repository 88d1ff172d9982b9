#include "platform/screen/print_screen.h"

#include <png.h>

#include "platform/screen/code_page.h"
#include "platform/system/files.h"
#include "platform/text.h"

namespace ohmwork {
namespace {

// Empty when the picture cannot be encoded.
std::string EncodePng(const Pixels& picture) {
    const int x_scale = picture.Width() == 320 ? 2 : 1;
    const int y_scale = picture.Height() == 200 ? 2 : 1;
    Pixels scaled(picture.Width() * x_scale, picture.Height() * y_scale);
    for (int y = 0; y < scaled.Height(); ++y) {
        for (int x = 0; x < scaled.Width(); ++x) {
            scaled.Set({x, y}, picture.At({x / x_scale, y / y_scale}));
        }
    }
    std::array<Rgb, 16> colours{};
    std::ranges::transform(kSixteenColours, colours.begin(), ToRgb);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = scaled.Width();
    image.height = scaled.Height();
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = colours.size();
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const int written = png_image_write_to_memory(&image, bytes.data(), &size, 0,
                                                  scaled.Row(0).data(), 0, colours.data());
    bytes.resize(written != 0 ? size : 0);
    return bytes;
}

std::string NextFreeName() {
    for (int number = 1;; ++number) {
        const std::string digits = Concat(number);
        std::string name = Concat("screen-", Repeated('0', 3 - Length(digits)), digits);
        if (!FileExists(name + ".png") && !FileExists(name + ".txt")) return name;
    }
}

}  // namespace

bool PrintScreen(const Screen& screen) {
    const std::string name = NextFreeName();
    const std::string png = EncodePng(RenderScreen(screen, Blink::kStill));
    return !png.empty() && !SaveFile(name + ".png", png) &&
           !SaveFile(name + ".txt", ToUtf8(ScreenText(screen)));
}

}  // namespace ohmwork
