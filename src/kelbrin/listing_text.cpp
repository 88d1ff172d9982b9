/*
 * Turns polynomials, roots and times into text and writes nothing itself, so the same pieces serve
 * the screen and the printer. TermsText lays out the terms for both, and the two printouts put a
 * stamp in front of it.
 */
#include "kelbrin/listing_text.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

// Printouts take this fixed format, while other callers of TermsText pass their own.
constexpr DisplayFormat kPrinterFormat{3, 6, 12};

std::string RootText(Root root, std::string_view gap) {
    // The imaginary part keeps its own sign after the plus. The radius is the distance from the
    // origin: 5 for 3 + j4.
    return Concat(FormatFixed(root.real(), 12, 8), " + j*", FormatFixed(root.imag(), 12, 8), gap,
                  "radius : ", FormatFixed(std::abs(root), 12, 8));
}

std::string StampText(const PrintStamp& stamp) {
    const DateTime& time = stamp.time;
    return Concat("date ", FormatInteger(time.day, 2), '/', FormatInteger(time.month, 2), '/',
                  FormatInteger(time.year, 2), " at ", ClockText(time),
                  "    ref: ", FormatInteger(stamp.command_count, 2));
}

}  // namespace

std::string TermsText(const Polynomial& p, DisplayFormat format) {
    std::string text;
    for (int k = 0; k <= Degree(p); ++k) {
        // With 3 terms to a line and degree 4, powers 0 to 2 fill the first line and 3 and 4 the
        // second. per_line must not be zero.
        if (k % format.per_line == 0) text += '\n';
        text += Concat(FormatFixed(p[k], format.width, format.decimals), " x X^",
                       FormatInteger(k, 2), k < Degree(p) ? " + " : "");
    }
    return text;
}

std::string RootLine(Root root) { return Concat(' ', RootText(root, "   ")); }

std::string FactorLine(ConjugatePairFactor factor) {
    // The factor of x^2 is always 1, so only two coefficients are kept. The roots 1 + j2 and 1 -
    // j2 give c0 = 5 and c1 = -2.
    return Concat(FormatFixed(factor.c0, 11, 7), " * X^0 + ", FormatFixed(factor.c1, 11, 7),
                  " * X^1 + 1.00000 * X^2");
}

std::string ClockText(const DateTime& time) {
    return Concat(FormatInteger(time.hour, 2), ':', FormatInteger(time.minute, 2));
}

std::string PolynomialPrintout(const PrintStamp& stamp, char letter, const Polynomial& p) {
    return Concat("\n    ", StampText(stamp), "    Polynomial ", letter, ", degree ",
                  FormatInteger(Degree(p), 2), '\n', TermsText(p, kPrinterFormat), '\n');
}

std::string RootsPrintout(const PrintStamp& stamp, const Polynomial& p,
                          const RootEstimates& found) {
    // Roots that did not converge are still printed, but with the warning above them.
    std::string text = Concat(
        "\n   ", StampText(stamp), "    Polynomial: \n", TermsText(p, kPrinterFormat), "\n\n",
        found.converged ? "" : Concat(kPoorConvergenceWarning, '\n'), " Polynomial roots: \n\n");
    for (const Root root : found.roots) text += Concat("    ", RootText(root, "      "), '\n');
    return text;
}

}  // namespace ohmwork::kelbrin
