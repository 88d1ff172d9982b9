/*
 * Feeds circuit descriptions written as text through the parser, the simulation and the report,
 * and checks the output rows, the error messages and the printed layout. Parse turns text into a
 * Circuit or a Diagnostic, Outputs also simulates it and packs each row into one number, and
 * ReportOf renders the whole report. The gate tests build their circuits from a table of pinouts,
 * so the chips are checked against data kept apart from the code under test. Connections take
 * effect in the order of the statements, and several cases depend on exactly that order.
 */
#include <gmock/gmock.h>

#include <bit>
#include <set>

#include "quorvel/chip_text.h"
#include "quorvel/circuit_file.h"
#include "quorvel/report_text.h"
#include "support/harness.h"

namespace ohmwork::quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Numbers = std::vector<int>;

Result<Circuit, Diagnostic> Parse(std::string_view text) {
    // Warnings are dropped here, so a circuit that merely draws warnings still parses, while an
    // error comes back in the Result. The name "f" is what the expected messages begin with.
    return ParseCircuitFile("f", text, [](const Diagnostic&) {});
}

// For each row, the outputs as the figures of one number, the first output highest.
Numbers Outputs(std::string_view text, int base = 2) {
    const auto circuit = Parse(text);
    // Throwing makes a circuit that does not parse fail its test with the parser's own message,
    // instead of going on to use a missing value.
    if (!circuit) throw std::runtime_error(circuit.error().message);
    const auto simulation = Simulate(*circuit);
    Numbers rows(simulation->rows);
    for (unsigned row = 0; row < rows.size(); ++row) {
        for (const VariableRecord& output : circuit->outputs) {
            // Base 2 reads the outputs as a binary number: x = 1 and y = 1 give 3. Base 10 keeps
            // the figures apart, which is needed where a value may be 2, the mark of an output
            // that is not valid: x = 1 and y = 2 give 12.
            rows[row] = rows[row] * base + simulation->Value(output.signal, row);
        }
    }
    return rows;
}

// The pins from 1 up, as on a data sheet: "a" is an input of the gate whose output is "A".
struct DataSheet {
    // Chip types that share one pinout and one function, so each sheet is checked once per type.
    Numbers types;
    // Character 0 stands for pin 1. A '-' or '+' is a power pin and a '.' an unused one. None of
    // these is a letter, so the test expects a connection to them to be refused.
    std::string pins;
    // The count of ones is enough because these gates do not care which of their inputs is high.
    bool (*function)(int ones, int inputs);
};

bool And(int ones, int inputs) { return ones == inputs; }
bool Nand(int ones, int inputs) { return ones < inputs; }
bool Or(int ones, int /*inputs*/) { return ones > 0; }
// With a single input this is an inverter, which is how the sheet of types 4, 5 and 14 uses it.
bool Nor(int ones, int /*inputs*/) { return ones == 0; }
// True for exactly one high input, which is exclusive or for the two-input gates it is used with.
bool Xor(int ones, int /*inputs*/) { return ones == 1; }

// In the sheet of types 10 and 12, for example, the gate "A" has its output on pin 12 and its
// inputs on pins 1, 2 and 13.
const std::vector<DataSheet> kDataSheets{
    {{0, 3, 26, 37, 38, 132}, "aaAbbB-CccDdd+", Nand},
    {{1}, "AaaBbb-ccCddD+", Nand},
    {{2, 28, 33}, "AaaBbb-ccCddD+", Nor},
    {{8, 9}, "aaAbbB-CccDdd+", And},
    {{32}, "aaAbbB-CccDdd+", Or},
    {{86, 136}, "aaAbbB-CccDdd+", Xor},
    {{4, 5, 14}, "aAbBcC-DdEeFf+", Nor},
    {{10, 12}, "aabbbB-CcccAa+", Nand},
    {{11, 15}, "aabbbB-CcccAa+", And},
    {{27}, "aabbbB-CcccAa+", Nor},
    {{13, 20, 22, 40}, "aa.aaA-Bbb.bb+", Nand},
    {{21}, "aa.aaA-Bbb.bb+", And},
    {{30}, "aaaaaa-A..aa.+", Nand},
    {{133}, "aaaaaaa-Aaaaaaa+", Nand},
};

