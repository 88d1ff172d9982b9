/*
 * Turns the text of a circuit file into a Circuit. A Parser holds the current line's tokens and a
 * place among them; the small readers move that place, and the Parse functions above them handle
 * blocks, connections and assignments. Statements take effect in file order, so a name or chip
 * must be introduced before it is used. Errors end the parse by a throw, while warnings go to the
 * handler and the parse continues.
 */
#include "quorvel/circuit_file.h"

#include <algorithm>

#include "platform/text.h"
#include "quorvel/chip_text.h"
#include "quorvel/circuit_text.h"

namespace ohmwork::quorvel {
namespace {

using Kind = Diagnostic::Kind;

// The first error is thrown as a Diagnostic, and goes no further than ParseCircuitFile.
struct Parser {
    // The name and the handler are borrowed from the caller, so a Parser must not outlive the call
    // that made it.
    std::string_view name;
    std::vector<std::string_view> lines;
    const WarningHandler& on_warning;
    // Counts the lines taken so far, which makes it the number of the current line, counted from
    // 1, in messages.
    int line = 0;
    std::vector<std::string> tokens;  // of the current line
    std::size_t place = 0;
    Circuit circuit;
};

template <typename... Pieces>
Diagnostic AtLine(const Parser& parser, Kind kind, const Pieces&... pieces) {
    // Gives messages the form "name (12): text".
    return {kind, parser.line, Concat(parser.name, " (", parser.line, "): ", pieces...)};
}

template <typename... Pieces>
Diagnostic Error(const Parser& parser, const Pieces&... pieces) {
    return AtLine(parser, Kind::kError, pieces...);
}

// Empty when the line is exhausted.
std::string Token(const Parser& parser) {
    return parser.place < parser.tokens.size() ? parser.tokens[parser.place] : "";
}

std::string NextOnLine(Parser& parser) {
    // The place may run past the last token; Token then gives an empty string, so callers can look
    // ahead without a check.
    ++parser.place;
    return Token(parser);
}

bool AtLineEnd(const Parser& parser) {
    const std::string token = Token(parser);
    // A comment token ends the line just as running out of tokens does, so what follows it is not
    // read.
    return token.empty() || ClassifyCircuitToken(token) == TokenClass::kComment;
}

// Passes over empty lines and comment lines; false at the end of the file.
bool TryNextLine(Parser& parser) {
    while (parser.line < std::ssize(parser.lines)) {
        parser.tokens = SplitTokens(parser.lines[parser.line++]);
        parser.place = 0;
        if (!AtLineEnd(parser)) return true;
    }
    return false;
}

void ReadCircuitLine(Parser& parser) {
    if (!TryNextLine(parser)) throw Error(parser, "Unexpected end of input file");
}

// The current token, or the first of the next line when this one has no more to say.
std::string TokenOrNextLine(Parser& parser) {
    // Moves only if the current line is used up, so calling it twice in a row gives the same
    // token.
    if (AtLineEnd(parser)) ReadCircuitLine(parser);
    return Token(parser);
}

std::string NextToken(Parser& parser) {
    ++parser.place;
    return TokenOrNextLine(parser);
}

VariableRecord* FindIn(Variables& variables, std::string_view name) {
    const auto found = std::ranges::find(variables, name, &VariableRecord::name);
    // The pointer leads into the vector and is good only until another variable is added.
    return found == variables.end() ? nullptr : &*found;
}

VariableRecord* FindCircuitVariable(Circuit& circuit, std::string_view name) {
    VariableRecord* input = FindIn(circuit.inputs, name);
    // Inputs are searched first, so a name declared in both blocks means the input.
    return input != nullptr ? input : FindIn(circuit.outputs, name);
}

void RequireBothBlocks(const Parser& parser) {
    // A block that has been read is not empty, so this tells whether both came before the
    // statement that needs them.
    if (parser.circuit.inputs.empty() || parser.circuit.outputs.empty()) {
        throw Error(parser, "End expected");
    }
}

Signal ReadConstant(const Parser& parser, std::string_view complaint) {
    const int value = LeadingNumber(Token(parser));
    // The number 1 gives kHigh and 0 gives kLow, while 2 is refused with the caller's word in
    // front.
    if (value > 1) throw Error(parser, complaint, " constant '", value, "'.");
    return value == 1 ? kHigh : kLow;
}

// Reads a name and the constant that may follow it on its line.
VariableRecord ReadDeclaration(Parser& parser, bool is_input) {
    VariableRecord variable{Token(parser)};
    // The constant must be on the same line as the name; a number at the start of the next line is
    // not taken for it.
    if (IsNumericToken(NextOnLine(parser))) {
        if (!is_input) {
            throw Error(parser, "Illegal initialization of OUTPUT variable '", variable.name, "'.");
        }
        variable.signal = ReadConstant(parser, "Illegal");
        // Steps past the constant, so that the next read finds the following name or the end of
        // the line.
        ++parser.place;
    } else if (is_input) {
        // Without a constant the input gets a signal of its own, and the whole circuit switches to
        // a truth table. An output stays kNotValid until it is assigned.
        variable.signal = NewGeneratedInput(parser.circuit);
    }
    return variable;
}

// Reads from the keyword up to the first name, and gives the declared count.
int ReadBlockHead(Parser& parser, std::string_view block) {
    // The keyword, BEGIN and the count may each be on a line of their own, since NextToken crosses
    // line ends.
    if (NextToken(parser) != "begin") throw Error(parser, "No BEGIN after ", block, " statement.");
    const int count = LeadingNumber(NextToken(parser));
    if (count == 0) throw Error(parser, "Number of ", block, " variables missing.");
    if (NextOnLine(parser).empty()) ReadCircuitLine(parser);
    const std::string first = Token(parser);
    if (first == "input" || first == "output") {
        throw Error(parser, "Unexpected token '", first, "'.");
    }
    if (IsPinReference(first)) throw Error(parser, "Unexpected chip '", first, "'.");
    return count;
}

void ParseVariableBlock(Parser& parser) {
    const std::string block = UpperCase(Token(parser));
    const bool is_input = block == "INPUT";
    Variables& variables = is_input ? parser.circuit.inputs : parser.circuit.outputs;
    // Relies on a finished block holding at least one variable, as a count of 0 is refused below.
    if (!variables.empty()) throw Error(parser, "A circuit may have only one ", block, " block.");

    const int count = ReadBlockHead(parser, block);
    // Allows one name beyond the count, so that a surplus shows up. With a count of 2 and two
    // names, the loop looks once more and meets "end"; a third name is read as well, and the
    // comparison after the loop then fails with 3 against 2.
    while (std::ssize(variables) <= count && TokenOrNextLine(parser) != "end") {
        const std::string name = Token(parser);
        if (ClassifyCircuitToken(name) != TokenClass::kName) throw Error(parser, "'End' expected.");
        // Looks only in the block being read, so inputs and outputs do not clash here.
        if (FindIn(variables, name) != nullptr) {
            throw AtLine(parser, Kind::kDuplicateName, block, " variable '", name,
                         "' allready declared.");
        }
        variables.push_back(ReadDeclaration(parser, is_input));
    }
    if (std::ssize(variables) != count) {
        throw Diagnostic{Kind::kError, parser.line,
                         Concat("Quorvel: Number of ", block,
                                " variables declared does not match number given.")};
    }
}

PinReference ReadPin(const Parser& parser) {
    const PinReference pin = SplitPinReference(Token(parser));
    if (const Complaint complaint = CheckChipPin(pin)) {
        // CheckChipPin gives only words, so the reference is tested again to pick the kind of
        // diagnostic.
        throw AtLine(parser, HasBadReference(pin) ? Kind::kBadReference : Kind::kError, *complaint);
    }
    return pin;
}

// In value mode a gate's inputs must be connected before its output is used. A truth table finds
// such a fault only when its rows are computed.
Signal ReadGateOutput(Parser& parser, std::string_view full_stop) {
    Circuit& circuit = parser.circuit;
    const PinReference pin = ReadPin(parser);
    // Has to come before GateInputs, which throws its own exception for a chip that does not
    // exist. The role check must precede it too, because only an output pin has a list of inputs.
    if (!HasChip(circuit, pin)) {
        throw Error(parser,
                    "Chip referenced has no inputs connected.\n"
                    "You must first define inputs for a chip before using any of it's outputs",
                    full_stop);
    }
    if (const Complaint complaint = CheckPinIsOutput(pin)) throw Error(parser, *complaint);
    // The mode is set while the INPUT block is read: one input without a constant is enough to
    // skip this check for the file.
    if (!circuit.truth_table_mode && std::ranges::count(GateInputs(circuit, pin), kNotValid) > 0) {
        throw Diagnostic{Kind::kGateInput, parser.line,
                         Concat(parser.name, '(', parser.line, "): Pin ", pin.pin,
                                " not valid.\n"
                                "Possible use of output pin before all input pins are valid."),
                         pin};
    }
    // Comes last, so a reference that fails a check never gets a signal.
    return UseGateOutput(circuit, pin);
}

Signal ReadSource(Parser& parser) {
    const std::string source = NextOnLine(parser);
    // The order of the tests matters: a number is a constant before names are tried, and a
    // variable is looked up before the token is tried as a pin.
    if (IsNumericToken(source)) return ReadConstant(parser, "Invalid");
    if (VariableRecord* variable = FindCircuitVariable(parser.circuit, source)) {
        RequireBothBlocks(parser);
        // Marks the variable for UsedVariables, which drops those that no statement has touched.
        variable->used = true;
        // The signal is taken as it is now. A later assignment to the variable does not reach pins
        // that are already connected.
        return variable->signal;
    }
    if (IsPinReference(source)) return ReadGateOutput(parser, "");
    throw Error(parser, "Illegal token '", source, "'.");
}

void ParseConnection(Parser& parser) {
    const PinReference target = ReadPin(parser);
    if (const Complaint complaint = CheckPinIsInput(target)) throw Error(parser, *complaint);
    // Asking for the slot creates the chip, before the source is read. In a truth table, a chip's
    // first connection may therefore already use one of its own outputs.
    if (PinSlot(parser.circuit, target) != kNotValid) {
        parser.on_warning(AtLine(parser, Kind::kWarning, "WARNING - Chip input '", target.type, '.',
                                 target.reference, '.', target.pin,
                                 "' already connected.\n"
                                 "The last connection in input will be used for simulation."));
    }
    // Runs after the warning as well, so the new connection replaces the old one.
    Connect(parser.circuit, target, ReadSource(parser));
}

void ParseAssignment(Parser& parser) {
    RequireBothBlocks(parser);
    const std::string name = Token(parser);
    // This pointer stays good through ReadGateOutput, which adds no variables.
    VariableRecord* output = FindIn(parser.circuit.outputs, name);
    if (output == nullptr) {
        throw Error(parser, "Variable '", name, "' not declared in OUTPUT block.");
    }
    const std::string source = NextOnLine(parser);
    if (IsNumericToken(source) || FindCircuitVariable(parser.circuit, source) != nullptr) {
        parser.on_warning(
            AtLine(parser, Kind::kWarning, "Warning: The output variable '", name,
                   "' is being assigned a value.\n"
                   "While you may do this, it is usually not done and may be an error."));
    } else if (IsPinReference(source)) {
        // Stores the signal of the gate and not a value, so the output follows whatever the gate
        // gives when it is computed. Giving a second pin to the same output replaces the first.
        output->signal = ReadGateOutput(parser, ".");
        output->used = true;
    } else {
        // Goes to the handler and is not thrown, so the parse carries on with the next line.
        parser.on_warning(
            AtLine(parser, Kind::kIllegalVariable, "Illegal variable '", source, "'."));
    }
}

void ParseStatements(Parser& parser) {
    // A file with nothing but blank lines and comments skips the loop and gives an empty circuit
    // without an error.
    for (bool more = TryNextLine(parser); more;) {
        const TokenClass first = ClassifyCircuitToken(Token(parser));
        if (first == TokenClass::kInput || first == TokenClass::kOutput) {
            ParseVariableBlock(parser);
            ReadCircuitLine(parser);  // A block may not end the file.
            // The next line has already been read here, and reading another at the bottom of the
            // loop would lose a statement.
            continue;
        }
        if (first == TokenClass::kPinReference) {
            ParseConnection(parser);
        } else {
            // Takes whatever is left over. A first token that is no declared output is refused
            // there, so there is no separate error for unknown statements.
            ParseAssignment(parser);
        }
        // Tokens left on a line after its statement are dropped here.
        more = TryNextLine(parser);
    }
}

}  // namespace

Result<Circuit, Diagnostic> ParseCircuitFile(std::string_view name, std::string_view bytes,
                                             const WarningHandler& on_warning) {
    Parser parser{name, CountedLines(bytes), on_warning};
    try {
        ParseStatements(parser);
    } catch (const Diagnostic& error) {
        // Warnings have been handed over as they arose, so the caller may have received some
        // before this failure.
        return Failure{error};
    }
    // The circuit is a member of a local object and would be copied without the move.
    return std::move(parser.circuit);
}

}  // namespace ohmwork::quorvel
