#include "platform/screen/surface.h"

#include <bit>
#include <climits>
#include <cstring>

#include "platform/screen/code_page.h"
#include "platform/text.h"

namespace ohmwork {
namespace {

constexpr std::uint64_t kNoShape = 0;
constexpr int kWidestGapInRun = 3;

constexpr std::uint64_t kEachByte = 0x0101010101010101;

// For up to eight pixels at once, a byte each: 1 where the pixel has the colour. Pixels are below
// 16, so adding 15 to their difference from it carries into bit 4 exactly where there is one.
std::uint64_t InkOf(const std::uint8_t* pixels, int count, Colour colour) {
    std::uint64_t bytes = kEachByte * (colour ^ 1);
    std::memcpy(&bytes, pixels, count);
    return ~(((bytes ^ kEachByte * colour) + kEachByte * 15) >> 4) & kEachByte;
}

// As when a text is rubbed out by drawing it again in the background's colour.
bool IsLostInItsColour(const Pixels& pixels, const DrawnCharacter& character) {
    const Rect box = Intersection(character.box, pixels.Bounds());
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            if (pixels.At({x, y}) != character.colour) return false;
        }
    }
    return character.code != U'█'_cp;
}

}  // namespace

// This runs for every character on the screen at every key, so the whole strips of eight pixels
// have a loop of their own.
std::uint64_t Surface::InkDigest(const DrawnCharacter& character) const {
    const Rect box = Intersection(character.box, pixels.Bounds());
    if (box.Empty()) return kNoShape;
    std::uint64_t digest = 0;
    const auto add_strip = [&](int x, int width) {
        const std::uint8_t* top = &pixels.Row(box.top)[x];
        for (int y = 0; y < box.Height(); ++y) {
            digest = std::rotl(digest * 0x9E3779B97F4A7C15, 29) +
                     InkOf(top + y * pixels.Width(), width, character.colour);
        }
    };
    int x = box.left;
    for (; x + 7 <= box.right; x += 8) add_strip(x, 8);
    if (x <= box.right) add_strip(x, box.right - x + 1);
    return digest;
}

void Surface::Remember(const DrawnCharacter& character) {
    if (character.code == ' ') return;
    const std::uint64_t ink = InkDigest(character);
    if (ink == kNoShape || IsLostInItsColour(pixels, character)) return;
    records_[character.box.top].insert_or_assign(character.box.left, Record{character, ink});
}

std::vector<DrawnCharacter> Surface::IntactCharacters(int top, int bottom) const {
    std::vector<DrawnCharacter> characters;
    for (auto row = records_.lower_bound(top); row != records_.end() && row->first <= bottom;
         ++row) {
        for (const auto& [left, record] : row->second) {
            DrawnCharacter character = record.character;
            character.box = character.box + Point{0, row->first - character.box.top};
            if (InkDigest(character) == record.ink) characters.push_back(character);
        }
    }
    return characters;
}

std::vector<TextRun> Surface::ReadableText(int top, int bottom) const {
    std::vector<TextRun> runs;
    for (const auto& [box, code, colour, blank_width] : IntactCharacters(top, bottom)) {
        if (!runs.empty() && runs.back().box.top == box.top) {
            TextRun& run = runs.back();
            const int gap = box.left - run.box.right - 1;
            const int blanks = (gap + blank_width / 2) / blank_width;
            // A wide gap that is no whole number of blanks lies between labels placed one by one.
            if (blanks <= 1 || (blanks <= kWidestGapInRun && gap % blank_width == 0)) {
                run.text += Repeated(' ', blanks) + code;
                run.box.right = box.right;
                continue;
            }
        }
        runs.push_back({box, {code}, colour});
    }
    return runs;
}

Surface Surface::Copy(Rect area) const {
    Surface image;
    image.pixels = pixels.Copy(area);
    for (DrawnCharacter character : IntactCharacters(area.top, area.bottom)) {
        if (Intersection(character.box, area) != character.box) continue;
        character.box = character.box - area.TopLeft();
        image.Remember(character);
    }
    return image;
}

void Surface::ScrollUp(Rect area, int rows) {
    pixels.ScrollUp(area, rows, 0);
    ScrollRowsUp(records_, area, rows);
}

void Surface::Paste(Point corner, const Surface& image) {
    pixels.Paste(corner, image.pixels);
    for (DrawnCharacter character : image.IntactCharacters(INT_MIN, INT_MAX)) {
        character.box = character.box + corner;
        Remember(character);
    }
}

}  // namespace ohmwork
