/*
 * Builds framed text as strings, and runs a one-key menu inside such a frame. Choose sets the
 * window, writes the box from the top down, then puts the cursor back on the choice line and
 * leaves the key to ReadMenuKey.
 */
#include "dalvern/box_menu.h"

#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {

std::string Box::Line(std::string_view text, int indent) const {
    return Concat(Repeated(' ', margin), U'█'_cp, Repeated(' ', indent),
                  LeftAligned(text, width - indent), U'█'_cp, '\n');
}

std::string Box::Top() const { return Line(Repeated(U'▀'_cp, width)); }

std::string Box::Bottom() const { return Line(Repeated(U'▄'_cp, width)); }

std::string Box::Heading(std::string_view title) const {
    return Top() + Line(Centred(title, width)) + Bottom();
}

Key ReadMenuKey(Pc& pc, std::string_view valid, KeyRule rule) {
    for (;;) {
        const Key typed = pc.keyboard.ReadKey();
        const char letter = IsPrintable(typed) ? static_cast<char>(typed) : ' ';
        // The backspace returns the cursor to the letter, so the next key overwrites it.
        if (rule == KeyRule::kInsistWithEcho) pc.console.Write(letter, '\b');
        // The letter is raised before the search, so `valid` must hold capitals. A key that does
        // not print is looked up as a blank.
        if (valid.find(UpperCase(letter)) != std::string_view::npos) return UpperCase(typed);
        SoundRefusal(pc);
        if (rule == KeyRule::kSecondChance) return UpperCase(pc.keyboard.ReadKey());
    }
}

Key Choose(Pc& pc, const Menu& menu) {
    Console& console = pc.console;
    const Box box{1, menu.width};
    console.SetWindow(menu.window.left, menu.window.top, menu.window.right, menu.window.bottom);
    console.Write(box.Heading(menu.title), box.Line());
    for (const std::string& line : SplitLines(menu.lines))
        console.Write(box.Line(line, menu.indent));
    console.Write(box.Top());
    // Taken before the choice line is written, since the bottom edge then moves the cursor further
    // down.
    const int key_row = console.Row();
    console.Write(box.Line("ENTER CHOICE:", menu.indent), box.Bottom());
    console.MoveTo(menu.key_column, key_row);
    return ReadMenuKey(pc, menu.keys, menu.rule);
}

}  // namespace ohmwork::dalvern
