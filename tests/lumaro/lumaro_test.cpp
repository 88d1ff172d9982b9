/*
 * Plays the signal program from scripted keys and checks its screens, transcripts and waveform
 * files. Acquire and Sine are phrases that can be strung together because they begin and end in
 * the main menu; kIndex usually comes last, to show the table. The Forms fixture writes small
 * waveform files, and its Play loads them before the keys of a test. Results are checked by having
 * the program store them and reading the file back with Saved. Two hosts derived from ScriptedHost
 * cut the timed pauses short or measure them.
 */
#include <gmock/gmock.h>

#include <complex>
#include <filesystem>
#include <map>
#include <numbers>
#include <numeric>

#include "lumaro/main_menu.h"
#include "lumaro/waveform_file.h"
#include "platform/system/files.h"
#include "support/endurance.h"
#include "support/harness.h"

namespace ohmwork::lumaro {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// A phrase starts and ends in the main menu.
std::string Acquire(std::string_view name) {
    // The empty first line answers the question for the directory. The name follows twice, for the
    // file and for the waveform in the table.
    return Concat("<F3><F2>\n", name, '\n', name, "\ny\n<F9>");
}
// Amplitude 1, frequency 1 and sample period 0.125 make one cycle in 8 samples. Length 4 gives the
// first half: 0, 0.707, 1, 0.707.
std::string Sine(std::string_view name, int length = 8) {
    return Concat("<F2><F1>", name, '\n', length, "\n1\n1\n0.125\ny\n<F9>");
}
const std::string kIndex = "<F5><F1>";

// The file has to exist and hold a waveform, since both results are taken as present.
Waveform Saved(const std::string& name) {
    return *ParseWaveformDataFile(*ReadTextFile(name + ".DAT"));
}

test::Outcome Play(std::string_view keys) { return test::Play(LumaroMain, keys); }

// Plays with a few small waveforms in the table.
class Forms : public testing::Test {
protected:
    // The waveforms are picked for what they provoke: b has a negative sample and a length that is
    // no power of two, slow differs from a by 0.0001 in its period, spectrum is in the frequency
    // domain, and point has a single sample.
    Forms() {
        for (const Waveform& waveform : {Waveform{"a", {1, 4, 9, 0}, 0.5},
                                         {"b", {2, -8, 3}, 0.5},
                                         {"slow", {1, 1, 1}, 0.5001F},
                                         {"spectrum", {1, 1}, 0.5, kFrequencyDomain},
                                         {"point", {1}, 0.5}}) {
            test::PutFile(waveform.name + ".DAT", WaveformDataFile(waveform));
            preparation_ += Acquire(waveform.name);
        }
    }
    // Every call is a new run that loads the five again, but files stored by an earlier call stay
    // in the workspace.
    test::Outcome Play(const std::string& keys) { return lumaro::Play(preparation_ + keys); }

private:
    // Built before the body of the constructor runs, which writes its files into it.
    test::Workspace workspace_;
    std::string preparation_;
};

TEST(Walkthrough, KeepsTheLowToneAndRemovesTheHighOne) {
    const test::Workspace workspace("lumaro");
    const auto outcome = test::PlayWalkthrough("lumaro", "lowpass");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript, ContainsRegex(R"(magnitude +256 +\.001 +0)"));
    EXPECT_THAT(outcome.transcript, ContainsRegex(R"(fetched +256 +\.001 +1)"));
    const Samples clean = Saved("clean").samples;
    // Correlates the last 128 samples with a rotating unit vector at 1000 samples a second. A sine
    // of amplitude 1 sums to 64, hence the division. Both frequencies asked for below make whole
    // cycles in 128 samples, 2 and 32, so neither leaks into the other. The first half is left out
    // because the filter is still settling there.
    const auto amplitude_at = [&](double hertz) {
        std::complex<double> sum;
        for (int j = 128; j < 256; ++j) {
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * j / 1000) * double{clean.at(j)};
        }
        return std::abs(sum) / 64;
    };
    EXPECT_NEAR(amplitude_at(15.625), 1, 0.1);
    EXPECT_LT(amplitude_at(250), 0.025);
}

