// Lists on the text screen, a page at a time. Each ends in graphics again.
#pragma once

#include "praxen/editor_screen.h"
#include "praxen/nodes.h"

namespace ohmwork::praxen {

// Every element with its point codes.
void ShowComponentList(Editor& editor);

// The components with their nodes and the values of their formulas. The caller redraws.
void ShowComponentList(Editor& editor, const NetList& net_list);

void ListValueList(Editor& editor);

}  // namespace ohmwork::praxen
