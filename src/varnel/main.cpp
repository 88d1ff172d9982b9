/*
 * Starts the program by passing VarnelMain and the command line to the window launcher.
 */
#include "platform/hosts/hosts.h"
#include "varnel/main_screen.h"
#include "varnel/precision.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow(ohmwork::varnel::kPrecision.program,
                                     ohmwork::varnel::VarnelMain, argc, argv);
}
