/*
 * Converts between a picture and its bytes in a file. Both directions use the same header words,
 * bottom-up row order and bit mask, so a change to one must be made in the other.
 */
#include "zephran/picture_tools/picture_file.h"

#include "platform/system/bytes.h"
#include "platform/text.h"
#include "zephran/picture_tools/picture_art.h"

namespace ohmwork::picture {
namespace {

constexpr int kBitsPerPixel = 1;

// For x = 10 this is 0x20, the third pixel of the second byte.
constexpr int PixelMask(int x) { return 0x80 >> x % 8; }

}  // namespace

std::string ToPicBuffer(const Pixels& pixels) {
    std::string bytes;
    for (const int word : {kBitsPerPixel, pixels.Width(), pixels.Height()}) {
        AppendInt16(bytes, word);
    }
    for (int y = pixels.Height() - 1; y >= 0; --y) {
        for (int left = 0; left < pixels.Width(); left += 8) {
            int byte = 0;
            for (int x = left; x < left + 8; ++x) {
                if (pixels.At({x, y}) != kPaper) byte |= PixelMask(x);
            }
            AppendByte(bytes, byte);
        }
    }
    return bytes;
}

Result<Surface> FromPicBuffer(std::string_view bytes, int width, int height) {
    // Checking the length first means that the reads below cannot run short. A 40 x 11 picture
    // takes 6 + 11 * 5 = 61 bytes.
    if (Length(bytes) != PicBufferSize(width, height)) {
        return Failure{Concat("The file must be ", PicBufferSize(width, height), " bytes long")};
    }
    ByteReader file(bytes);
    for (const int word : {kBitsPerPixel, width, height}) {
        if (file.Int16() != word) return Failure{"The picture's header is wrong"};
    }
    Surface picture(width, height);
    for (int y = height - 1; y >= 0; --y) {
        const std::string row = file.Bytes((width + 7) / 8);
        for (int x = 0; x < width; ++x) {
            // Sets only the ink and counts on a new Surface being all paper.
            if ((row[x / 8] & PixelMask(x)) != 0) picture.pixels.Set({x, y}, kInk);
        }
    }
    return picture;
}

}  // namespace ohmwork::picture
