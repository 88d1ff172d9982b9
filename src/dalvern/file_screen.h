// The dialogs that read, write and make up files.
#pragma once

#include <optional>

#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {

// Nothing when the user gives up or the file is refused.
std::optional<LtiEquation> ReadLtiCoefficients(Dialog& dialog);
std::optional<LtiSequence> ReadLtiSignal(Dialog& dialog, const WholeField& samples);

// After a failed save these ask for another name.
void WriteLtiCoefficients(Dialog& dialog, const LtiEquation& equation);
void WriteLtiSignal(Dialog& dialog, const LtiSequence& x);

// Types coefficients (L) or samples (S) straight into a file.
void CreateLtiDataFile(Dialog& dialog, Key choice);

}  // namespace ohmwork::dalvern