// Builds a circuit around one gate and compares its full truth table. For type 10 and output pin
// 12 it declares p1, p2 and p13, connects them to 10.20.1, 10.20.2 and 10.20.13, and assigns
// 10.20.12 to y. Chip number 20 is the highest that the parser accepts.
void CheckGate(const DataSheet& sheet, int type, int output_pin) {
    std::string names;
    std::string wiring;
    int inputs = 0;
    for (int pin = 1; pin <= Length(sheet.pins); ++pin) {
        if (sheet.pins[pin - 1] != LowerCase(sheet.pins[output_pin - 1])) continue;
        ++inputs;
        names += Concat(" p", pin);
        wiring += Concat(type, ".20.", pin, " p", pin, '\n');
    }
    Numbers expected;
    for (unsigned row = 0; row < 1U << inputs; ++row) {
        // The bits of the row number are the input values of that row, so their count is the
        // number of high inputs. Row 5 of a three-input gate has two.
        expected.push_back(sheet.function(std::popcount(row), inputs));
    }
    EXPECT_EQ(Outputs(Concat("input begin ", inputs, names, " end\noutput begin 1 y end\n", wiring,
                             "y ", type, ".20.", output_pin)),
              expected);
}

TEST(Chips, EveryGateAndPinIsAsOnItsDataSheet) {
    std::set<int> types;
    for (const DataSheet& sheet : kDataSheets) {
        for (const int type : sheet.types) {
            types.insert(type);
            for (int pin = 1; pin <= Length(sheet.pins); ++pin) {
                SCOPED_TRACE(Concat("type ", type, " pin ", pin));
                const char role = sheet.pins[pin - 1];
                // Connecting a constant must succeed for input pins and fail for outputs, power
                // pins, unused pins and, through the pinout, nothing else.
                EXPECT_EQ(bool(Parse(Concat(type, ".1.", pin, " 1"))), IsLower(role));
                if (IsUpper(role)) CheckGate(sheet, type, pin);
            }
        }
    }
    // The two sides must differ: a type is either unknown or has a sheet above. A newly supported
    // chip below 300 therefore fails here until its pinout is added.
    for (int type = 0; type < 300; ++type) EXPECT_NE(IsUnknownChip(type), types.contains(type));
}

TEST(Examples, FullAdderAddsAndMultiplexerSelects) {
    const test::Workspace workspace("quorvel");
    EXPECT_THAT(Outputs(test::Contents("fulladd.txt")), ElementsAre(0, 1, 1, 2, 1, 2, 2, 3));
    Numbers selected;
    // The upper two of the six inputs select one of the lower four. Row 36 is 10 0100 in binary:
    // 36 / 16 selects bit 2, and that bit is 1.
    for (int row = 0; row < 64; ++row) selected.push_back(row >> row / 16 & 1);
    EXPECT_EQ(Outputs(test::Contents("mux.txt")), selected);
}

TEST(Rows, EqualTheRunWithThoseConstants) {
    struct Case {
        std::string statements;
        // One number per row with x as the tens and y as the units, so 10 means x = 1 and y = 0.
        // Row 2 is a = 1 and b = 0.
        Numbers xy;
    };
    // The last connection to a pin decides, even for a gate already used. In the fifth case x
    // first reads the inverse of a, but 4.1.1 is then connected to the inverse of b, so x ends up
    // equal to b in every row.
    for (const auto& [statements, xy] : {
             // An output pin, and then an OUTPUT variable, as a source after their assignment.
             Case{"0.1.1 a\n0.1.2 b\nx 0.1.3\n4.1.1 0.1.3\ny 4.1.2", {10, 10, 10, 1}},
             Case{"0.1.1 a\n0.1.2 b\ny 0.1.3\n4.1.1 y\nx 4.1.2", {1, 1, 1, 10}},
             // A second connection: from a gate, to a constant, and after the gate was used.
             Case{"4.1.1 a\n4.1.3 b\n4.1.3 4.1.2\nx 4.1.2\ny 4.1.4", {10, 10, 1, 1}},
             Case{"4.1.1 a\n4.1.3 a\n4.1.3 1\n4.1.5 b\nx 4.1.2\ny 4.1.4", {10, 10, 0, 0}},
             Case{"4.1.1 a\nx 4.1.2\n4.1.3 b\ny 4.1.4\n4.1.1 4.1.4", {1, 10, 1, 10}},
             // The gate was computed before the two that now drive it.
             Case{"4.1.1 b\n4.1.3 4.1.2\ny 4.1.4\n4.2.1 a\n4.2.3 4.2.2\nx 4.2.2\n4.1.1 4.2.4",
                  {10, 10, 1, 1}},
             // An OUTPUT variable that is never assigned is not valid.
             Case{"8.1.1 a\n8.1.2 b\n8.1.4 y\nx 8.1.3", {2, 2, 2, 12}},
         }) {
        SCOPED_TRACE(statements);
        const std::string rest = " end\noutput begin 2 x y end\n" + statements;
        EXPECT_EQ(Outputs("input begin 2 a b" + rest, 10), xy);
        // Each row is run again with its inputs given as constants, which leaves a single row.
        // This must match the row of the generated table, so the result cannot depend on how the
        // inputs got their values.
        for (int row = 0; row < 4; ++row) {
            EXPECT_THAT(Outputs(Concat("input begin 2 a=", row / 2, " b=", row % 2, rest), 10),
                        ElementsAre(xy[row]));
        }
    }
}

