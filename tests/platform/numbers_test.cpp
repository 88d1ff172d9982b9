/*
 * Checks the arithmetic and storage of Real48, and the conversion of numbers to text and back.
 * Most tests are tables that pair an input with its exact result, and a failing row prints its
 * input where the text alone would not tell. Errors in arithmetic end a program, so they are seen
 * as the exit code of a small played program. Errors in parsing come back as a position, or as a
 * mark that the number is out of range.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

#include "platform/numbers/number_text.h"
#include "support/harness.h"

namespace ohmwork {
namespace {

TEST(Real48, RoundsEveryResultToFortyBits) {
    // With 40 significant bits, the next number after 1 is 1 + 2^-39. Half that step is lost, and
    // three quarters of it round up to the whole step.
    EXPECT_GT(Real48(1) + 0x1p-39, 1);
    EXPECT_EQ(Real48(1) + 0x1p-40, 1);
    EXPECT_EQ(ToDouble(Real48(1) + 0x1.8p-40), 1 + 0x1p-39);
    // The product, 1e-40, is below the smallest Real48 and becomes 0 without an error.
    EXPECT_EQ(Real48(1e-20) * 1e-20, 0);
}

TEST(Real48, RaisesNumberedErrors) {
    const auto error_of = [](const std::function<double()>& compute) {
        // The computed value is dropped and the program returns 0, so the exit code is the number
        // of the error, or 0 if there was none.
        return test::Play([&](Pc&) { return compute(), 0; }, "").exit_code;
    };
    // The largest Real48 is just above 1.7e38, so this product fits and the next one does not.
    EXPECT_EQ(error_of([] { return ToDouble(Real48(1e38) * 1.7); }), 0);
    EXPECT_EQ(error_of([] { return ToDouble(Real48(1e38) * 1.8); }), 205);
    // A double overflows in Exp from about 709.8.
    EXPECT_EQ(error_of([] { return ToDouble(Exp(Real64(710))); }), 205);
    EXPECT_EQ(error_of([] { return ToDouble(Real48(0) / 0); }), 200);
    EXPECT_EQ(error_of([] { return ToDouble(Real48(std::sqrt(-1.0))); }), 207);
    EXPECT_EQ(error_of([] { return ToDouble(Ln(Real48(0))); }), 207);
}

TEST(Real48, HasASixByteForm) {
    for (const auto& [value, bytes] : std::vector<std::pair<Real48, Real48Bytes>>{
             {0, {}},
             {1, {0x81, 0, 0, 0, 0, 0}},
             {-2.5, {0x82, 0, 0, 0, 0, 0xA0}},
             {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
             {0x1p-128, {1, 0, 0, 0, 0, 0}},
             {-Format48::kLargest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}}) {
        // Checking both directions shows that the two forms are exact inverses, also for 0.1,
        // which has to be rounded to 40 bits first.
        EXPECT_EQ(ToBytes(value), bytes);
        EXPECT_EQ(FromBytes(bytes), value);
    }
}

TEST(NumberText, IsWrittenInEachForm) {
    // Fixed and scientific text is padded on the left, and a number too wide for its field is
    // written whole, not cut. Rounding can change more than the last digit: -99.96 with one
    // decimal carries into the exponent and gives -1.0E+02, and -1e-9 loses its sign with its last
    // digit. The free form always ends in a blank and has a blank in the place of a plus sign.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {FormatFixed(-12.5, 8, 3), " -12.500"},
             {FormatFixed(2.5, 0, 0), "3"},
             {FormatFixed(-1e-9, 5, 2), " 0.00"},
             {FormatFixed(1e15, 3, 1), "1000000000000000.0"},
             {FormatScientific(Real48(1.5)), " 1.5000000000E+00"},
             {FormatScientific(Real48(-99.96), 0), "-1.0E+02"},
             {FormatScientific(Real64(1.1), 10), " 1.1E+0000"},
             {FormatScientific(Real64(0), 24), "  0.00000000000000E+0000"},
             {FormatFree(0), " 0 "},
             {FormatFree(-0.25), "-.25 "},
             {FormatFree(1024), " 1024 "},
             {FormatFree(1.0 / 3), " .3333333 "},
             {FormatFree(1.0 / 30), " 3.333333E-02 "},
             {FormatFree(1e7), " 1E+07 "},
             {FormatFree(1e-7), " .0000001 "},
             {FormatPicture(3.14159, "+###.##"), "  +3.14"},
             {FormatPicture(-0.5, "+.#####"), "-.50000"},
             {FormatPicture(0, "###.##"), "  0.00"},
             {FormatPicture(12345.6, "##.#"), "12345.6"}}) {
        EXPECT_EQ(text, expected);
    }
}

// Rounded by hand: the nearest number that the room can show, and none that would be 0.
TEST(NumberText, IsRoundedToTheRoomThatItHas) {
    // The width counts the sign, the point and the exponent. Thus 9.7E-100 has no room in 5
    // characters, and neither has 1E-100, but 1E-99 fits and is close. Halves are judged by the
    // decimal digits: the double for 1.005 is slightly less than that, and still gives 1.01.
    for (const auto& [value, width, expected] : std::vector<std::tuple<double, int, std::string>>{
             {-0.6413521, 7, "-0.6414"},
             {-0.6413521, 10, "-0.6413521"},
             {-1.2345678901E-10, 14, "-1.2345679E-10"},
             {-1.2345678901E-10, 13, "-1.234568E-10"},
             {0.0200834, 6, "0.0201"},
             {123456789.0, 6, "1.23E8"},
             {9.7E-100, 5, "1E-99"},
             {-1.7976931348623157E308, 6, "-2E308"},
             {1.7976931348623157E308, 7, "1.8E308"},
             {-1.7976931348623157E308, 10, "-1.798E308"},
             {1.7976931348623157E308, 21, "1.797693134862316E308"},
             {0.0, 1, "0"},
             // Fixed where scientific is as near, and halves rounded away from zero.
             {0.5, 8, "0.5"},
             {0.125, 8, "0.125"},
             {0.15, 8, "0.15"},
             {0.500000001, 8, "0.5"},
             {0.03, 5, "0.03"},
             {0.0200834, 5, "0.02"},
             {0.15, 3, "0.2"},
             {2.675, 4, "2.68"},
             {1.005, 4, "1.01"},
             {0.092805, 7, "0.09281"},
             {-2.05E-10, 8, "-2.1E-10"},
             {0.000805, 6, "0.0008"},
             // Given room, the digits typed and not those of the binary fraction.
             {0.1, 22, "0.1"},
             {1.0 / 3, 22, "0.3333333333333333"},
             {1.2345678901234567E-30, 24, "1.2345678901234567E-30"},
             {-1E-7, 24, "-0.0000001"},
             // Rounded, these would carry into one more digit than the room has.
             {9.5, 1, "9"},
             {99.7, 2, "99"},
             {-9.6, 2, "-9"},
             {-99.6, 3, "-99"},
             {9999990000.0, 3, "9E9"},
             {-9999900000.0, 4, "-9E9"},
             // Nearest is the largest number that the room shows, or the next power of ten.
             {12.0, 1, "9"},
             {150.0, 2, "99"},
             {-1.5E10, 4, "-9E9"},
             {7.3E-10, 4, "1E-9"},
             {-8E-100, 6, "-1E-99"}}) {
        EXPECT_EQ(FormatInWidth(value, width), expected) << value << " in " << width;
    }
    EXPECT_EQ(FormatInWidth(0.04, 2), std::nullopt);  // "0" would be all wrong
    // The nearest text of 6 characters, -1E-99, is too far from the value to stand for it.
    EXPECT_EQ(FormatInWidth(-5E-324, 6), std::nullopt);
    EXPECT_EQ(FormatInWidth(-18.0, 2), std::nullopt);  // "-9" is off by half
    // Infinities and NaN have no digits to show, in whatever width.
    for (const double endless : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_EQ(FormatInWidth(endless, 6), std::nullopt) << endless;
}

TEST(NumberText, IsReadUpToTheFirstBadCharacter) {
    // Blanks in front are skipped, and the digit before the point may be missing.
    EXPECT_EQ(*ParseDouble("  -.5e+2"), -50);
    EXPECT_EQ(*ParseInteger("+32767"), 32767);
    // Positions count from 1 and may lie just past the end, as 3 does for "1e". Words such as
    // "nan" and hexadecimal, which strtod accepts, are refused.
    for (const auto& [text, position] : {std::pair{"", 1},
                                         {"1.5x", 4},
                                         {"1e", 3},
                                         {"-.", 3},
                                         {"1 2", 2},
                                         {"nan", 1},
                                         {"0x10", 2}}) {
        EXPECT_EQ(ParseDouble(text).error().position, position) << text;
    }
    EXPECT_EQ(ParseInteger("1.0").error().position, 2);
    // Integers have 16 bits with a sign, so 32767 is the largest.
    EXPECT_TRUE(ParseInteger("32768").error().out_of_range);
    // This would fit a double, but is above the largest Real48.
    EXPECT_TRUE(ParseReal<Real48>("2e38").error().out_of_range);
}

}  // namespace
}  // namespace ohmwork
