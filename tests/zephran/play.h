#pragma once

#include <gmock/gmock.h>

#include "support/harness.h"
#include "zephran/gate_editor_screen.h"
#include "zephran/picture_tools/editor_screen.h"

namespace ohmwork::zephran {

// Plays keys from the empty grid on.
inline test::Outcome Edit(std::string_view keys) {
    return test::Play(ZephranMain, Concat(' ', keys));
}

// The drawing that the keys leave, without the cursor.
inline Pixels Drawing(std::string_view keys) {
    return Edit(Concat(keys, 'h')).screen.surface.pixels.Copy(picture::kDrawingArea);
}

using test::Times;

// Both count from 1.
inline std::string GoTo(int column, int row) {
    return Times(5, "<Up><Left>") + Times(column - 1, "<Right>") + Times(row - 1, "<Down>");
}

// AND gates, column by column, with each input on a signal of its own: a, b, c ...
inline std::string WithSignals(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) keys += GoTo(i / 12 + 1, i / 2 % 6 + 1) + '3';
        keys += Concat('c', i % 2 + 1, '1', static_cast<char>('a' + i));
    }
    return keys;
}

inline std::string Warned(std::string_view text) { return Concat("           WARNING: ", text); }

}  // namespace ohmwork::zephran
