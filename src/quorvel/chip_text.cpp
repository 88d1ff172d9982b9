/*
 * Checks how a pin is used and puts any fault into words. The checks build on one another: the
 * type must be known before the pin's role can be looked up, and CheckChipPin must pass before the
 * input and output checks make sense. The text for a gate with invalid inputs is fitted to the
 * gate's family, with line breaks that depend on its number of inputs.
 */
#include "quorvel/chip_text.h"

#include "platform/text.h"

namespace ohmwork::quorvel {
namespace {

// Turns the blank that follows these words into a line end.
std::string BrokenAfter(std::string_view words, std::string text) {
    // Only the first occurrence counts, and the words must be in the text with a blank after them,
    // because that character is overwritten and not added to.
    text.at(text.find(words) + words.size()) = '\n';
    return text;
}

}  // namespace

bool HasBadReference(PinReference pin) {
    // An unknown type gives false, so that the fault is blamed on the type and not on the
    // reference. For a known type 1 to 20 are good, so 132.20.3 passes and 132.21.3 does not.
    return !IsUnknownChip(pin.type) && (pin.reference < 1 || pin.reference > kMostChipsOfType);
}

Complaint CheckChipPin(PinReference pin) {
    if (IsUnknownChip(pin.type)) {
        return Concat("No such chip or chip not implemented: '74Ls", pin.type, "'.");
    }
    if (HasBadReference(pin)) {
        return Concat("Chip reference too large (or small) '", pin.reference,
                      "'.\n"
                      "You may have no more than 20 of the same chips in one circuit,\n"
                      "and their reference must begin at 1.\n"
                      "\n"
                      "For example: '132.23.3' and '132.0.3' are both illegal.\n"
                      "The first one has a chip reference greater than 20\n"
                      "while the second one has a chip reference less than 1.");
    }
    // Reached only with a known type, which RoleOf needs. On a 74LS30, pin 7 is a power pin, pin 9
    // is not used and pin 15 is missing, while pins 1 and 8 pass as input and output.
    switch (RoleOf(pin)) {
        case PinRole::kPower:
            return Concat("Ground or power pin '", pin.pin, "' used incorrectly.");
        case PinRole::kMissing: return Concat("No such pin '", pin.pin, "' on chip.");
        case PinRole::kNotUsed:
            return Concat("Pin '", pin.pin, "' not used on chip 74Ls", pin.type, '.');
        default: return std::nullopt;
    }
}

Complaint CheckPinIsInput(PinReference pin) {
    if (RoleOf(pin) == PinRole::kInput) return std::nullopt;
    // CheckChipPin has ruled out the other roles, so a pin that is no input must be an output.
    return Concat("Output pin '", pin.pin, "' being used as input.");
}

Complaint CheckPinIsOutput(PinReference pin) {
    if (RoleOf(pin) == PinRole::kOutput) return std::nullopt;
    return Concat("Input pin '", pin.pin, "' being used as output.");
}

// The longer the family's name, the earlier the lines break.
std::string GateInputFailureText(PinReference output) {
    const std::string_view name = FamilyOf(output.type).name;
    const std::size_t inputs = InputPinsOf(output).size();
    const std::string gate = Concat(name.starts_with('e') ? "an " : "a ", name, " gate");
    // One input means an inverter, two a quad gate, and more the families with the long names.
    // Each phrase must occur in the sentence it breaks, so a change of wording there has to be
    // matched here.
    const char* first_break = inputs == 2 ? "before all" : inputs == 1 ? "before" : "is used";
    const char* second_break = inputs == 2 ? "you will" : "gate,";
    return BrokenAfter(first_break, Concat("The output pin ", output.pin, " on chip number ",
                                           output.reference, " of ", gate,
                                           " is used before all inputs to the gate are valid.\n")) +
           "The line where this occurred is not known, however, if you check all output\n" +
           BrokenAfter(
               second_break,
               Concat("variables that are assigned the output pin ", output.pin, " of ", gate,
                      ", you will find that all the inputs to this gate are not valid."));
}

}  // namespace ohmwork::quorvel
