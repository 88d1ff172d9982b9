/*
 * Shows a list on the text screen page by page and then goes back to graphics. ShowPages does the
 * paging for the public functions, which pass it a heading with a page length, the items, and a
 * function that makes the text after an item's name. That function may have effects of its own:
 * for a net-list it evaluates formulas, which can change the editor's values.
 */
#include "praxen/list_screen.h"

#include "console_dialog/console_dialog.h"
#include "praxen/circuit_file.h"
#include "praxen/drawing_screen.h"
#include "praxen/net_list_text.h"
#include "praxen/status_line_screen.h"

namespace ohmwork::praxen {
namespace {

struct ListLayout {
    std::string_view heading;
    std::size_t lines_per_page;
};

constexpr ListLayout kComponentList{"[Component list:]", 19};
constexpr ListLayout kValueList{"[Value list:]", 20};

// An item's line is its name in yellow and then its fields.
template <typename Items, typename Fields>
void ShowPages(Pc& pc, const ListLayout& layout, const Items& items, const Fields& fields_of,
               std::string_view footer = "") {
    dialog::ColourTextDevice screen(pc);
    pc.console.EnterTextMode();
    screen.Write(layout.heading, "\n\n");
    for (std::size_t next = 0;;) {
        // With 45 values and 20 lines a page, the pages end at 20, 40 and 45.
        const std::size_t page_end = std::min(next + layout.lines_per_page, items.size());
        for (; next < page_end; ++next) {
            screen.Write('[', items[next].name, ']');
            pc.console.WriteLine(fields_of(items[next]));
        }
        const bool more = next < items.size();
        screen.Write(more ? "More..." : Concat("--[//]--", footer));
        // The key is awaited on the last page too, or it would vanish unread. After an earlier Esc
        // the formulas of the remaining items are not evaluated here.
        if (pc.keyboard.ReadKey() == key::kEsc || !more) break;
        screen.WriteLine();
    }
}

}  // namespace

void ShowComponentList(Editor& editor) {
    const Drawing& drawing = editor.sheet.drawing;
    if (drawing.empty()) return;
    ShowPages(editor.pc, kComponentList, drawing, DrawingFields);
    RedrawScreen(editor);
}

void ShowComponentList(Editor& editor, const NetList& net_list) {
    const auto fields = [&editor](const Element& component) {
        return NetListFields(component, editor.net_list_separator, editor.values);
    };
    ShowPages(editor.pc, kComponentList, net_list.components, fields,
              Concat("\nNumber of nodes: [", net_list.node_count, ']'));
    ReturnToGraphics(editor);
}

void ListValueList(Editor& editor) {
    if (editor.values.empty()) {
        FlashStatus(editor, "* No active value list");
        return;
    }
    ShowPages(editor.pc, kValueList, editor.values,
              [](const ValueEntry& entry) { return ' ' + FormatScientific(entry.value); });
    RedrawScreen(editor);
}

}  // namespace ohmwork::praxen
