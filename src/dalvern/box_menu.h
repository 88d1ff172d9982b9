// Boxes of block characters, and the menus that are drawn in them.
#pragma once

#include <string>
#include <string_view>

#include "platform/pc.h"

namespace ohmwork::dalvern {

// Makes the lines of a box, each with its line end.
struct Box {
    int margin;
    int width;  // inside the frame

    std::string Line(std::string_view text = "", int indent = 0) const;
    std::string Top() const;
    std::string Bottom() const;
    std::string Heading(std::string_view title) const;  // centred between the two edges
};

enum class KeyRule {
    kInsist,          // refuses keys until one is valid
    kInsistWithEcho,  // and shows each
    kSecondChance,    // refuses one key and takes the next, whatever it is
};

// Reads a letter at the cursor, and gives it in upper case.
Key ReadMenuKey(Pc& pc, std::string_view valid, KeyRule rule);

struct Menu {
    std::string_view title;
    std::string_view lines;  // the items, and the blank lines after them
    int width = 48;
    int indent = 10;
    int key_column = 28;
    std::string_view keys;
    KeyRule rule = KeyRule::kInsistWithEcho;
    Rect window{20, 5, 75, 23};
};

// Shows the menu over whatever is on the screen, and leaves its window set.
Key Choose(Pc& pc, const Menu& menu);

}  // namespace ohmwork::dalvern
