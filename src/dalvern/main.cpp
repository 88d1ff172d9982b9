/*
 * Runs DalvernMain through LaunchWithWindow and returns the result as the exit code.
 */
#include "dalvern/main_menu.h"
#include "platform/hosts/hosts.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Dalvern", ohmwork::dalvern::DalvernMain, argc, argv);
}
