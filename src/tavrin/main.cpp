/*
 * Hands TavrinMain and the command line to the platform's launcher.
 */
#include "platform/hosts/hosts.h"
#include "tavrin/main_menu.h"

int main(int argc, char** argv) { return ohmwork::Launch(ohmwork::tavrin::TavrinMain, argc, argv); }
