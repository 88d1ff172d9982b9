/*
 * Puts up two fixed pages of text and holds each until a key comes. Both build a list of cell and
 * text pairs, hand it to ShowPage, which clears the screen first, and then block in
 * ReadGrapherKey. The key's value is dropped, but ~ still ends the program there.
 */
#include "trivane/help_screen.h"

#include "trivane/figure.h"

namespace ohmwork::trivane {

// Leaves its page on the screen after the key, unlike ShowGrapherHelp, so whatever is drawn next
// has to clear it.
void ShowGrapherTitle(GrapherScreen& screen, std::string_view monitor) {
    // The texts are passed as views, and a string built by Concat lives only until this call ends,
    // so ShowPage has to draw them before it returns.
    ShowPage(
        screen,
        {
            {{2, 23}, "-----------"},
            {{3, 23}, "| TRIVANE |"},
            {{4, 23}, "-----------"},
            {{6, 15}, "3-Dimensional Graphing program"},
            {{15, 1},
             Concat("Configuration: Maximum polygons = ", kCapacity, ", points = ", kCapacity)},
            {{16, 1}, Concat("               Display monitor type = ", monitor)},
            {{19, 1}, "Press any key to begin ..."},
        });
    ReadGrapherKey(screen);
}

void ShowGrapherHelp(GrapherScreen& screen) {
    // A cell with one number starts at column 0. Continuation lines start at column 12 because a
    // command name padded to ten characters plus "- " is 12 cells wide.
    ShowPage(screen,
             {
                 {{0}, "---- HELP SCREEN ----"},
                 {{1}, "Summary of Commands:"},
                 {{3}, "Auto      - Save/Restore rotate/scale/translate commands."},
                 {{4}, "Blank     - Turn on/off menu blanking.  This blanks the menu"},
                 {{5, 12}, "after displaying the image, until you press a key."},
                 {{6}, "Draw      - Draw a new picture of the image, reflecting any"},
                 {{7, 12}, "rotation, scaling, or translation that has been done."},
                 {{8}, "File      - Read in a new function input file."},
                 {{9}, "Help      - Print this help message."},
                 {{10}, "Light     - Turn on/off light shading on the object."},
                 {{11}, "Quit      - Exit TRIVANE."},
                 {{12}, "Rotate    - Rotate object some number of degrees about an"},
                 {{13, 12}, "axis that you specify (X-out of screen, Y-horizontal on screen"},
                 {{14, 12}, "Z-vertical on screen)."},
                 {{15}, "Scale     - Scale object by factor in direction of one (or all)"},
                 {{16, 12}, "axes.  Factor < 1 shrinks object, factor > 1 enlarges it."},
                 {{17}, "Translate - Move object along any axis by a specified value."},
                 {{19}, "Press any key to return ..."},
             });
    ReadGrapherKey(screen);
    // Without this the help text would stay under the next picture.
    screen.graphics.Clear();
}

}  // namespace ohmwork::trivane
