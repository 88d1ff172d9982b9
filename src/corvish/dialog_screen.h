// The questions and small dialogs that the menu's options share.
#pragma once

#include "corvish/field_text.h"
#include "platform/pc.h"

namespace ohmwork::corvish {

std::string AskText(Pc& pc, std::string_view prompt);

// The first character of the typed line, in upper case; a blank for an empty line.
char AskCharacter(Pc& pc, std::string_view prompt);

// These ask again until the answer is allowed.
int AskWhole(Pc& pc, std::string_view prompt, const WholeField& field = kAnyWholeField);
Real48 AskReal(Pc& pc, std::string_view prompt, RealField field = RealField::kAny);

// The equation that the user names; null, after a message that begins with `margin`, when there
// is none, or for the second when it has no solution.
EquationRecord* AskEquation(Pc& pc, EquationStore& store, std::string_view prompt,
                            std::string_view margin);
const EquationRecord* AskSolvedEquation(Pc& pc, EquationStore& store, std::string_view prompt,
                                        std::string_view margin);

// Lists a help file on a clear screen, or says why it cannot.
void OdeListTextFile(Pc& pc, std::string_view name);

// True to try again, false to go back to the main menu.
bool OdeInvalidChoice(Pc& pc);

}  // namespace ohmwork::corvish
