/*
 * Moves the whole drawing between the screen, a disk file and the printer. Saving encodes the
 * screen's pixels as one record, and loading decodes such a record and pastes it back. A warning
 * that is returned is left for the command prompt to show; an empty one means that nothing more
 * need be said.
 */
#include "quillon/file_menu.h"

#include "platform/system/files.h"
#include "zephran/picture_tools/picture_file.h"

namespace ohmwork::quillon {
namespace {

using picture::EditorScreen;
using picture::FailureText;
using picture::Warning;

constexpr std::string_view kExtension = ".QLN";
constexpr int kPrintMargin = 8;

}  // namespace

Warning SaveScreen(EditorScreen& screen) {
    // Must come before the pixels are read, or the status lines and the cursor would be saved as
    // part of the drawing.
    screen.HideStatusAndCursor();
    const std::string record = picture::ToPicBuffer(screen.pc.screen.surface.pixels);
    return PromptAndSave(screen, kExtension, record);
}

Warning GetScreen(EditorScreen& screen) {
    if (!Confirm(screen, picture::kOverwriteQuestion)) return std::nullopt;
    const auto record = ReadFile(PromptFileName(screen, kExtension));
    if (!record) {
        if (record.error() == ErrorCode::kDiskRead) {
            return FailureText("loaded", Describe(record.error()));
        }
        screen.ShowStatusRows({"             File not found.  Check spelling and disk.", "", ""});
        picture::ReadCommandKey(screen.pc);
        return std::nullopt;
    }
    const auto drawing =
        picture::FromPicBuffer(*record, kMode640x200x2.width, kMode640x200x2.height);
    if (!drawing) return FailureText("loaded", drawing.error());
    // The old drawing goes only once the new one has been decoded, so a bad file costs nothing.
    screen.Clear();
    screen.graphics.View().Paste({}, *drawing);
    return std::nullopt;
}

Warning PrintSchematicImage(EditorScreen& screen) {
    return PrintDrawing(screen, picture::PrinterKind::kIbmOrOki, kPrintMargin);
}

}  // namespace ohmwork::quillon
