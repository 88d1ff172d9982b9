/*
 * Starts Zephran in a window and returns the launcher's result as exit code.
 */
#include "platform/hosts/hosts.h"
#include "zephran/gate_editor_screen.h"

int main(int argc, char** argv) {
    return ohmwork::LaunchWithWindow("Zephran", ohmwork::zephran::ZephranMain, argc, argv);
}
