/*
 * Takes a net-list apart field by field and interprets element names and phase lists.
 */
#include "console_dialog/net_list_file.h"

namespace ohmwork::dialog {

NetListElementKind KindOfElement(std::string_view name) {
    // The name must not be empty, since front() has no meaning then. Either case of the letter
    // will do.
    switch (UpperCase(name.front())) {
        case 'C': return NetListElementKind::kCapacitor;
        case 'S': return NetListElementKind::kSwitch;
        case 'P': return NetListElementKind::kToggleSwitch;
        case 'A':
        case 'O': return NetListElementKind::kAmplifier;
        case 'V': return NetListElementKind::kSource;
        default: return NetListElementKind::kUnknown;
    }
}

std::optional<std::string> NetListFile::ReadName() {
    if (scanner_.AtEnd()) return std::nullopt;
    return std::string(scanner_.Word());
}

std::vector<int> NetListFile::ReadPhases() {
    std::vector<int> phases;
    while (!scanner_.AtLineEnd()) phases.push_back(ReadInteger());
    return phases;
}

bool TogglesToFirstNode(const std::vector<int>& phases, int phase) {
    // The list {2, 3} gives true for phases 2 and 3 and false for phase 1.
    return phases.empty() ? phase == 1 : std::ranges::count(phases, phase) > 0;
}

}  // namespace ohmwork::dialog
