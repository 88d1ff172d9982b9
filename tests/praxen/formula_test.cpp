/*
 * Checks how formulas in element parameters are worked out, how a parameter text is cut into
 * pieces and how value list files are read. A ValueList carries names from one formula to the
 * next, so an assignment is seen by later pieces and by later calls with the same list.
 */
#include <gmock/gmock.h>

#include "praxen/net_list_text.h"
#include "praxen/value_list_file.h"

namespace ohmwork::praxen {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// The result opens with the separator even for an empty text, so substr(1) has a character to
// drop.
std::string Substituted(std::string_view text, ValueList& values) {
    return SubstituteParameters(text, ' ', values).substr(1);
}

TEST(Formulas, AreReplacedByTheirValues) {
    ValueList values{{"X", 4}, {"RE", 7}};
    // ^ ranks with * and /, from left to right: (2*3^2) is 6^2 = 36. a|b is a*b/(a+b): 4|12 =
    // 48/16 = 3.
    for (const auto& [formula, value] : Cases{
             {"(1+2*3-4/8)", "6.5"},
             {"(2*3^2)", "3.6E+1"},
             {"(10^30)", "1E+30"},
             {"(2*(-3))", "-6"},
             {"(1E-3*2+.5e+1)", "5.002"},
             {"(-X)", "-4"},
             {"(X^0.5)", "2"},
             {"(X|12)", "3"},
             {"((RE)-1)", "6"},
             {"(SINX)", "-7.5680249531E-1"},
             {"(COS(X-3))", "5.4030230587E-1"},
             {"(2*TAN1)", "3.1148154493"},
         }) {
        EXPECT_EQ(Substituted(formula, values), value) << formula;
    }
}

TEST(Formulas, AreMarkedWhenInvalid) {
    ValueList values{{"RE", 7}};
    for (const std::string formula :
         {"()",    "(1P)",       "(1.)",   "(X)",         "(RE-1)",  "(2*-3)",     "(1+ 2)",
          "(SIN)", "(1/0)",      "(0^2)",  "((-1)^2)",    "(0|1)",   "(1|0)",      "(1|(-1))",
          "(=1)",  "(LONGER=1)", "(1E39)", "(1E30*1E30)", "(9^999)", "(1E38+1E38)"}) {
        EXPECT_EQ(Substituted(formula, values), formula + '?');
    }
    EXPECT_EQ(values.size(), 1);
}

TEST(Formulas, AssignValuesForLaterOnes) {
    ValueList values;
    // X takes just the 2: 1/(X=2)+3 = 3.5.
    EXPECT_EQ(Substituted("(1/X=2+3) (X) (X=Y=-5) (X*Y)", values), "3.5 2 -5 2.5E+1");
    EXPECT_EQ(Substituted("(X=1E39) (X)", values), "(X=1E39)? 0");
    values.resize(200);
    // At 200 entries the list is full, and even the known name Y keeps its old value.
    EXPECT_EQ(Substituted("(Y=1) (Y)", values), "(Y=1)? -5");
}

TEST(Parameters, AreCutIntoPiecesAtBlanks) {
    ValueList values;
    for (const auto& [text, pieces] : Cases{
             {"", ","},
             {"10P (1+1) AC   ", ",10P,2,AC"},
             {"10  (2*3)", ",10, (2*3)"},
             {"(2*3)X (2*3 4", ",(2*3)X,(2*3 4"},
         }) {
        // A piece is replaced only if it is a formula from end to end. The second of two blanks
        // belongs to the next piece, so " (2*3)" stays.
        EXPECT_EQ(SubstituteParameters(text, ',', values), pieces);
    }
}

TEST(ValueListFile, HoldsNamesNumbersAndRemarks) {
    auto values = ParseValueListFile("r1 1000 ohms\n\n  GAINS -2.5e-1\n \n");
    EXPECT_EQ(Substituted("(R1*GAINS)", *values), "-2.5E+2");

    std::string full;
    for (int i = 0; i < 200; ++i) full += Concat('V', i, " 1\n");
    EXPECT_EQ(ParseValueListFile(full + "not read")->size(), 200);

    // Blank lines count, and the first bad line is the one reported.
    for (const std::string line : {"X", "X 10P", "X 1E39", "GAINS2 1"}) {
        EXPECT_THAT(ParseValueListFile("A 1\n\n" + line + "\n7 7").error(),
                    testing::StartsWith("Line 3 "));
    }
}

}  // namespace
}  // namespace ohmwork::praxen
