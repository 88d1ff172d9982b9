/*
 * Carries out the block commands on the sheet and keeps the screen in step with it. A mark goes
 * from none to marking to marked, and transfer and deletion accept only the last. Frame and
 * elements are drawn by XOR: drawing them again in the same place removes them, so each must be
 * drawn once at its old place before the data change and once at the new place after.
 */
#include "praxen/block_screen.h"

#include "praxen/drawing_screen.h"
#include "praxen/status_line_screen.h"

namespace ohmwork::praxen {
namespace {

bool RequireMarkedBlock(Editor& editor) {
    const bool marked = editor.sheet.block.state == BlockState::kMarked;
    if (!marked) ShowStatus(editor, "No block marked");
    return marked;
}

void XorElementsInside(Editor& editor, Block block) {
    for (const Element& element : editor.sheet.drawing) {
        if (InsideBlock(element, block)) DrawElement(editor, element);
    }
}

void MoveBlockFrame(Editor& editor, Block corners) {
    XorBlockFrame(editor);
    // XorBlockFrame takes the corners from the sheet, so they change between the two calls.
    editor.sheet.block.corners = corners;
    XorBlockFrame(editor);
}

}  // namespace

void MarkBlock(Editor& editor) {
    BlockMark& block = editor.sheet.block;
    switch (block.state) {
        case BlockState::kNone:
            block = {BlockState::kMarking, {editor.sheet.cursor.B(), editor.sheet.cursor.B()}};
            XorBlockFrame(editor);
            ShowStatus(editor, "Marking block");
            break;
        case BlockState::kMarking:
            // While marking, the corners may lie either way round. Here (5,2) and (3,7) become
            // (3,2) and (5,7), the order that the transfer relies on. The rectangle is the same,
            // so its frame stays on the screen.
            block = {BlockState::kMarked, BlockBetween(block.corners.c1, block.corners.c2)};
            ShowStatus(editor, "Block marked");
            break;
        case BlockState::kMarked:
            XorBlockFrame(editor);
            block.state = BlockState::kNone;
            ShowStatus(editor, "Block unmarked");
            break;
    }
}

void StretchBlock(Editor& editor) {
    const Sheet& sheet = editor.sheet;
    if (sheet.block.state != BlockState::kMarking) return;
    MoveBlockFrame(editor, {sheet.block.corners.c1, sheet.cursor.B()});
}

void TransferMarkedBlock(Editor& editor, Transfer transfer) {
    if (!RequireMarkedBlock(editor)) return;
    Sheet& sheet = editor.sheet;
    // A copy, because MoveBlockFrame overwrites the sheet's corners below.
    const Block from = sheet.block.corners;
    const Block to = BlockAt(from, sheet.cursor.B());
    if (const auto obstacle = FindObstacle(sheet.drawing, from, to, transfer)) {
        ShowStatus(editor, obstacle == BlockObstacle::kBeyondLimits ? "Block beyound limits"
                                                                    : "Block overlaps elements");
        return;
    }
    // The moving elements must be taken off the screen while the drawing still holds their old
    // points.
    if (transfer == Transfer::kMove) XorElementsInside(editor, from);
    const bool whole = TransferBlock(sheet.drawing, from, to, transfer);
    // FindObstacle has made sure that no other element lies inside the target; XOR would wipe out
    // one that was already drawn there.
    XorElementsInside(editor, to);
    MoveBlockFrame(editor, to);
    sheet.drawing_modified = true;
    if (whole) {
        ClearStatusLine(editor);
    } else {
        FlashStatus(editor, "Drawing full: some elements not copied");
    }
}

void DeleteMarkedBlock(Editor& editor) {
    if (!RequireMarkedBlock(editor) || !ConfirmOnStatusLine(editor, "Delete block")) return;
    Sheet& sheet = editor.sheet;
    // The elements are wiped off the screen first, as afterwards the drawing no longer has them.
    // The block itself stays marked.
    XorElementsInside(editor, sheet.block.corners);
    DeleteBlock(sheet.drawing, sheet.block.corners);
    sheet.drawing_modified = true;
}

}  // namespace ohmwork::praxen
