/*
 * Turns a picture into printer codes, one band of eight rows at a time. The line spacing is set
 * once to 8/72 inch, so that bands of eight pins meet without a gap.
 */
#include "zephran/picture_tools/dot_matrix_file.h"

#include "platform/system/bytes.h"
#include "platform/text.h"
#include "zephran/picture_tools/picture_art.h"

namespace ohmwork::picture {
namespace {

constexpr int kPins = 8;

constexpr std::string_view kSetLineSpacing = "\033A";  // then a byte: 72nds of an inch
// An octal escape ends after three digits, so this is ESC followed by the character 2.
constexpr std::string_view kUseLineSpacing = "\0332";
constexpr std::string_view kDualDensityImage = "\033L";  // then a word: the number of columns

// The top pin is bit 7.
int ColumnByte(const Pixels& pixels, Point top) {
    int byte = 0;
    for (int pin = 0; pin < kPins; ++pin) {
        // Each step moves the earlier pins up one bit: ink under the top pin alone gives 128.
        byte = 2 * byte + (pixels.At(top + Point{0, pin}) != kPaper ? 1 : 0);
    }
    return byte;
}

}  // namespace

std::string DotMatrixImageStream(const Pixels& pixels, PrinterKind printer, int margin) {
    std::string stream(kSetLineSpacing);
    AppendByte(stream, kPins);
    if (printer == PrinterKind::kIbmOrOki) stream += kUseLineSpacing;
    for (int top = 0; top < pixels.Height(); top += kPins) {
        stream += kDualDensityImage;
        // The count must cover the margin too: 60 blank columns before 640 pixels make 700.
        AppendInt16(stream, margin + pixels.Width());
        stream += Repeated('\0', margin);
        for (int x = 0; x < pixels.Width(); ++x) AppendByte(stream, ColumnByte(pixels, {x, top}));
        stream += "\r\n";
    }
    return stream;
}

}  // namespace ohmwork::picture
