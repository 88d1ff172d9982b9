/*
 * Starts the program by handing OrdaneMain to the window launcher.
 */
#include "ordane/main_menu.h"
#include "platform/hosts/hosts.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Ordane", ohmwork::ordane::OrdaneMain, argc, argv);
}
