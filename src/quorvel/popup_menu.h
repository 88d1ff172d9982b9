// A menu in a window, with a highlight bar, hot keys and help on F1.
#pragma once

#include <span>
#include <string_view>

#include "quorvel/popup_screen.h"

namespace ohmwork::quorvel {

enum class AfterItem { kSameMenu, kFreshMenu, kExit };

struct MenuItem {
    std::string_view text;
    Point place;
    Key first_key;
    Key second_key;
    AfterItem (*action)(Desktop&);
    void (*help)(Desktop&);
};

struct PopupMenu {
    const PopupWindow& window;
    const PopupWindow& shadow;
    std::string_view title;
    std::span<const MenuItem> items;
};

// Runs until Esc, or until an item says kExit. The menu is closed while an item runs; a fresh menu
// has its bar on the first item again.
void RunPopupMenu(Desktop& desktop, const PopupMenu& menu);

}  // namespace ohmwork::quorvel
