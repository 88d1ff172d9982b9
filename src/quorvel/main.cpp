/*
 * Hands QuorvelMain and the command line to Launch and returns its result.
 */
#include "platform/hosts/hosts.h"
#include "quorvel/start_screen.h"

int main(int argc, char** argv) {
    return ohmwork::Launch(ohmwork::quorvel::QuorvelMain, argc, argv);
}
