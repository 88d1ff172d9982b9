/*
 * Draws the standing parts of the screen: the title on the top row, the banner on the bottom row
 * and the command diagram. Each function selects the area it needs, and that area stays selected
 * afterwards. ShowTitleHeader clears the whole screen, so it has to come before the other two.
 */
#include "kelbrin/mimic_screen.h"

#include "kelbrin/dialog_screen.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

constexpr Rect kMimicWindow{2, 2, 79, 11};

struct ColouredText {
    Colour colour;
    std::string_view text;
};

// The pieces are written one after another, each starting where the last ended, so one row can
// have several colours. The line ends make ten rows, just what the window holds, and the last
// piece has none because it would scroll the first row away.
constexpr std::array<ColouredText, 15> kMimicDiagram{{
    {ColourScheme::kHighlight, " A,B,R,Q: "},
    {ColourScheme::kB, " 1: get  2: show  3: print  4: evaluate  5: modify  6: clear\n"},
    {ColourScheme::kA, " Save R or Q:      7: A or B ← R      8: A or B ← Q\n"_cp},
    {ColourScheme::kHighlight, "   9: R ← A + B   10: R ← A - B  11: R ← A * B "_cp},
    {ColourScheme::kB, " 12: A/B, R ← rem  Q ← quot\n"_cp},
    {ColourScheme::kHighlight, "  13: R ← k * A\n"_cp},
    {ColourScheme::kA,
     "  14: even/odd A  15: roots of A   16: root ops. on A  17: Hurwitz test on A\n"},
    {ColourScheme::kA, "  18: bilinear A  19: reverse A"},
    {ColourScheme::kHeading, "    20: R ← Bessel      21: R ← Chebychev I\n"_cp},
    {ColourScheme::kHighlight, "      ┌───A─→─▒▒▒─→─R───┐\n"_cp},
    {ColourScheme::kHighlight, "      ├───B─→─▒▒▒─→─Q───┤"_cp},
    {ColourScheme::kA, "          22: store           23: retrieve\n"},
    {ColourScheme::kHighlight, "      └───←────────←────┘"_cp},
    {ColourScheme::kA, "          24: polynomial store status\n         25: set screen format    "},
    {ColourScheme::kWarning, " 26: information     27: QUIT"},
}};

}  // namespace

void ShowTitleHeader(Pc& pc, Colour background) {
    pc.console.SetTextColour(kBlack);
    ClearWindow(pc, kWholeScreen, background);
    pc.console.WriteAt(5, 1, "          Polynomial Calculator     Version  ",
                       FormatInteger(kVersion, 2), ':', FormatInteger(kRelease, 2), ':',
                       FormatInteger(kBuild, 2));
}

void ShowBanner(Pc& pc) {
    // The banner's row is counted on the whole screen, so a smaller window must not be in force.
    pc.console.SetWholeScreen();
    pc.console.WriteAt(
        5, kTextRows, Centred("Type the number of a command and press Enter; 26 explains them", 64),
        "♫  ♫"_cp);
}

void DrawMimicMenu(Pc& pc) {
    ClearWindow(pc, kMimicWindow, kBlack);
    // The colour of the last piece stays set, so the caller chooses its own before writing more.
    for (const ColouredText& piece : kMimicDiagram) WriteIn(pc, piece.colour, piece.text);
}

}  // namespace ohmwork::kelbrin
