#include "platform/hosts/hosts.h"
#include "varnel/main_screen.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Varnel", ohmwork::varnel::VarnelMain, argc, argv);
}
