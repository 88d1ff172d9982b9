// The six submenus, each defined beside its forms.
#pragma once

#include <span>

#include "lumaro/form_screen.h"

namespace ohmwork::lumaro {

// The function key isn't stored here: it follows from the entry's place in the submenu's keys.
struct FormKey {
    std::string_view text;
    Form form;
};

struct Submenu {
    Caption title;
    int rule_length;
    int first_item_row;
    // The span doesn't own its entries, so the array behind it must outlive the menu. A ninth
    // entry could not be reached, because F9 leaves the submenu.
    std::span<const FormKey> keys;  // from F1
    Caption way_back;
};

inline constexpr std::string_view kWayBack = "[F9]/Back to main menu.Make selection";

extern const Submenu kSignalProcessingMenu;
extern const Submenu kWaveformGenerationMenu;
extern const Submenu kWaveformAcquisitionMenu;
extern const Submenu kWaveformArithmeticMenu;
extern const Submenu kWaveformInformationMenu;
extern const Submenu kProgramControlMenu;

}  // namespace ohmwork::lumaro
