/*
 * Hands KelbrinMain to the platform's Launch and returns its result as the exit status.
 */
#include "kelbrin/command_menu.h"
#include "platform/hosts/hosts.h"

int main(int argc, char** argv) {
    return ohmwork::Launch(ohmwork::kelbrin::KelbrinMain, argc, argv);
}
