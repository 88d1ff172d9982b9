/*
 * Declares the editor's entry point, which main passes to the launcher.
 */
#pragma once

#include "platform/pc.h"

namespace ohmwork::quillon {

int QuillonMain(Pc& pc);

}  // namespace ohmwork::quillon