TEST(Rows, PassThroughALongChainOfGates) {
    std::string text = "input begin 1 a end\noutput begin 1 y end\n";
    std::string source = "a";
    // Three inverters on each of 20 chips, the highest chip number allowed, give room for 60. The
    // chain uses 59, an odd number, so y is the inverse of a. Gate 58, the last, runs from 4.20.3
    // to 4.20.4.
    for (int gate = 0; gate < 59; ++gate) {
        text += Concat("4.", 1 + gate / 3, '.', 1 + gate % 3 * 2, ' ', source, '\n');
        source = Concat("4.", 1 + gate / 3, '.', 2 + gate % 3 * 2);
    }
    EXPECT_THAT(Outputs(text + "y " + source), ElementsAre(1, 0));
}

TEST(Rows, NameTheFirstGateThatCannotBeComputed) {
    const std::string head = "input begin 1 a end\noutput begin 2 x y end\n0.1.1 a\n";
    // The number is the output pin expected in the error. Gates needed by chip inputs come before
    // those needed by OUTPUT variables, hence 8 in the last case. The variables follow in the
    // order of their declaration, so x with pin 6 is reported before y, although y is assigned
    // first.
    const std::vector<std::pair<std::string, int>> cases{
        {"y 0.1.3", 3},
        {"0.1.2 0.1.3", 3},
        {"0.1.2 a\ny 0.1.3\n0.1.2 0.1.3", 3},
        {"4.1.1 0.1.3\n4.1.3 a\n0.1.2 4.1.4\ny 4.1.2", 3},  // its driver comes too late
        {"y 0.1.3\nx 0.1.6", 6},
        {"x 0.1.3\n4.1.1 0.1.8", 8},
    };
    for (const auto& [statements, pin] : cases) {
        const auto simulation = Simulate(*Parse(head + statements));
        ASSERT_FALSE(simulation) << statements;
        EXPECT_EQ(simulation.error().pin, pin) << statements;
    }
    // An OUTPUT variable is computed last, and from its last assignment alone.
    EXPECT_THAT(Outputs(head + "x 0.1.6\nx 0.1.3\ny 0.1.3\n0.1.2 1"), ElementsAre(3, 0));
    // The three numbers are chip type, chip number and pin, in the order of a reference such as
    // 30.2.8.
    EXPECT_EQ(GateInputFailureText({30, 2, 8}),
              "The output pin 8 on chip number 2 of an eight input NAND gate is used\n"
              "before all inputs to the gate are valid.\n"
              "The line where this occurred is not known, however, if you check all output\n"
              "variables that are assigned the output pin 8 of an eight input NAND gate,\n"
              "you will find that all the inputs to this gate are not valid.");
}

TEST(Language, IsFreeInLayoutAndCase) {
    // Commas, equals signs and line breaks all separate words, leading zeros in a chip reference
    // are dropped, and the byte 0x1A ends the text. A is the constant 1 and b is generated, so the
    // AND gate gives y = b in two rows.
    EXPECT_THAT(Outputs("# title\r\n\r\nOutput\n# why\nBEGIN 1\nY\nEnd\n"
                        "INPUT,Begin,2,A=1 # b c\n\tb\nend\n"
                        "08.01.1=a more words\r\n8.1.2,B\ny = 8.1.3\x1Aignored"),
                ElementsAre(0, 1));
}

