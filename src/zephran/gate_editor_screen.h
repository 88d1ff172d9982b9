#pragma once

#include "platform/pc.h"

namespace ohmwork::zephran {

// The whole program: the title, then one command for each key.
int ZephranMain(Pc& pc);

}  // namespace ohmwork::zephran
