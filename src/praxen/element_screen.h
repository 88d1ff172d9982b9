// The commands that place, turn, erase and name elements.
#pragma once

#include "praxen/editor_screen.h"

namespace ohmwork::praxen {

// On the cursor's edge, unless there is no room for it.
void InsertElement(Editor& editor, const ElementType& type);

// Where several elements share the cursor's edge, these three take the last.
void InvertElement(Editor& editor);
void ReflectElement(Editor& editor);
void EraseElementAtCursor(Editor& editor);

void EraseAllElements(Editor& editor);

// These two ask for names and parameters.
void EditElementsAtCursor(Editor& editor);
void EditAllElements(Editor& editor);

}  // namespace ohmwork::praxen