// The filter adds b(k) times the input and a(k) times its own earlier output. With b(0) = 1 and
// b(1) = 0.5 the input 2, -8, 3 gives 2, -7, -1, 1.5, one sample more than went in. With a(1) =
// 0.5 it gives 2, -8 + 1 = -7, 3 - 3.5 = -0.5 and then halves, up to the length that was typed.
TEST_F(Forms, StoreTheirResults) {
    struct Case {
        std::string keys;
        Samples samples;
        DomainFlag domain = kTimeDomain;
    };
    // The transform of 1, 4, 9, 0 is 14, -8 - 4j, 6, -8 + 4j. The second has the magnitude
    // 8.944272, the root of 80, and its phase 0.463648 is the arctangent of -4 / -8. A sum has the
    // length of the shorter waveform, a difference is the second less the first, and the logarithm
    // of the sample 0 comes out as -6.
    for (const auto& [keys, samples, domain] : {
             Case{"<F1><F1>a\nout\nim\nn\n", {14, -8, 6, -8}, kFrequencyDomain},
             Case{"<F1><F1>a\nre\nout\nY\n", {0, -4, 0, 4}, kFrequencyDomain},
             Case{"<F1><F1>a\n\n\ny\nout\n\n", {14, 8.944272F, 6, 8.944272F}, kFrequencyDomain},
             Case{"<F1><F1>a\n\n\ny\n\nout\n", {0, 0.463648F, 0, -0.463648F}, kFrequencyDomain},
             Case{"<F1><F1>a\nre\nim\nn\ny\n <F2>re\nim\nout\n", {1, 4, 9, 0}},
             Case{"<F1><F3>b\nout\n1\n0\n1\n0.5\n", {2, -7, -1, 1.5}},
             Case{"<F1><F3>b\nout\n0\n1\n5\n1\n0.5\n", {2, -7, -0.5, -0.25, -0.125}},
             Case{"<F1><F3>a\nout\n0\n2\n3\n1\n0\n1\n", {1, 4, 10}},
             Case{"<F2><F1>out\n4\n3\n0.5\n0.5\n", {0, 3, 0, -3}},
             Case{"<F2><F2>out\n4\n3\n0.5\n0.5\n", {0, 1.909859F, 1.909859F, 0}},
             Case{"<F2><F2>out\n4\n3\n0.5\n0\n", {3, 3, 3, 3}},
             Case{"<F2><F3>out\n3\n0.5\n0\n", {0, 0, 0}},
             Case{"<F2><F4>out\n6\n2\n1.5\n0.5\n", {1, 1, -1, 1, 1, -1}},
             Case{"<F4><F1>a\nb\nout\n", {3, -4, 12}},
             Case{"<F4><F2>a\nb\nout\n", {1, -12, -6}},
             Case{"<F4><F3>a\nb\nout\n", {0.5, -0.5, 3}},
             Case{"<F4><F4>b\na\nout\n", {2, -32, 27}},
             Case{"<F4><F5>spectrum\nout\n", {2.718282F, 2.718282F}, kFrequencyDomain},
             Case{"<F4><F6>b\nout\n3\n", {8, -512, 27}},
             Case{"<F4><F7>a\nout\n10\n", {0, 0.60206F, 0.954243F, -6}},
             Case{"<F4><F8>a\nout\n3\n2\n", {1, 8, 27, 0}},
             Case{"<F6><F1>a\nout\n2\n4\n", {4, 9, 0}},
         }) {
        SCOPED_TRACE(keys);
        // Emptied first, so that a result left by the case before cannot pass for this one.
        test::PutFile("out.DAT", "");
        Play(keys + "y\n <F9><F3><F1>out\n");
        const Waveform result = Saved("out");
        EXPECT_THAT(result.samples, testing::Pointwise(testing::FloatNear(1e-5F), samples));
        EXPECT_EQ(result.period, 0.5);
        EXPECT_EQ(result.domain, domain);
    }
}

