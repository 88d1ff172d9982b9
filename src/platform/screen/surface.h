// Pixels, and the record of the characters that were drawn with them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/screen/colour.h"
#include "platform/screen/geometry.h"

namespace ohmwork {

using Pixels = Grid<std::uint8_t>;

struct DrawnCharacter {
    Rect box;
    char code;
    Colour colour;
    int blank_width;  // of its font, to tell the gaps between words
};

// Characters that stand side by side, with the blanks between them.
struct TextRun {
    Rect box;
    std::string text;
    Colour colour;
};

// The graphics screen, or an image taken from it.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height) : pixels(width, height) {}

    // Notes a character that has just been drawn. It is readable whenever the pixels of its
    // colour inside its box are the ones that have that colour now.
    void Remember(const DrawnCharacter& character);

    // The readable text whose top edge lies in these rows, from the top and from the left.
    std::vector<TextRun> ReadableText(int top, int bottom) const;

    // The pixels of an area, with the characters that lie wholly inside it.
    Surface Copy(Rect area) const;
    void Paste(Point corner, const Surface& image);
    void ScrollUp(Rect area, int rows);

    Pixels pixels;

private:
    struct Record {
        DrawnCharacter character;
        std::uint64_t ink;
    };

    std::uint64_t InkDigest(const DrawnCharacter& character) const;
    std::vector<DrawnCharacter> IntactCharacters(int top, int bottom) const;

    // By top edge, then left edge. Scrolling changes the first key and leaves the boxes behind.
    std::map<int, std::map<int, Record>> records_;
};

}  // namespace ohmwork
