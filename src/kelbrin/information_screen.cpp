/*
 * Shows an identity box and then the help pages, one key press apart, each page partly covering
 * the one before. The pages are a constant table, and the loop only opens a box, writes the text
 * and pauses. The boxes cover the diagram and the banner, so both are drawn again at the end.
 */
#include "kelbrin/information_screen.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/mimic_screen.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

constexpr Rect kIdentityBox{8, 3, 34, 11};

// Each page lies one step down and to the right of the one before.
constexpr Rect PageBox(int page) { return {page + 1, page + 1, 2 * page + 69, page + 20}; }

// The views own nothing. They refer to string literals, which last as long as the program.
struct HelpPage {
    std::string_view title;
    Colour background;
    std::string_view text;
};

// The texts below carry these limits as plain figures, so changing a constant stops the build here
// until the pages agree with it.
static_assert(kHighestDegree == 30 && kStoreSlots == 9 && kLongestName == 15,
              "the help pages give these limits");

// Each raw string is shown exactly as typed, and it begins with a line end, so the first row of
// the window stays blank. A page of up to 15 further lines leaves row 17 free for the message of
// PauseInBox; a longer one would be scrolled and lose its top. Lines must also fit the window,
// which is 70 columns wide on the first page.
constexpr std::array kHelpPages{
    HelpPage{" first help window ", ColourScheme::kB, R"(
  Kelbrin computes with real polynomials.  Type the number of a
  command from the diagram and press Enter.  A question about a
  register, or one marked (Y/N), takes a single key.

  Begin with 1 (get): give the degree, then the coefficients from
  the constant term up.  For 2 + 3x + x^2 the degree is 2 and the
  coefficients are 2, 3 and 1.

  Write a number as 4, -0.5 or 2.2e-9.  A decimal point needs a
  figure on each side: 0.5, not .5.  An empty line keeps the
  present value, where there is one.

  Coefficients hold about eleven significant digits, up to 1.7e38.
)"},
    HelpPage{" second help window ", ColourScheme::kA, R"(
  As indicated by the 'Mimic' diagram, the calculator works with
  two source-polynomials, A and B, and the result of the selected
  operation is, in most cases, put into polynomial R.   To keep the
  result for later calculations, it should be saved in A, B or the
  store.

 All operations except root-finding are almost instantaneous.  A 286
  or 386 based machine is preferable if extensive root-finding
  is required.

 If you have a colour monitor you may prefer the alternative
  version "MENDRIX.EXE" which uses greater precision and uses
  a numeric coprocessor if its presence is detected.
)"},
    HelpPage{" third help window ", ColourScheme::kQ, R"(
    The maximum polynomial degree is 30

    In the event of a runtime error, a partial recovery
    is attempted, but subsequent operation may be abnormal.

    The program uses a small data-file called
                   POLSZTOR.DAT
    to store polynomials on disc,  The default drive is always used
    If this data-file cannot be found when execution commences,
    it will be created.
    The file holds 9 polynomials
    A name of up to 15 characters may be stored with each polynomial.
)"},
    HelpPage{" fourth help window ", ColourScheme::kHeading, R"(
  15 finds all the roots of A together, to about six decimals.  If it
  reports poor convergence, do not rely on them: this happens with
  repeated roots and with high degrees.  Conjugate pairs can be shown
  as second-order factors, and chosen ones multiplied together into Q.

  16 negates, scales, shifts or inverts the roots of A without finding
  them.  Scaling by k moves a filter's cut-off from 1 to k rad/s.

  17 tests by Routh's method whether all the roots of A lie in the
  left half-plane, as the poles of a stable system must.

  Q also takes the quotient of 12 and the odd part of 14.  To show,
  print or store it, first save it in A or B with 8.
)"},
    HelpPage{" last help window ", ColourScheme::kHighlight, R"(
  20 gives the denominator of a Bessel (maximally flat delay) filter,
  and 21 the Chebychev polynomial that ripples between -1 and 1.

  18 substitutes a bilinear fraction for x and clears the denominators.
  Type 2 turns a polynomial in s into one in 1/z for a digital filter.
  Type 3 maps the inside of the unit circle onto the left half-plane:
  save its result in A, and 17 tests a sampled system for stability.

  22 and 23 store and retrieve polynomials, and 24 lists the store.
  It is written to disc when you leave; A, B, R and Q are not kept.

  25 sets the number of decimals in a listing.  3 prints on LPT1.
)"},
};

}  // namespace

void InformationCommand(Pc& pc, Calculator& /*calculator*/) {
    OpenTitledBox(pc, " whatami ", ColourScheme::kHighlight, kIdentityBox);
    pc.console.WriteLine("\n  This is KELBRIN");
    pc.console.WriteLine("    Version: ", FormatInteger(kVersion, 2));
    pc.console.WriteLine("    Release: ", FormatInteger(kRelease, 2));
    // This window has only 7 rows, from 5 to 11 of the screen, so PauseInBox with its message on
    // row 17 cannot be used.
    pc.console.WriteAt(1, 6, " press any key to continue ");
    pc.keyboard.ReadKey();

    int number = 0;
    for (const HelpPage& page : kHelpPages) {
        // The number is raised before use, so pages count from 1. Page 1 takes columns 2 to 71 and
        // rows 2 to 21, page 5 columns 6 to 79 and rows 6 to 25. A sixth would reach column 81 and
        // row 26, beyond a screen of 80 by 25.
        OpenTitledBox(pc, page.title, page.background, PageBox(++number));
        pc.console.Write(page.text);
        PauseInBox(pc);
    }
    // No box touches row 1, so whatever stands there is kept.
    ClearWindow(pc, {1, 2, kTextColumns, kTextRows}, ColourScheme::kA);
    // The banner selects the whole screen for itself, which is needed as the window now starts on
    // row 2. The diagram comes last, so its window is the one left selected.
    ShowBanner(pc);
    DrawMimicMenu(pc);
}

}  // namespace ohmwork::kelbrin
