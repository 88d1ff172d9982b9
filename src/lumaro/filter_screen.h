/*
 * Declares the digital filter form, which the signal processing submenu starts on F3.
 */
#pragma once

#include "lumaro/form_screen.h"

namespace ohmwork::lumaro {

FormEnd DigitalFilterForm(Laboratory& lab);

}  // namespace ohmwork::lumaro
