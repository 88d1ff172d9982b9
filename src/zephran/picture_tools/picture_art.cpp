/*
 * Splits the art into words, one for each row, and sets one pixel for each character.
 */
#include "zephran/picture_tools/picture_art.h"

#include "platform/text.h"

namespace ohmwork::picture {

Surface PictureFromArt(std::string_view art) {
    std::vector<std::string_view> rows;
    for (TextScanner scanner(art); !scanner.AtEnd();) rows.push_back(scanner.Word());
    // The first row sets the width. Art without any row makes at(0) throw.
    Surface picture(Length(rows.at(0)), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.pixels.Height(); ++y) {
        for (int x = 0; x < Length(rows[y]); ++x) {
            picture.pixels.Set({x, y}, rows[y][x] == '#' ? kInk : kPaper);
        }
    }
    return picture;
}

}  // namespace ohmwork::picture
