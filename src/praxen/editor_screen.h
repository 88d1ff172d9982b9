// All that the editor's screens share.
#pragma once

#include <string>

#include "platform/graphics/graphics_kernel.h"
#include "praxen/block.h"
#include "praxen/editor_window.h"
#include "praxen/formula.h"

namespace ohmwork::praxen {

inline constexpr Milliseconds kMessageTime{1000};

struct EditorColours {
    Colour mark;
    Colour grid;
    Colour draw;
};

enum class BlockState { kNone, kMarking, kMarked };

struct BlockMark {
    BlockState state = BlockState::kNone;
    Block corners;  // in any order while the second still follows the cursor
};

// What a restart with another circuit begins anew.
struct Sheet {
    Drawing drawing;
    bool drawing_modified = false;
    EditorWindow window;
    Edge cursor;
    BlockMark block;
    bool node_numbers_shown = false;
};

struct Editor {
    // Leaves the screen in graphics, with an empty sheet that is not drawn yet.
    Editor(Pc& its_pc, const GraphicsKernel& started);

    Pc& pc;
    GraphicsKernel graphics;
    EditorColours colours;
    Surface cursor_marker;

    Sheet sheet;
    ValueList values;
    char net_list_separator = ' ';
    std::string circuit_base_name;
    std::string value_list_base_name;
    std::string program_to_execute;

    bool insert_mode = false;  // of the status line's editor
    std::string last_status_text;
};

// With the window on the middle of the grid and the cursor in the middle of the window.
Sheet EmptySheet(const GraphicsKernel& graphics);

}  // namespace ohmwork::praxen
