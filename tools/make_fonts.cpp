// Turns the compressed PSF 1 console fonts into the C++ arrays that platform/screen/font.h
// declares.
//
//     make_fonts FONT_FOLDER OUTPUT.cpp

#include <zlib.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/screen/code_page.h"

namespace {

using Bytes = std::vector<unsigned char>;

// For the characters of the code page that a font lacks.
const std::map<char32_t, char32_t> kStandIns{
    {U'►', U'▶'}, {U'◄', U'◀'}, {U'å', U'a'}, {U'ì', U'i'}, {U'Å', U'A'}, {U'ò', U'o'},
    {U'₧', U'P'}, {U'⌐', U'¬'}, {U'∞', U'8'}, {U'∩', U'n'}, {U'≡', U'='},
};

// Reads at most 65536 bytes, far more than the 8196 that the header and 512 glyphs of 16 rows
// take. gzread returns -1 on an error, which becomes an empty result here and is then refused by
// ReadGlyphs.
Bytes Decompress(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot open " + path);
    Bytes bytes(1 << 16);
    bytes.resize(std::max(gzread(file, bytes.data(), bytes.size()), 0));
    gzclose(file);
    return bytes;
}

// The glyphs follow a four-byte header; then come the characters of each, ended by FFFF.
std::map<char32_t, Bytes> ReadGlyphs(const Bytes& font, std::size_t height) {
    if (font.size() < 4 || font[0] != 0x36 || font[1] != 0x04 || font[3] != height) {
        throw std::runtime_error("not a PSF 1 font of the expected height");
    }
    // Bit 0 of the mode byte tells a font of 512 glyphs from one of 256.
    const std::size_t count = (font[2] & 1) != 0 ? 512 : 256;
    std::map<char32_t, Bytes> glyphs;
    std::size_t glyph = 0;
    // The table begins after all glyph rows: at 4 + 256 * 16 = 4100 for 256 glyphs of height 16.
    // Entering the loop therefore proves that the rows are all present, and with glyph below count
    // the pointer to them stays inside the font.
    for (std::size_t at = 4 + count * height; at + 1 < font.size() && glyph < count; at += 2) {
        // Characters are stored low byte first.
        const char32_t character = font[at] | font[at + 1] << 8;
        const unsigned char* rows = &font[4 + glyph * height];
        if (character == 0xFFFF) {
            ++glyph;
        } else {
            // One glyph may serve several characters. If a character is listed twice, the first
            // glyph is kept.
            glyphs.try_emplace(character, rows, rows + height);
        }
    }
    return glyphs;
}

void WriteFont(std::ostream& out, const std::string& folder, int height) {
    const std::string path = folder + "/FullGreek-VGA" + std::to_string(height) + ".psf.gz";
    const auto glyphs = ReadGlyphs(Decompress(path), height);
    out << "constinit const Font kFont8x" << height << "{" << height << ", {{\n";
    for (char32_t character : ohmwork::kCodePage) {
        if (!glyphs.contains(character) && kStandIns.contains(character)) {
            character = kStandIns.at(character);
        }
        out << "    {8, {";
        for (const int row : glyphs.at(glyphs.contains(character) ? character : U'?')) {
            out << row << ",";
        }
        out << "}},\n";
    }
    out << "}}};\n";
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: make_fonts FONT_FOLDER OUTPUT.cpp");
    // All three fonts are built in memory first, so a missing or wrong font stops the run before
    // the output file is opened and emptied.
    std::ostringstream source;
    source << "#include \"platform/screen/font.h\"\nnamespace ohmwork {\n";
    for (const int height : {8, 14, 16}) WriteFont(source, argv[1], height);
    source << "}\n";
    // The flush forces the text out while the stream can still be tested; an error in the
    // destructor would go unnoticed.
    if (!(std::ofstream(argv[2]) << source.str() << std::flush)) {
        throw std::runtime_error("cannot write the output");
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_fonts: " << error.what() << '\n';
    return 1;
}
