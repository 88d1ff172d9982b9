// The commands of the polynomial store, and its keeping on disk.
#pragma once

#include "kelbrin/calculator.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

// Reads the store file, or creates it. One whose contents are damaged is set aside and raises
// error 100; one that cannot be read is left as it is and raises the error of the reading.
void OpenStore(Calculator& calculator);

// A failure raises its run-time error.
void WriteBackStore(const Calculator& calculator);

void StorePolynomialCommand(Pc& pc, Calculator& calculator);
void RetrievePolynomialCommand(Pc& pc, Calculator& calculator);
void StoreStatusCommand(Pc& pc, Calculator& calculator);
void QuitCalculatorCommand(Pc& pc, Calculator& calculator);

}  // namespace ohmwork::kelbrin
