/*
 * Starts PraxenMain through the window launcher and returns the launcher's result.
 */
#include "platform/hosts/hosts.h"
#include "praxen/command_screen.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Praxen", ohmwork::praxen::PraxenMain, argc, argv);
}
