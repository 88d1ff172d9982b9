// The commands that compute R and Q. A register changes only when its result is complete.
#pragma once

#include "kelbrin/calculator.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

void AddABCommand(Pc& pc, Calculator& calculator);
void SubtractABCommand(Pc& pc, Calculator& calculator);
void MultiplyABCommand(Pc& pc, Calculator& calculator);
void DivideABCommand(Pc& pc, Calculator& calculator);
void ScaleACommand(Pc& pc, Calculator& calculator);
void EvenOddCommand(Pc& pc, Calculator& calculator);
void BilinearCommand(Pc& pc, Calculator& calculator);
void ReverseACommand(Pc& pc, Calculator& calculator);
void BesselCommand(Pc& pc, Calculator& calculator);
void ChebychevCommand(Pc& pc, Calculator& calculator);

}  // namespace ohmwork::kelbrin
