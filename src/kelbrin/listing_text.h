// Polynomials and roots as they are listed on the screen and on the printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelbrin/calculator.h"
#include "kelbrin/roots.h"
#include "platform/system/environment.h"

namespace ohmwork::kelbrin {

// From the constant term up. Each line of terms begins with a line end, and the last is left open.
std::string TermsText(const Polynomial& p, DisplayFormat format);

// Shown and printed above roots that did not converge.
inline constexpr std::string_view kPoorConvergenceWarning =
    "      poor convergence achieved  \n****  expect inaccuracy  ****\n";

std::string RootLine(Root root);
std::string FactorLine(ConjugatePairFactor factor);

std::string ClockText(const DateTime& time);

// What tells one printout from another.
struct PrintStamp {
    DateTime time;
    int command_count;
};

std::string PolynomialPrintout(const PrintStamp& stamp, char letter, const Polynomial& p);
std::string RootsPrintout(const PrintStamp& stamp, const Polynomial& p, const RootEstimates& found);

}  // namespace ohmwork::kelbrin
