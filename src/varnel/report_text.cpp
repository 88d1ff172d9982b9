/*
 * Builds the blocks of the report as strings and leaves the writing to the caller. Both tables
 * share one title, one heading line and one row format, whose three columns must keep the same
 * widths. Polynomials are told in powers of z counted in steps of 1/P, whichever variable they are
 * stored in.
 */
#include "varnel/report_text.h"

#include "console_dialog/console_dialog.h"

namespace ohmwork::varnel {
namespace {

// A width of 15 with 9 decimals leaves 5 places for the sign and the whole part, so -1234 just
// fits.
constexpr int kWidth = 15;
constexpr int kDecimals = 9;

// Two to a line. Those of a partial or phase numerator are mostly zeros, which are left out.
std::string Terms(const NamedPolynomial& named, int phases) {
    // The terms are divided by the leading coefficient, which must not be 0. ReportPolynomial has
    // already dealt with the zero polynomial.
    const NetworkPolynomial& p = named.polynomial;
    const bool all_terms =
        named.kind == PolynomialKind::kDenominator || named.kind == PolynomialKind::kGlobal;
    std::string text;
    int written = 0;
    for (int k = 0; k <= p.Degree(); ++k) {
        if (p.coefficients[k] == 0 && !all_terms) continue;
        // In z, each k is a whole power: with 2 phases and an offset of 1, k = 2 gives 5 steps of
        // 1/2, written 2 1/2. The other kinds count in such steps already.
        const int exponent = IsInZ(named.kind) ? k * phases + p.phase_offset : k;
        text += Concat(FixedRealText(p.coefficients[k] / p.Leading()), " z^(",
                       ExponentText(exponent, phases), ')');
        // The last term is the leading one, which is not 0, so it is not skipped and the text ends
        // with a line break.
        if (++written % 2 == 0 || k == p.Degree()) text += '\n';
    }
    return text;
}

// Leaves the line open, so that ReportFrequencyTable can add the hold time to it.
std::string TableTitle(std::string_view response, std::string_view name,
                       const AnalysisSettings& analysis) {
    return Concat('\n', response, " response; ", name,
                  "; Sw. freq.=", dialog::FormatReal(analysis.switching_frequency), " Hz");
}

std::string TableHeadings(std::string_view first, std::string_view second, std::string_view third) {
    return Concat('\n', RightAligned(first, kWidth), RightAligned(second, kWidth),
                  RightAligned(third, kWidth), "\n\n");
}

// However long a number grows, it keeps a blank before it.
std::string TableRow(Real abscissa, ResponseValue first, ResponseValue second) {
    return Concat(FixedRealText(abscissa), ' ', ResponseValueText(first, kWidth - 1, kDecimals),
                  ' ', ResponseValueText(second, kWidth - 1, kDecimals), '\n');
}

std::string ExcitationText(const TransientSettings& settings) {
    switch (settings.excitation) {
        case Excitation::kImpulse: return "Unit impulse";
        case Excitation::kStep: return "Unit step";
        case Excitation::kSinusoid: break;
    }
    return Concat("Unit sinusoid: ", FixedRealText(settings.frequency), " Hz, ",
                  FixedRealText(settings.phase), " degrees");
}

}  // namespace

std::string FixedRealText(Real value) { return FormatFixed(value, kWidth, kDecimals); }

std::string ResponseValueText(ResponseValue value, int width, int decimals) {
    return value ? FormatFixed(*value, width, decimals) : RightAligned("overflow", width);
}

std::string ExponentText(int exponent, int phases) {
    const int whole = exponent / phases;
    const int rest = exponent % phases;
    std::string text;
    // A whole part of 0 is left out unless nothing else would be written: with 2 phases, 0 gives
    // 0, 1 gives 1/2, 3 gives 1 1/2 and 4 gives 2.
    if (whole > 0 || rest == 0) text += Concat(whole, ' ');
    if (rest > 0) text += Concat(rest, '/', phases);
    return LeftAligned(text, 8);
}

std::string ReportHeader(const AnalysisSettings& settings, int nodes, const DateTime& now) {
    return Concat("*====* Varnel *====* Version ", kVersion, " *====* ", now.month, '/', now.day,
                  '/', now.year, ' ', now.hour, ':', now.minute, ':', now.second, " *====*\n",
                  "\nTitle: ", settings.title, "\n\nNodes: ", nodes, "; Phases: ", settings.phases,
                  "; Radius: ", FormatScientific(settings.radius, 10),
                  "; Dispersion: ", FormatScientific(settings.dispersion, 10), '\n');
}

std::string ReportPolynomial(const NamedPolynomial& named, int phases) {
    const bool is_numerator = named.kind != PolynomialKind::kDenominator;
    std::string text = Concat('\n', is_numerator ? "Numerator of " : "", named.name, ": ");
    if (named.polynomial.IsZero()) return text + "Zero\n";
    // This is the factor that Terms divides out: coefficients 2 and 4 are told as Cst 4 with the
    // terms 0.5 and 1.
    if (is_numerator) text += "Cst: " + FixedRealText(named.polynomial.Leading());
    return Concat(text, '\n', Terms(named, phases));
}

std::string ReportRoots(std::string_view name, const RootList& roots, int phases) {
    std::string text = Concat('\n', name, ": Roots in z^(1/", phases, "):\n");
    int number = 0;
    for (const Complex root : roots) {
        // Numbered from 1, as in the title bar of the pole-zero plot.
        text += Concat("  z(", FormatInteger(++number, 2), "): ", FixedRealText(root.re), ' ',
                       FixedRealText(root.im), "j\n");
    }
    return text;
}

std::string ReportFrequencyTable(std::string_view name, const std::vector<FrequencyPoint>& points,
                                 const AnalysisSettings& analysis,
                                 const FrequencySettings& settings) {
    std::string text = TableTitle("Frequency", name, analysis);
    // FrequencyResponseAt uses the hold time only with sample-and-hold, so it is told only then.
    if (analysis.sample_and_hold) {
        text += Concat("; S/H (", dialog::FormatReal(settings.hold_time), " ph.)");
    }
    text += '\n' + TableHeadings(Concat("Freq. (", FrequencyUnit(settings), ')'), "Gain", "Phase");
    for (const auto& [frequency, gain, phase] : points) text += TableRow(frequency, gain, phase);
    return text;
}

std::string ReportTransientTable(std::string_view name, const std::vector<TransientPoint>& points,
                                 const AnalysisSettings& analysis,
                                 const TransientSettings& settings) {
    std::string text =
        Concat(TableTitle("Transient", name, analysis), "\nVi(t) = ", ExcitationText(settings),
               '\n', TableHeadings("Time (s)", "Vi(t)", "Vo(t)"));
    for (const auto& [time, input, output] : points) text += TableRow(time, input, output);
    return text;
}

}  // namespace ohmwork::varnel