TEST_F(Forms, RefuseWhatCannotBeDoneAndStartOver) {
    // Names depend on case, so A is unknown, and QUIT is taken for a name where quit would leave.
    // Nor does Y count as a yes. 1020 samples with NR = 5 would make 1025, over the limit of 1024,
    // so 4 is the most. A name of 251 characters and .DAT make 255. When slow is divided by a, the
    // 0 that is refused is the fourth sample of a, past the three of slow.
    for (const auto& [keys, message] : std::vector<std::pair<std::string, std::string>>{
             {"<F1><F1>A\nout\n\nn\ny\n ", "Undefined Waveform\n Operation can't be carried out\n"},
             {"<F1><F1>b\nout\n\nn\ny\n ", "carried out\nThe length must be a power of two"},
             {"<F1><F2>a\nb\nout\ny\n ", "at least as long as the real one"},
             {"<F1><F2>a\nx\nout\ny\n ", "Imaginary Waveform doesn't exist"},
             {"<F1><F3>point\n ", "point\nOperation can't be carried out\n Press any key"},
             {"<F1><F3>a\nout\n48\n0\n ", "NR must be from 0 to 47"},
             {"<F1><F3>a\nout\n0\n-1\n ", "R from 0 to 10"},
             {"<F1><F3>a\nout\n0\n1\n1025\n ", "from 3 to 1024"},
             {Sine("a", 1020) + "<F1><F3>a\nout\n5\n0\n ", "NR must be at most 4"},
             {"<F2><F1>out\n8.5\n1\n1\n1\ny\n ", "a whole number from 3 to 1024"},
             {"<F2><F3>out\n1025\n1\n1\ny\n ", "a whole number from 3 to 1024"},
             {"<F2><F1>out\n8\n1\n1\n0\ny\n ", "sample period must be above 0"},
             {"<F2><F2>out\n7\n1\n1\n1\ny\n ", "an even number"},
             {"<F2><F4>out\n8\n1\n0\n1\ny\n ", "waveform period must be above 0"},
             {"<F3><F1>out\n ", "Signal to store doesn't exist"},
             {Sine("../x") + "<F3><F1>../x\n ", "no / or \\"},
             {Sine("..\\x") + "<F3><F1>..\\x\n ", "no / or \\"},
             {Sine(std::string(252, 'x')) + "<F3><F1>" + std::string(252, 'x') + "\n ",
              "too long for a file name: it may have at most 251 characters"},
             {"<F4><F1>a\nb\nout\nY\n", "correct(y/n)? Y\nPress QUIT"},
             {"<F4><F1>a\nslow\nout\ny\n", "Sample intervals don't match"},
             {"<F4><F2>a\nspectrum\nout\ny\n", "You are substracting time domain signals and"},
             {"<F4><F3>slow\na\nout\ny\n", "DIVISION BY CERO"},
             {"<F4><F4>a\n\nout\ny\n ", "Waveform 2 doesn't exist"},
             {"<F4><F7>b\nout\n2\ny\n", "NON POSITIVE VALUES"},
             {"<F5><F3>QUIT\n ", "Waveform to print doesn't exist"},
             {"<F6><F1>a\nout\n1\n5\ny\n ", "Imposible: too many points"},
             {"<F6><F1>a\nout\n0\n4\ny\n ", "1 <= starting point <= final point"},
             {"<F6><F1>a\nout\n3\n2\ny\n ", "1 <= starting point <= final point"},
             {"<F6><F1>a\nout\n1\n3.5\ny\n ", "must be whole numbers"},
         }) {
        SCOPED_TRACE(keys);
        // After a refusal the form starts over, so quit and F9 lead back to the main menu for the
        // index, which must not list the result.
        const auto outcome = Play(keys + "quit\n<F9>" + kIndex);
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
        EXPECT_THAT(outcome.Text(), HasSubstr("Lenght"));
        EXPECT_THAT(outcome.Text(), Not(HasSubstr("out")));
    }
    EXPECT_FALSE(FileExists("../x.DAT"));
}

