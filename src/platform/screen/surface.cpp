#include "platform/screen/surface.h"

#include <climits>

#include "platform/screen/code_page.h"
#include "platform/text.h"

namespace ohmwork {
namespace {

constexpr std::uint64_t kNoShape = 0;
constexpr int kWidestGapInRun = 3;

}  // namespace

std::uint64_t Surface::InkDigest(const DrawnCharacter& character) const {
    const Rect box = Intersection(character.box, pixels.Bounds());
    if (box.Empty()) return kNoShape;
    std::uint64_t digest = 0;
    int inked = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        std::uint64_t row = 0;
        for (const Colour pixel : pixels.Row(y).subspan(box.left, box.Width())) {
            const int ink = pixel == character.colour ? 1 : 0;
            row = row * 2 + ink;
            inked += ink;
        }
        digest = digest * 0x9E3779B97F4A7C15 + row;
    }
    const bool lost_in_its_colour =
        inked == box.Width() * box.Height() && character.code != U'█'_cp;
    return lost_in_its_colour ? kNoShape : digest;
}

void Surface::Remember(const DrawnCharacter& character) {
    const std::uint64_t ink = character.code == ' ' ? kNoShape : InkDigest(character);
    if (ink == kNoShape) return;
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
            const int blanks = (box.left - run.box.right - 1 + blank_width / 2) / blank_width;
            if (blanks <= kWidestGapInRun) {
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
