/*
 * Runs the program from the title screen through its menus to the exit. Every menu goes through
 * Choose, which draws the items and then reads keys until one is chosen, returning a number that
 * counts from 1. RunMainMenu turns that number into the editor, the printing of blank maps or the
 * help, and draws its menu afresh after each, since those screens replace it. OrdaneMain starts
 * the graphics before anything is drawn and goes back to text mode at the end.
 */
#include "ordane/main_menu.h"

#include <span>

#include "ordane/editor_screen.h"
#include "ordane/help_screen.h"
#include "ordane/printer_screen.h"

namespace ohmwork::ordane {
namespace {

constexpr Adapter kCgaPalette1{Driver::kCga, 1};
constexpr int kNoGraphicsExitCode = 1;
constexpr Rect kWholeScreen{0, 0, 319, 199};

using MenuItemTexts = std::span<const char* const>;

constexpr std::array kMainMenuItems{"3-variables",      "4-variables", "5-variables",
                                    "Print blank maps", "Help",        "Exit"};
constexpr std::array kVariableMenuItems{"3-variables", "4-variables", "5-variables",
                                        "Go To Main Menu"};
constexpr std::array kMapCountMenuItems{"1", "2", "3", "4", "5", "Go To Main Menu"};

// Items count from 1, and the first three of the main and variable menus are the sizes of map.
constexpr int kPrintItem = 4, kHelpItem = 5, kExitItem = 6;
// Item 1 gives 3 variables and item 3 gives 5, so the sizes must stay first and in rising order in
// both menus.
constexpr int VariableCountOf(int item) { return kFewestVariables + item - 1; }

// The initials of the main menu's items; each chooses the same place in every menu.
constexpr std::string_view kHotKeys = "345PHE";

// Neighbouring boxes share an edge: item 1 spans y 40 to 60 and item 2 spans 60 to 80.
constexpr Rect ItemBox(int item) { return {90, 20 * item + 20, 230, 20 * item + 40}; }

// The bar is a second frame three pixels inside the item's box, so drawing it in black removes it
// without touching the box.
void DrawHighlightBar(Display& display, int item, Colour colour) {
    display.Box(ItemBox(item).Grown(-3), colour);
}

void DrawBoxedMenu(Display& display, std::string_view title, MenuItemTexts items) {
    display.graphics.Clear();
    display.graphics.SetBackground(kBlack);
    display.Box(kWholeScreen);
    display.Write({kMiddleX, 20}, title, kCentredText);
    for (int item = 1; item <= std::ssize(items); ++item) {
        display.Box(ItemBox(item));
        display.Write({kMiddleX, ItemBox(item).top + 10}, items[item - 1], kCentredText);
    }
}

// Returns the chosen item, from 1 to count. The count must not exceed the length of kHotKeys,
// which is indexed by item.
int ReadMenuKey(Display& display, int count) {
    for (int selection = 1;;) {
        DrawHighlightBar(display, selection, kWhite);
        const Key pressed = UpperCase(display.pc.keyboard.ReadKey());
        if (pressed == key::kEnter) return selection;
        // A hot key chooses at once, without Enter. The search stops at count, so in a menu of
        // four items H and E do nothing.
        for (int item = 1; item <= count; ++item) {
            if (pressed == kHotKeys[item - 1]) return item;
        }
        // The old bar must go before the selection changes, or it would stay on the screen beside
        // the new one.
        DrawHighlightBar(display, selection, kBlack);
        // Up from the first item goes to the last, and Down from the last goes to the first.
        if (pressed == key::kUp) selection = selection == 1 ? count : selection - 1;
        if (pressed == key::kDown) selection = selection == count ? 1 : selection + 1;
    }
}

int Choose(Display& display, std::string_view title, MenuItemTexts items) {
    DrawBoxedMenu(display, title, items);
    return ReadMenuKey(display, static_cast<int>(items.size()));
}

void PrintBlankMaps(Display& display) {
    const int size = Choose(display, "Number of Variables Menu", kVariableMenuItems);
    // The last item of both menus goes back, so its number equals the length of the list.
    if (size == std::ssize(kVariableMenuItems)) return;
    const int copies = Choose(display, "Number of Maps to Print Menu", kMapCountMenuItems);
    if (copies == std::ssize(kMapCountMenuItems)) return;
    display.graphics.Clear();  // A report of a printer fault would cut through the menu.
    // The item number serves directly as the number of copies, since the items before the last are
    // "1" to "5" in order.
    PrintMap(display, MapCells(VariableCountOf(size)), copies);
}

void ShowTitleScreen(Display& display) {
    display.graphics.SetBackground(kBlue);
    display.Box(kWholeScreen);
    display.Write({kMiddleX, 100}, "Karnaugh Maps", {&kFont8x8, 3, Align::kCentre, Align::kCentre});
    display.pc.keyboard.Pause(Milliseconds{1000});
}

void RunMainMenu(Display& display) {
    for (;;) {
        // Items 1 to 3 have no case of their own and reach the default, where item 2 opens a map
        // of 4 variables.
        switch (const int item = Choose(display, "Karnaugh Maps Main Menu", kMainMenuItems)) {
            case kPrintItem: PrintBlankMaps(display); break;
            case kHelpItem: PageHelpFile(display, "HelpMain.txt"); break;
            case kExitItem: return;
            default: EditMap(display, VariableCountOf(item));
        }
    }
}

}  // namespace

int OrdaneMain(Pc& pc) {
    const auto graphics = GraphicsKernel::Start(pc, kCgaPalette1, GraphicsDriverDirectory());
    // Without graphics there is no screen to draw on, so the reason goes to the text console and
    // the program ends with code 1.
    if (!graphics) {
        pc.console.WriteLine("Graphics error: ", graphics.error(), "\nProgram aborted...");
        return kNoGraphicsExitCode;
    }
    Display display{pc, *graphics};
    ShowTitleScreen(display);
    RunMainMenu(display);
    pc.console.EnterTextMode();
    return 0;
}

}  // namespace ohmwork::ordane