TEST_F(Forms, ReportARunTimeErrorAndKeepTheTable) {
    test::PutFile("cut.DAT", "1\n3\n1\n");
    test::PutFile("still.DAT", "0\n2\n1\n2\n3\n0\n");
    test::PutFile("backward.DAT", "-0.5\n2\n1\n2\n3\n1\n");
    // The index of an undisturbed run. After each error the final screen has to be the same,
    // although several of the forms name a as their result.
    const std::string index = Play(kIndex).Text();
    // 9^99 is beyond a float. Sample periods of 0 and -0.5 are refused like bad numbers, and cut
    // announces samples up to number 3 but ends after the first.
    for (const auto& [keys, message] : {
             std::pair{"<F4><F6>a\na\n99\ny\n", "error code nº 205  A number is too large"},
             {"<F3><F2>\nstill\na\ny\n", "error code nº 106 "},
             {"<F3><F2>\nbackward\nnew\ny\n", "error code nº 106 "},
             {"<F3><F2>nowhere\\\n", "error code nº 3 "},
             {"<F3><F2>zz\n", "error code nº 2 "},
             {"<F3><F2>\nabsent\na\ny\n", "error code nº 2 "},
             {"<F3><F2>\ncut\na\ny\n", "error code nº 100 "},
         }) {
        const auto outcome = Play(Concat(keys, ' ', kIndex));
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
        EXPECT_EQ(outcome.Text(), index);
    }
}

TEST_F(Forms, DrawOneWaveformOrElseTwo) {
    EXPECT_THAT(Play("<F5><F2>1\nspectrum\ny\n").Text(), HasSubstr("too short"));
    EXPECT_THAT(Play("<F5><F2>quit\nslow\nb\ny\n").Text(),
                ContainsRegex("seconds slow.*seconds b"));
    // The one that gives way still shows its name.
    EXPECT_THAT(Play("<F5><F2>2\nspectrum\nslow\ny\n").Text(),
                ContainsRegex("\n {9}spectrum\n {9}The waveform is too short.*seconds slow"));
    EXPECT_THAT(Play("<F5><F2>2\nslow\nspectrum\ny\n").Text(),
                ContainsRegex("seconds slow.*\n {9}spectrum\n {9}The waveform is too short"));
}

TEST_F(Forms, LayOutTheLargestFilter) {
    std::string keys = "<F1><F3>a\nout\n47\n0\n";
    // Each coefficient is answered with its own number, so a misplaced one shows itself.
    // Neighbours in a row are eight apart.
    for (int i = 0; i < 48; ++i) keys += Concat(i, '\n');
    const auto outcome = Play(keys);
    EXPECT_EQ(outcome.Row(17),
              "    b( 1 )1       b( 9 )9       b( 17 )17     b( 25 )25     b( 33 )33");
    EXPECT_EQ(outcome.Row(24), "    b( 47 )47");
}

TEST_F(Forms, AskTheLastFeedbackCoefficientWithoutScrolling) {
    std::string keys = "<F1><F3>a\nout\n0\n10\n8\n1\n";
    for (int i = 1; i < 10; ++i) keys += Concat(i, '\n');
    // The ten a coefficients stand in rows 16 to 25, so the last is typed on the bottom row, where
    // a line end would scroll the heading off row 1. The second round has a refused answer there
    // as well.
    for (const std::string_view last : {"-0.5\n", "half\n-0.5\n"}) {
        SCOPED_TRACE(last);
        const auto outcome = Play(keys + std::string(last));
        EXPECT_EQ(outcome.Row(1), "                        Press QUIT to scape");
        EXPECT_EQ(outcome.Row(16), "    b( 0 )1" + std::string(49, ' ') + "a( 1 )1");
        EXPECT_EQ(outcome.Row(24), std::string(60, ' ') + "a( 9 )9");
        EXPECT_EQ(outcome.Row(25),
                  "    Are you sure of data.(y/n)? " + std::string(28, ' ') + "a( 10 )-0.5");
    }
}

std::string Lines(const std::vector<std::string>& answers) {
    std::string keys;
    for (const std::string& answer : answers) keys += answer + '\n';
    return keys;
}

