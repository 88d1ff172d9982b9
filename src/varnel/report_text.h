// The blocks of the report, and the texts of numbers that it shares with the screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/environment.h"
#include "varnel/response.h"
#include "varnel/roots.h"

namespace ohmwork::varnel {

inline constexpr std::string_view kVersion = "1.4b of 09/07/91";

std::string FixedRealText(Real value);
std::string ResponseValueText(ResponseValue value, int width, int decimals);

// A power of z that is counted in steps of 1/P, in eight columns: "1 1/2   ".
std::string ExponentText(int exponent, int phases);

inline std::string_view FrequencyUnit(const FrequencySettings& settings) {
    return settings.in_radians ? "rd/s" : "Hz";
}

std::string ReportHeader(const AnalysisSettings& settings, int nodes, const DateTime& now);
std::string ReportPolynomial(const NamedPolynomial& named, int phases);
std::string ReportRoots(std::string_view name, const RootList& roots, int phases);
std::string ReportFrequencyTable(std::string_view name, const std::vector<FrequencyPoint>& points,
                                 const AnalysisSettings& analysis,
                                 const FrequencySettings& settings);
std::string ReportTransientTable(std::string_view name, const std::vector<TransientPoint>& points,
                                 const AnalysisSettings& analysis,
                                 const TransientSettings& settings);

}  // namespace ohmwork::varnel
