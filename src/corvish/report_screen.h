// An equation's data and its solution table, on the screen or into a file.
#pragma once

#include "corvish/equation.h"
#include "platform/pc.h"

namespace ohmwork::corvish {

void ReportEquationData(Pc& pc, EquationStore& store);
void ReportEquationSolution(Pc& pc, EquationStore& store);
void WriteReportFile(Pc& pc, EquationStore& store);

}  // namespace ohmwork::corvish