// At the question every coefficient can be checked: as typed, or rounded to the room that it
// has. None covers another, runs off the screen or scrolls it, not even while it is typed.
TEST_F(Forms, ShowEveryCoefficientWholeOrRoundedToItsRoom) {
    const std::string tap = "-0.6413521";
    // Typed after a( 9 ), which begins in column 61, these 17 characters would run past column 80
    // and onto the next row.
    const std::string tiny = "-1.2345678901E-10";
    const std::string feedback =
        "0\n10\n256\n1\n" + Lines({".1", ".2", ".3", ".4", ".5", ".6", ".7"});
    // Beside the a column, four columns of b leave the grid no room to spare.
    std::vector<std::string> crowded(32, "0");
    crowded[0] = crowded[31] = tap;
    crowded[10] = "-1.5E-100";
    crowded[24] = "0.0200834";
    const std::string crowded_keys = "31\n1\n256\n" + Lines(crowded) + tiny + '\n';
    // Ordinary numbers, too long for their room, stay in fixed notation and round as typed; the
    // largest that can be typed shows as many digits as fit.
    std::vector<std::string> ordinary(32, "0");
    ordinary[0] = "0.5000000";
    ordinary[1] = "0.1250000";
    ordinary[2] = "0.15000000";
    ordinary[3] = "0.500000001";
    ordinary[4] = "1.7976931348623157E308";
    ordinary[5] = "-1.7976931348623157E308";
    // Given room, a number shows the digits that were typed, not those of its binary fraction.
    std::vector<std::string> wide(11, "0");
    wide[0] = "0.100000000000000000000000000000000000001";

    struct Case {
        std::string keys;
        std::map<int, std::string> rows;
    };
    // The room decides the rounding. -0.6413521 stands whole in two columns and becomes -0.6414 in
    // four. On row 25 the label a( 10 ) is one character longer than a( 9 ), so its number has one
    // digit less and both end in column 80.
    for (const auto& [keys, rows] : {
             Case{"9\n0\n" + Lines({tap, "0.0200834", "2", "3", "4", "5", "6", "7", tap, "2"}),
                  {{16, "    b( 0 )-0.6413521 b( 8 )-0.6413521"},
                   {17, "    b( 1 )0.0200834  b( 9 )2"},
                   {18, "    b( 2 )2"}}},
             Case{feedback + Lines({tiny, tiny, tiny}),
                  {{23, std::string(60, ' ') + "a( 8 )-1.2345679E-10"},
                   {24, std::string(60, ' ') + "a( 9 )-1.2345679E-10"},
                   {25, "    Are you sure of data.(y/n)? " + std::string(28, ' ') +
                            "a( 10 )-1.234568E-10"}}},
             // While a(9) is typed, it keeps to its row.
             Case{Concat(feedback, tiny, '\n', tiny), {{25, ""}}},
             Case{crowded_keys,
                  {{16,
                    "    b( 0 )-0.6414 b( 8 )0       b( 16 )0      b( 24 )0.0201 "
                    "a( 1 )-1.2345679E-10"},
                   // A number that cannot be written in fewer characters takes the blank too.
                   {18, "    b( 2 )0       b( 10 )-2E-100b( 18 )0      b( 26 )0"},
                   // Where a has no coefficient, the row is free to the screen's edge.
                   {23, "    b( 7 )0       b( 15 )0      b( 23 )0      b( 31 )-0.6413521"}}},
             Case{"31\n1\n256\n" + Lines(ordinary) + "0.5\n",
                  {{16, "    b( 0 )0.5     b( 8 )0       b( 16 )0      b( 24 )0      a( 1 )0.5"},
                   {17, "    b( 1 )0.125   b( 9 )0       b( 17 )0      b( 25 )0"},
                   {18, "    b( 2 )0.15    b( 10 )0      b( 18 )0      b( 26 )0"},
                   {19, "    b( 3 )0.5     b( 11 )0      b( 19 )0      b( 27 )0"},
                   {20, "    b( 4 )1.8E308 b( 12 )0      b( 20 )0      b( 28 )0"},
                   {21, "    b( 5 )-2E308  b( 13 )0      b( 21 )0      b( 29 )0"}}},
             Case{"10\n2\n256\n" + Lines(wide) + Lines({"0.1000000000000", "0.50000000000000"}),
                  {{16, "    b( 0 )0.1     b( 8 )0" + std::string(35, ' ') + "a( 1 )0.1"},
                   {17, "    b( 1 )0       b( 9 )0" + std::string(35, ' ') + "a( 2 )0.5"}}},
         }) {
        SCOPED_TRACE(keys);
        const auto outcome = Play("<F1><F3>a\nout\n" + keys);
        EXPECT_EQ(outcome.Row(1), "                        Press QUIT to scape");
        for (const auto& [row, text] : rows) EXPECT_EQ(outcome.Row(row), text) << "row " << row;
    }

    // So does the transcript.
    EXPECT_THAT(Play("<F1><F3>a\nout\n" + feedback + Lines({tiny, tiny})).transcript,
                HasSubstr("a( 9 )-1.2345679E-10\n"));

    // The filter works with the numbers as they were typed.
    test::PutFile("out.DAT", "");
    Play("<F1><F3>a\nout\n" + crowded_keys + "y\n <F9><F3><F1>out\n");
    const Samples output = Saved("out").samples;
    // The input a begins with 1, so samples 0, 24 and 31 are the coefficients themselves, not the
    // -0.6414 and 0.0201 on the screen. What a(1), about -1e-10, feeds back is lost in the
    // tolerance.
    EXPECT_NEAR(output.at(0), -0.6413521, 1e-7);
    EXPECT_NEAR(output.at(24), 0.0200834, 1e-7);
    EXPECT_NEAR(output.at(31), -0.6413521, 1e-7);
}

