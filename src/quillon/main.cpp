/*
 * Launches the editor in a window, with QuillonMain as its entry.
 */
#include "platform/hosts/hosts.h"
#include "quillon/schematic_editor_screen.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Quillon", ohmwork::quillon::QuillonMain, argc, argv);
}
