/*
 * Hands LumaroMain and the command line to the platform's launcher, and returns its result.
 */
#include "lumaro/main_menu.h"
#include "platform/hosts/hosts.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Lumaro", ohmwork::lumaro::LumaroMain, argc, argv);
}