TEST(Prompts, AskAgainForANumber) {
    // A word, an empty line and a number too large for a float are refused in turn. The answer
    // that is taken may have blanks around it.
    const std::string keys = "<F2><F1>w\neight\n\n1e39\n";
    EXPECT_THAT(Play(keys).Text(), ContainsRegex(R"(lenght\?\s+The answer must be a number)"));
    EXPECT_THAT(Play(keys + " 8 \n").Text(), ContainsRegex(R"(lenght\?  8\s+amplitude\?\s*$)"));
    EXPECT_THAT(Play("<F4><F7>a\nb\n2.5\n").Text(), HasSubstr("must be a whole number"));
}

TEST(Table, HoldsElevenWaveformsInTheirOrder) {
    std::string keys;
    // The std::string leaves out the zero byte that a loop over the bare literal would take for a
    // twelfth name.
    for (const char name : std::string("aAbcdefghij")) keys += Sine({&name, 1});
    // A waveform without a name takes no place, and the second A replaces the first, so the table
    // stays at eleven.
    keys += Sine("") + Sine("A", 16);
    EXPECT_THAT(Play(keys).transcript, Not(HasSubstr("FULL")));
    EXPECT_THAT(Play(keys + "<F2><F1>k\n8\n1\n1\n1\ny\n ").transcript,
                ContainsRegex("INDEX IS FULL.*Volts +k"));

    // Deleting a moves the others up: A, now with 16 samples, stands first in row 6, and the new k
    // comes last in row 16.
    const auto outcome = Play(keys + "<F6><F2>a\n<F2>a\n <F9>" + Sine("k") + kIndex);
    EXPECT_THAT(outcome.transcript, HasSubstr("WAVEFORM DOESN'T EXIST"));
    EXPECT_EQ(outcome.Row(6), "      A                16               .125                     1");
    EXPECT_THAT(outcome.Row(16), HasSubstr(" k "));
    EXPECT_THAT(outcome.Row(19), HasSubstr("Press any key"));
}

TEST(FunctionKeys, ActOnlyWhenTheyAreArmed) {
    // While a name is being typed, F9 takes effect at the line end, and F1 and F5 do nothing.
    for (const auto& [keys, screen] : {
             std::pair{"<F8><F9><F10>x", "MAIN MENU.D.S.P."},
             {"<F1><F4><F7><F10>", "submenu: Signal Processing"},
             {"<F2><F1>w<F9>", "Waveform name ? w"},
             {"<F2><F1>w<F9>\n", "MAIN MENU"},
             {"<F2><F1>w<F1><F5>\n", "lenght?"},
             {"<F4><F1>a\n<F8>\n", "Operation [f(x)]^(a/b)"},
             {"<F2><F1>w\n8\n1\n1\n1\ny<F9>\n<F5><F1><F1><F10>", "THERE IS NO SIGNAL"},
             {"<F2><F1>w\n8\n1\n1\n1\ny\n<F3>w\n", "lenght ?"},
         }) {
        EXPECT_THAT(Play(keys).Text(), HasSubstr(screen)) << keys;
    }
}

