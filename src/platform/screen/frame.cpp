#include "platform/screen/frame.h"

namespace ohmwork {

void DrawFrame(Cells& cells, Rect area, FrameStyle style, Attribute attribute) {
    const auto [left, top, right, bottom] = area;
    const std::array<Rect, 8> pieces{{
        {left, top, left, top},
        {left + 1, top, right - 1, top},
        {right, top, right, top},
        {left, top + 1, left, bottom - 1},
        {right, top + 1, right, bottom - 1},
        {left, bottom, left, bottom},
        {left + 1, bottom, right - 1, bottom},
        {right, bottom, right, bottom},
    }};
    for (std::size_t i = 0; i < pieces.size(); ++i) cells.Fill(pieces[i], {style[i], attribute});
}

void PutText(Cells& cells, Point start, std::string_view text, Attribute attribute) {
    for (const char code : text) {
        cells.Set(start, {code, attribute});
        ++start.x;
    }
}

}  // namespace ohmwork
