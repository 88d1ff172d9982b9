// The commands that fill, show, change and copy the registers.
#pragma once

#include "kelbrin/calculator.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

// Each lists its register and waits for a key.
void ShowResultR(Pc& pc, const Calculator& calculator);
void ShowQuotientQ(Pc& pc, const Calculator& calculator);

void GetPolynomialCommand(Pc& pc, Calculator& calculator);
void ShowPolynomialCommand(Pc& pc, Calculator& calculator);
void EvaluatePolynomialCommand(Pc& pc, Calculator& calculator);
void ClearPolynomialCommand(Pc& pc, Calculator& calculator);
void ModifyCoefficientCommand(Pc& pc, Calculator& calculator);
void SaveRCommand(Pc& pc, Calculator& calculator);
void SaveQCommand(Pc& pc, Calculator& calculator);
void ScreenFormatCommand(Pc& pc, Calculator& calculator);

}  // namespace ohmwork::kelbrin