// Presses F9 in every pause.
struct ImpatientHost : test::ScriptedHost {
    using ScriptedHost::ScriptedHost;

    // Waits with a deadline get F9 and no event by turns. Those without one take the scripted
    // keys, so the F9 presses use none of them up.
    std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) override {
        if (deadline == kNever) return ScriptedHost::NextEvent(screen, deadline);
        pressed = !pressed;
        return pressed ? std::optional<Event>(key::kF9) : std::nullopt;
    }
    bool pressed = false;
};

TEST(FunctionKeys, CutAPauseShort) {
    ImpatientHost host(Sine("w") + "<F4><F3>w\nw\nq\ny\n<F7>");
    Pc pc(host, {});
    EXPECT_EQ(RunToEnd(pc, LumaroMain), 0);
    EXPECT_THAT(host.outcome.transcript, HasSubstr("DIVISION BY CERO"));
}

// Notes how long each pause is meant to last, and what shows when the first key is asked for.
struct TimingHost : test::ScriptedHost {
    using ScriptedHost::ScriptedHost;

    // The first wait without a deadline marks the end of the title: the screen is kept and the
    // pauses so far are copied. The length of a pause is the time left until its deadline, in
    // whole milliseconds, and a deadline that has already passed is not noted.
    std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) override {
        if (deadline == kNever && !asked_for_a_key) {
            asked_for_a_key = true;
            first_key_asked.screen = screen;
            title_pauses = pauses;
        }
        const auto length =
            std::chrono::round<Milliseconds>(deadline - std::chrono::steady_clock::now());
        if (deadline != kNever && length.count() > 0) pauses.push_back(length.count());
        return ScriptedHost::NextEvent(screen, deadline);
    }
    std::vector<int> pauses;
    std::vector<int> title_pauses;
    bool asked_for_a_key = false;
    test::Outcome first_key_asked;
};

TEST(Title, PassesInASecondAndLeavesEveryKeyToTheMainMenu) {
    const test::Workspace workspace("lumaro");
    TimingHost host(test::Contents("lowpass.keys"));
    Pc pc(host, {});
    EXPECT_EQ(RunToEnd(pc, LumaroMain), 0);
    // The title may consist of several pauses; together they have to make one second.
    EXPECT_NEAR(std::reduce(host.title_pauses.begin(), host.title_pauses.end()), 1000, 50);
    EXPECT_EQ(host.first_key_asked.Row(2), "                   MAIN MENU.D.S.P.");
    // A key swallowed by the title would be missing from the walkthrough, and clean would not come
    // out as it should.
    EXPECT_EQ(Saved("clean").Length(), 256);

    // A message stays long enough to be read.
    TimingHost complaint(Sine("w") + "<F4><F3>w\nw\nq\ny\n<F7>");
    Pc another(complaint, {});
    RunToEnd(another, LumaroMain);
    EXPECT_THAT(complaint.outcome.transcript, HasSubstr("DIVISION BY CERO"));
    EXPECT_EQ(complaint.pauses.back(), 1500);
}