TEST(Language, EveryErrorHasItsMessageAndLine) {
    const std::string head = "input begin 1 a 1 end\noutput begin 1 y end\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {head + "# only this\n", "f (3): Unexpected end of input file"},
        {"input 2", "f (1): No BEGIN after INPUT statement."},
        {"output begin\nx", "f (2): Number of OUTPUT variables missing."},
        {"input begin 1 output", "f (1): Unexpected token 'output'."},
        {"input begin 1\n0.1.1", "f (2): Unexpected chip '0.1.1'."},
        {"input begin 1 a\noutput", "f (2): 'End' expected."},
        {"output begin 2 x X", "f (1): OUTPUT variable 'x' allready declared."},
        {"input begin 1 a 2", "f (1): Illegal constant '2'."},
        {"output begin 1 x 0", "f (1): Illegal initialization of OUTPUT variable 'x'."},
        {"input begin 2 a end", "Quorvel: Number of INPUT variables declared does not match"},
        {"output begin 1 x y\n", "Quorvel: Number of OUTPUT variables declared does not match"},
        {head + "input begin 1 b end", "f (3): A circuit may have only one INPUT block."},
        {"input begin 1 a end\n0.1.1 a", "f (2): End expected"},
        {head + "a 0.1.3", "f (3): Variable 'a' not declared in OUTPUT block."},
        {"6.0.1 1", "f (1): No such chip or chip not implemented: '74Ls6'."},
        {"0.21.1 1", "f (1): Chip reference too large (or small) '21'.\nYou may have no more"},
        {"0.0.1 1", "f (1): Chip reference too large (or small) '0'."},
        {"133.1.16 1", "f (1): Ground or power pin '16' used incorrectly."},
        {"0.1.15 1", "f (1): No such pin '15' on chip."},
        {"30.1.9 1", "f (1): Pin '9' not used on chip 74Ls30."},
        {"0.1.3 1", "f (1): Output pin '3' being used as input."},
        {"0.1.1 1\n4.1.1 0.1.1", "f (2): Input pin '1' being used as output."},
        {head + "0.1.1 1\ny 0.1.2", "f (4): Input pin '2' being used as output."},
        {"0.1.1 65537", "f (1): Invalid constant '65537'."},
        {"0.1.1 %s%n", "f (1): Illegal token '%s%n'."},
        {"14.1.9 0.1.3", "f (1): Chip referenced has no inputs connected."},
        {"0.1.1 1\n14.1.9 0.1.3", "f(2): Pin 3 not valid."},
        {"0.1.1 1" + Repeated(' ', 193) + "\n0.1.2", "f (3): Illegal token ''."},
    };
    for (const auto& [text, message] : cases) {
        const auto circuit = Parse(text);
        ASSERT_FALSE(circuit) << text;
        EXPECT_THAT(circuit.error().message, testing::StartsWith(message));
    }
}

// The report's text is converted to UTF-8 so that its ruled lines can be compared with the
// literals in this source.
std::string ReportOf(std::string_view text) {
    const auto circuit = Parse(text);
    return ToUtf8(Report(*circuit, *Simulate(*circuit), "f", "").Rest());
}

TEST(Reports, ListValues) {
    // Both inputs are constants, so the values are listed and there is no truth table. Nothing in
    // the circuit uses spare, so it is missing from the list and brings up the closing note.
    EXPECT_EQ(ReportOf("input begin 2 a 1 spare 0 end\noutput begin 1 not end\n4.1.1 a\nnot 4.1.2"),
              R"(
         ════════════════════════════════════════════════════════════

                               Input Filename: f
                        Output Filename: - Not Given -

         ════════════════════════════════════════════════════════════


                                Input variables
                                ───────────────

                                     a = 1


                               Output variables
                               ────────────────

                                    not = 0




Quorvel: The number of input variables used does not match number declared.
)");
}

TEST(Reports, TabulateGeneratedAndConstantInputs) {
    // Just a is generated, so the table has two rows, yet the constant on keeps its own column.
    // The letters of the mappings are the column headings. The table's lines are ordinary literals
    // so that their trailing blanks can be seen.
    const std::string report =
        ReportOf("input begin 2 a on 1 end\noutput begin 1 y end\n0.1.1 a\n0.1.2 on\ny 0.1.3");
    EXPECT_THAT(report, testing::EndsWith(R"(
        Input variables whose values are being automatically generated
        ──────────────────────────────────────────────────────────────

                                       a


              Input variables whose values were given as constant
              ───────────────────────────────────────────────────

                                     on = 1


                            Input variable mappings
                            ───────────────────────

                                     a = A
                                    on = B


                            Output variable mapping
                            ───────────────────────

                                     y = Z


         ════════════════════════════════════════════════════════════


                                  Truth Table
                                  ───────────

)"
                                          "                                    A B │ Z \n"
                                          "                                   ─────┼───\n"
                                          "                                    0 1 │ 1 \n"
                                          "                                    1 1 │ 0 \n"));
}

TEST(Reports, KeepTheirColumnsWithManyVariables) {
    std::string names;
    std::string statements = "4.1.1 a\n";
    // The output headings run from h to z and then on from A. These are 19 and 26 letters, which
    // makes 45 outputs the number that reaches up to Z.
    for (int i = 0; i < 45; ++i) {
        names += Concat(" y", i, '\n');
        statements += Concat('y', i, " 4.1.2\n");
    }
    // The leading newlines require the wide table to start at the left margin, where the narrow
    // one above is indented.
    EXPECT_THAT(
        ReportOf(Concat("input begin 1 a end\noutput begin 45", names, "end\n", statements)),
        testing::AllOf(HasSubstr("\nA │ h i j"), HasSubstr("z A B"), HasSubstr("\n──┼──"),
                       HasSubstr("\n1 │ 0 0")));
}

}  // namespace
}  // namespace ohmwork::quorvel
