/*
 * Hands TrivaneMain to the host's window launcher and returns its result.
 */
#include "platform/hosts/hosts.h"
#include "trivane/grapher_menu.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Trivane", ohmwork::trivane::TrivaneMain, argc, argv);
}