TEST(Disk, ReplacesAFileWholeOrNotAtAll) {
    const test::Workspace workspace;
    const std::string keys = "<F2><F4>w1\n4\n1\n0.004\n0.001\ny\n<F9><F3><F1>w1\n";
    test::PutFile("w1.DAT", "earlier");
    const auto outcome = test::PlayOnFullDisk(LumaroMain, keys + ' ' + kIndex);
    EXPECT_THAT(outcome.transcript, HasSubstr("101  The file could not be written in full"));
    EXPECT_THAT(outcome.Row(6), HasSubstr("w1"));
    // The failed write leaves the earlier file as it was, and the waveform stays in the table,
    // where it can be stored again.
    EXPECT_EQ(test::Contents("w1.DAT"), "earlier");

    Play(keys);
    // The lines are the sample period, the number of the last sample counted from 0, the samples,
    // and 1 for the time domain. Amplitude 1 runs from -0.5 to 0.5, and the period 0.004 makes
    // four samples of 0.001.
    EXPECT_EQ(test::Contents("w1.DAT"), " .001 \r\n 3 \r\n .5 \r\n .5 \r\n-.5 \r\n-.5 \r\n 1 \r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(FindFiles("*.*")->size(), 1U);
}

TEST(Disk, WritesThroughALinkAndIntoADevice) {
    const test::Workspace workspace;
    std::filesystem::create_symlink("other.txt", "low.DAT");
    std::filesystem::create_symlink("/dev/null", "null.DAT");
    for (const std::string_view name : {"low", "null"}) {
        Play(Sine(name, 4) + Concat("<F3><F1>", name, '\n'));
        // Putting a new file in place of the name would turn the link into an ordinary file.
        EXPECT_TRUE(std::filesystem::is_symlink(Concat(name, ".DAT"))) << name;
    }
    const auto behind = ReadTextFile("other.txt");
    ASSERT_TRUE(behind);
    EXPECT_THAT(
        ParseWaveformDataFile(*behind)->samples,
        testing::Pointwise(testing::FloatNear(1e-6F), {0.0F, 0.7071068F, 1.0F, 0.7071068F}));
    EXPECT_EQ(FindFiles("*.*")->size(), 3U);
}

TEST(Disk, AcquiresFromAnotherDirectory) {
    const test::Workspace workspace;
    std::filesystem::create_directory("lab");
    // The name is typed in capitals and has to be found in small letters. The 0 in the last line
    // marks the frequency domain, so the drawing is labelled |H(w)|.
    test::PutFile("lab/probe.dat", "0.5\n2\n1\n2\n3\n0\n");
    const auto outcome = Play("<F3><F2>lab\\\nPROBE\nw\ny\n");
    EXPECT_THAT(outcome.transcript, HasSubstr("probe.dat"));
    EXPECT_THAT(outcome.Text(), ContainsRegex(R"(\|H\(w\)\| +w)"));
}

const test::Subject kLumaro{"lumaro", LumaroMain};

TEST(Endurance, RandomKeys) {
    std::vector<std::string> phrases{"y\n", "quit\n", "low\n", "mix\n"};
    // Whole forms, or all but their last numbers, from wherever the program is.
    for (const std::string_view form :
         {"<F1><F1>low\nlow\nhigh\ny\nmix\n\ny\n", "<F1><F2>low\nhigh\nlow\ny\n",
          "<F1><F3>low\nlow\n1\n1\n", "<F2><F1>low\n4\n1e38\n1e-38\n1e-38\ny\n",
          "<F2><F2>low\n4\n-1\n1e30\n2\ny\n", "<F2><F4>low\n8\n1e38\n1e-38\n1\ny\n",
          "<F3><F2>\nringing\nlow\ny\n", "<F4><F3>high\nlow\nlow\ny\n",
          "<F4><F4>low\nlow\nlow\ny\n", "<F4><F5>low\nlow\ny\n", "<F4><F6>low\nlow\n-3\ny\n",
          "<F4><F7>low\nlow\n2\ny\n", "<F4><F8>low\nlow\n2\n3\ny\n", "<F5><F2>2\nlow\nhigh\ny\n",
          "<F6><F1>low\nlow\n1\n2\ny\n", "<F6><F2>high\n"}) {
        // The first F9 and the line end close whatever is open, and the second F9 goes back to the
        // main menu, where the form begins.
        phrases.push_back(Concat("<F9>\n<F9>", form));
    }
    test::PlayRandomKeys(kLumaro, phrases);
}

TEST(Endurance, DamagedWaveformFile) {
    // A damaged file that still loads is carried on into the transform, with magnitude and phase.
    test::FeedDamagedFiles(kLumaro, "ringing.DAT",
                           Acquire("ringing") + "<F1><F1>ringing\nre\nim\ny\nmag\nphs\ny\n");
}

}  // namespace
}  // namespace ohmwork::lumaro
