/*
 * Runs a menu as a loop that opens its shadow and window, lets the user pick an item, closes both
 * again and only then calls the item's action. What lasts from round to round is one pointer into
 * the menu's items, which the arrow keys move and a hot key replaces. A null pointer stands for
 * Esc and ends the loop.
 */
#include "quorvel/popup_menu.h"

#include <climits>
#include <optional>

namespace ohmwork::quorvel {
namespace {

std::optional<Point> ArrowDirection(Key key) {
    switch (key) {
        case key::kUp: return Point{0, -1};
        case key::kDown: return Point{0, 1};
        case key::kLeft: return Point{-1, 0};
        case key::kRight: return Point{1, 0};
        default: return std::nullopt;
    }
}

// The nearest item straight ahead, or else the nearest anywhere on that side.
const MenuItem* Neighbour(const PopupMenu& menu, const MenuItem* current, Point direction) {
    // With nothing on that side, current itself comes back and the bar stays where it is.
    const MenuItem* best = current;
    std::pair best_rank{true, INT_MAX};
    for (const MenuItem& item : menu.items) {
        const Point step = item.place - current->place;
        const int ahead = step.x * direction.x + step.y * direction.y;
        const int aside = step.x * direction.y - step.y * direction.x;
        // Pairs compare their first part first, so an item straight ahead beats a nearer one off
        // the line. Going right, a step of (10, 0) ranks {false, 100} and wins over (4, 2) with
        // {true, 20}.
        const std::pair rank{aside != 0, ahead * ahead + aside * aside};
        if (ahead > 0 && rank < best_rank) {
            best = &item;
            best_rank = rank;
        }
    }
    return best;
}

void DrawPopupMenuItems(Pc& pc, const PopupMenu& menu, const MenuItem* current) {
    const Rect interior = menu.window.Interior();
    for (const MenuItem& item : menu.items) {
        // The bar is as wide as the interior, so each item needs a row of its own.
        const std::string bar = Concat(Repeated(' ', item.place.x), item.text);
        PutText(pc.screen.cells, {interior.left, interior.top + item.place.y},
                LeftAligned(bar, interior.Width()), &item == current ? kInverse : kBright);
    }
    ParkCursor(pc);
}

// Nothing after Esc.
const MenuItem* ChooseItem(Desktop& desktop, const PopupMenu& menu, const MenuItem* current) {
    for (;;) {
        DrawPopupMenuItems(desktop.pc, menu, current);
        const Key key = desktop.pc.keyboard.ReadKey();
        if (key == key::kEsc) return nullptr;
        if (key == key::kEnter) return current;
        if (key == key::kF1) current->help(desktop);
        if (const auto direction = ArrowDirection(key)) {
            current = Neighbour(menu, current, *direction);
        }
        for (const MenuItem& item : menu.items) {
            if (key == item.first_key || key == item.second_key) return &item;
        }
    }
}

}  // namespace

void RunPopupMenu(Desktop& desktop, const PopupMenu& menu) {
    // The list must hold at least one item.
    for (const MenuItem* current = &menu.items.front();;) {
        OpenPopup(desktop, menu.shadow);
        OpenPopup(desktop, menu.window);
        WritePopupTitle(desktop, Edge::kTop, menu.title, kBright);
        current = ChooseItem(desktop, menu, current);
        ClosePopup(desktop, menu.window);
        ClosePopup(desktop, menu.shadow);

        const AfterItem after = current == nullptr ? AfterItem::kExit : current->action(desktop);
        if (after == AfterItem::kExit) return;
        // After kSameMenu the bar stays on the item just run, even one picked by hot key.
        if (after == AfterItem::kFreshMenu) current = &menu.items.front();
    }
}

}  // namespace ohmwork::quorvel
