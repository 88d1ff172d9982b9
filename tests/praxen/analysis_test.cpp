/*
 * Plays the guide's analysis session in a workspace and checks the report it leaves.
 */
#include <gmock/gmock.h>

#include "support/harness.h"

namespace ohmwork::praxen {
namespace {

using testing::HasSubstr;

// The transfer function is derived by hand in the guide.
TEST(Walkthrough, GoesFromTheDrawingIntoVarnelAndBack) {
    const test::Workspace workspace("praxen");
    const auto outcome = test::PlayWalkthrough("praxen", "analysis");
    EXPECT_EQ(outcome.exit_code, 0);
    const std::string report = test::Contents("biquad.vrn");
    // Single terms are looked for, so the rest of the report may change without failing the test.
    for (const char* term : {"Cst:    -0.00362567", " 0.918392968 z^(0 ", "-1.914767298 z^(1 "}) {
        EXPECT_THAT(report, HasSubstr(term));
    }
    EXPECT_THAT(outcome.transcript, testing::ContainsRegex("Another analysis.*Return to DOS"));
}

}  // namespace
}  // namespace ohmwork::praxen
