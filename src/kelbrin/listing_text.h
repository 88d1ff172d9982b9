// Polynomials and roots as they are listed on the screen and on the printer.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "kelbrin/calculator.h"
#include "kelbrin/roots.h"
#include "platform/system/environment.h"

namespace ohmwork::kelbrin {

// From the constant term up, without line ends. A term that would make its line too long, and so
// be cut in two, starts another.
std::vector<std::string> TermLines(const Polynomial& p, DisplayFormat format,
                                   int longest = INT_MAX);

std::string RootLine(Root root);
std::string FactorLine(ConjugatePairFactor factor);

std::string ClockText(const DateTime& time);

// What tells one printout from another.
struct PrintStamp {
    DateTime time;
    int command_count;
};

std::string PolynomialPrintout(const PrintStamp& stamp, char letter, const Polynomial& p);
std::string RootsPrintout(const PrintStamp& stamp, const Polynomial& p,
                          const std::vector<Root>& roots);

}  // namespace ohmwork::kelbrin
