// Shared by the tests, which are built for both precisions.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <sstream>

#include "support/harness.h"
#include "varnel/interpolation.h"
#include "varnel/main_screen.h"
#include "varnel/net_list_text.h"

namespace ohmwork::varnel {

inline constexpr bool kIsSingle = std::is_same_v<Real, Real48>;
inline constexpr std::string_view kExecutable = kIsSingle ? "varnelsingle" : "varnel";

// From the file prompt to the result menu of a two-phase example, without and with a report.
inline const std::string kIntegrator = "integrator\n\n\n\nn\n4\n";
inline const std::string kIntegratorWithReport = "integrator\n\n\n\nynn\n\n4\n";
inline const std::string kLadder = "ladder\n\n\n\nn\n6\n";

inline test::Outcome PlayVarnel(const std::string& keys, std::vector<std::string> arguments = {}) {
    return test::Play(VarnelMain, keys, std::move(arguments));
}

struct Network {
    Circuit circuit;
    NetworkSamples samples;
    Denominator denominator;
    Real dispersion;

    Numerators At(int node) const {
        return ComputeNumerators(circuit, samples, denominator, node, dispersion);
    }
};

// With the estimate of the degree that the program offers.
inline std::optional<Network> Analyse(const std::string& net_list, int phases,
                                      Real dispersion = 1e6) {
    dialog::NetListFile file(net_list);
    Circuit circuit(*ReadNodeCount(file), phases);
    while (const auto name = file.ReadName()) {
        if (!ReadElement(file, *name, circuit)) return std::nullopt;
    }
    const int points = InterpolationDegree((SystemOrder(circuit) + phases - 1) / phases);
    const auto samples =
        SampleNetworkFunctions(BuildChargeEquations(circuit), points, 1.1, [](int) {});
    if (!samples) return std::nullopt;
    return Network{circuit, *samples, ComputeDenominator(*samples, dispersion), dispersion};
}

// Buffered sections in a row, each of which halves the distance to its input in every period.
inline std::string EqualSections(int count, std::string_view capacitance = "0.3") {
    std::string net_list = Concat(3 * count + 1, "\nV 1 0\n");
    for (int in = 1; in <= 3 * count; in += 3) {
        net_list +=
            Concat("P ", in, ' ', in + 2, ' ', in + 1, "\nC ", in + 1, " 0 ", capacitance, "\nC ",
                   in + 2, " 0 ", capacitance, "\nO ", in + 3, ' ', in + 2, ' ', in + 3, '\n');
    }
    return net_list;
}

// The rows of the report's table whose last heading is this one.
inline std::vector<std::array<double, 3>> TableAfter(const std::string& report,
                                                     const std::string& heading) {
    std::istringstream text(report.substr(report.find(heading + "\r\n") + heading.size()));
    std::vector<std::array<double, 3>> rows;
    for (std::array<double, 3> row{}; text >> row[0] >> row[1] >> row[2];) rows.push_back(row);
    return rows;
}

}  // namespace ohmwork::varnel
