/*
 * Asks for typed answers line by line, and shows help texts and a small error menu. Numbers are
 * asked for again until they are allowed, whereas an equation that cannot be used is reported once
 * and comes back as null, so the caller must check for it.
 */
#include "corvish/dialog_screen.h"

#include "corvish/report_text.h"
#include "platform/console/line_input.h"
#include "platform/system/environment.h"

namespace ohmwork::corvish {
namespace {

// The type of the field selects the parser and with it the type returned. There is no way out of
// the loop without an allowed value.
template <typename Field>
auto AskUntilAllowed(Pc& pc, std::string_view prompt, const Field& field) {
    for (;;) {
        const auto value = ParseField(AskText(pc, prompt), field);
        if (value) return *value;
        pc.console.WriteLine("   ", value.error(), '.');
    }
}

}  // namespace

std::string AskText(Pc& pc, std::string_view prompt) {
    pc.console.Write(prompt);
    return ReadLine(pc);
}

char AskCharacter(Pc& pc, std::string_view prompt) {
    const std::string line = AskText(pc, prompt);
    // Only the first character counts, so "yes" gives 'Y'. An empty line gives a space, which a
    // caller can tell from any letter.
    return line.empty() ? ' ' : UpperCase(line.front());
}

int AskWhole(Pc& pc, std::string_view prompt, const WholeField& field) {
    return AskUntilAllowed(pc, prompt, field);
}

Real48 AskReal(Pc& pc, std::string_view prompt, RealField field) {
    return AskUntilAllowed(pc, prompt, field);
}

EquationRecord* AskEquation(Pc& pc, EquationStore& store, std::string_view prompt,
                            std::string_view margin) {
    const std::string label = AskText(pc, prompt);
    EquationRecord* equation = FindEquationLabel(store, label);
    if (!equation) pc.console.WriteLine(margin, "Equation ", Quoted(label), " does not exist.");
    return equation;
}

const EquationRecord* AskSolvedEquation(Pc& pc, EquationStore& store, std::string_view prompt,
                                        std::string_view margin) {
    const EquationRecord* equation = AskEquation(pc, store, prompt, margin);
    // A missing equation has already been reported by AskEquation, so its null is passed on
    // without a second message.
    if (!equation || equation->Solved()) return equation;
    pc.console.WriteLine(margin, "The equation ", Quoted(equation->label),
                         " does not have a solution yet.");
    return nullptr;
}

void OdeListTextFile(Pc& pc, std::string_view name) {
    pc.console.Clear();
    const auto text = ReadHelpFile("corvish", name);
    if (!text) {
        pc.console.WriteLine("   ", name, " cannot be shown. ", Describe(text.error()), '.');
        return;
    }
    for (const std::string& line : SplitLines(*text)) {
        // A longer line loses its end here and is not carried over to the next.
        pc.console.WriteLine(line.substr(0, kLongestLine));
    }
}

// Returns true to try again and false for the main menu. Any other key clears the screen and shows
// the menu anew.
bool OdeInvalidChoice(Pc& pc) {
    for (;;) {
        pc.console.Clear();
        pc.console.Write(
            "   Not a valid choice.\n"
            "        1 - Try again.\n"
            "        2 - Go back to main menu.\n"
            "   Enter your choice [letter or number] -> ");
        const Key key = UpperCase(pc.keyboard.ReadKey());
        if (key == '1' || key == 'T') return true;
        if (key == '2' || key == 'G') return false;
    }
}

}  // namespace ohmwork::corvish
