/*
 * Hands PellmarMain to the platform's launcher, whose result becomes the exit status.
 */
#include "pellmar/main_menu.h"
#include "platform/hosts/hosts.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Pellmar", ohmwork::pellmar::PellmarMain, argc, argv);
}
