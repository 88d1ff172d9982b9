/*
 * Starts the converter by handing OmbrelMain to the platform's launcher.
 */
#include "ombrel/converter_screen.h"
#include "platform/hosts/hosts.h"

int main(int argc, char** argv) { return ohmwork::Launch(ohmwork::ombrel::OmbrelMain, argc, argv); }
