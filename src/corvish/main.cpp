/*
 * Passes CorvishMain to the platform's launcher and returns what that returns.
 */
#include "corvish/main_menu.h"
#include "platform/hosts/hosts.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Corvish", ohmwork::corvish::CorvishMain, argc, argv);
}
