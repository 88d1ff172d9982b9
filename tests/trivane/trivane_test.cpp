/*
 * Checks the figure viewer from two sides: transforms, projection, sorting, shading and file
 * reading are called directly with numbers worked out by hand, and whole sessions are played
 * through TrivaneMain and judged by pixels, messages and saved command files. Most sessions start
 * with kCube, so they need the workspace that holds cube.dat. Many pictures are compared with the
 * picture of another key sequence, and a second comparison then often shows that the two are not
 * alike merely because nothing was drawn.
 */
#include <gmock/gmock.h>

#include "support/endurance.h"
#include "support/harness.h"
#include "trivane/figure_file.h"
#include "trivane/grapher_menu.h"
#include "trivane/projection.h"

namespace ohmwork::trivane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first blank leaves the opening screen and the last one the report on the loaded file, so
// that the keys added after it reach the menu.
const std::string kCube = " cube.dat\n ";
const std::string kReplay = "a2\noblique.cmd\n";
constexpr View kVga{{319, 239}, 1};

Pixels PictureAfter(const std::string& keys) {
    return test::Play(TrivaneMain, keys).screen.surface.pixels;
}

TEST(Transforms, MoveAPointAsComputedByHand) {
    // All cases start from (1, 2, 3). Turning it by 30 degrees about Z gives x = cos 30 - 2 sin 30
    // = 0.866 - 1 = -0.134 and y = sin 30 + 2 cos 30 = 0.5 + 1.732 = 2.232.
    for (const auto& [command, expected] : std::vector<std::pair<CommandRecord, PointRecord>>{
             {{kRotate, 90, 'X'}, {1, -3, 2}},
             {{kRotate, 90, 'Y'}, {3, 2, -1}},
             {{kRotate, 30, 'Z'}, {-0.1339746F, 2.2320508F, 3}},
             {{kTranslate, -0.5, 'Y'}, {1, 1.5, 3}},
             {{kScale, 2, 'Z'}, {1, 2, 6}},
             {{kScale, -2, kAllAxes}, {-2, -4, -6}},
         }) {
        Figure figure{{{1, 2, 3}}};
        ASSERT_TRUE(TransformFigure(figure, command));
        EXPECT_NEAR(figure.points[0].x, expected.x, 1e-6);
        EXPECT_NEAR(figure.points[0].y, expected.y, 1e-6);
        EXPECT_NEAR(figure.points[0].z, expected.z, 1e-6);
    }
}

// On VGA a unit is 262 pixels at the screen's depth, and twice that halfway to the eye.
TEST(Projection, FollowsSimilarTrianglesAtAnySize) {
    const auto at = [](double x, double y) { return testing::Optional(testing::FieldsAre(x, y)); };
    const auto nowhere = testing::Eq(std::nullopt);
    // The eye is at X = 10; Y runs to the right and Z up, while screen rows count down. The first
    // point lands at 319 + 262 = 581 and 239 - 131 = 108. At X = -10 the distance doubles and a
    // unit shrinks to 131 pixels. The fourth result does not fit in 32 bits, and points level with
    // the eye or behind it have no image.
    const Figure figure{
        {{0, 1, 0.5}, {5, -1, -1}, {-10, 1, 0}, {0, 4e7, 0}, {10, 0, 0}, {11, 0, 0}}};
    EXPECT_THAT(ProjectPoints(figure, kVga), ElementsAre(at(581, 108), at(-205, 763), at(450, 239),
                                                         at(10480000319, 239), nowhere, nowhere));
    EXPECT_THAT(ProjectPoints(figure, {{319, 99}, 5.0 / 12})[0], at(319 + 259, 99 - 54));
}

TEST(Projection, SortsFromFarToNearAndKeepsEqualDepthsInFileOrder) {
    // A smaller X is farther away. Polygon 3 reaches back to -40 and comes first, polygon 0 lies
    // wholly at 40 and comes last. The depths 1.0004 and 1 are too close to count as different, so
    // polygons 1 and 2 keep their file order.
    const Figure figure{{{1.0004F}, {1}, {-40}, {40}},
                        {{3, 3, 3, 3}, {0, 3, 3, 3}, {3, 3, 1, 3}, {3, 2, 3, 3}}};
    EXPECT_THAT(DepthSortPolygons(figure), ElementsAre(3, 1, 2, 0));
}

// The light is 25.2 degrees off the X axis and 84.2 off the others; a shade is 11.25 degrees.
TEST(Projection, ShadesByTheAngleToTheLight) {
    // The shade is the angle divided by 11.25 and cut to a whole number: 25.2 gives 2, 84.2 gives
    // 7, and 44.7 gives 3 although it is almost 4. Reversing the corners changes nothing, and a
    // polygon without area gets 7.
    const Figure figure{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 1, 0}}};
    EXPECT_EQ(PolygonShade(figure, {0, 2, 0, 3}), 2);
    EXPECT_EQ(PolygonShade(figure, {0, 3, 0, 2}), 2);
    EXPECT_EQ(PolygonShade(figure, {0, 1, 0, 2}), 7);
    EXPECT_EQ(PolygonShade(figure, {0, 4, 0, 3}), 3);  // 44.7 degrees
    EXPECT_EQ(PolygonShade(figure, {0, 0, 0, 0}), 7);
}

TEST(FigureFile, TakesLinesInAnyOrderAmongComments) {
    const auto file = ReadFigureFile(
        "points and\nyet more\nY2 0 2 0 front\n\nP 2 1 2 3\np0 0 0 0\np 2 4 .5 -6e0");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->lines, 7);
    EXPECT_THAT(file->figure.polygons, ElementsAre(PolygonRecord{2, 0, 2, 0}));
    EXPECT_THAT(file->figure.points.at(2), testing::FieldsAre(4, 0.5, -6));
}

TEST(FigureFile, IsRefusedWithTheLineAtFault) {
    const test::Workspace workspace;
    std::string too_many;
    for (int i = 0; i <= kCapacity; ++i) too_many += "y 0 0 0 0\n";
    for (const auto& [lines, message, fatal] :
         std::vector<std::tuple<std::string, std::string, bool>>{
             {"p 2 1 2", "Line 2 needs a point number and three", false},
             {"p 2 1 2 1e39", "Line 2 needs a point number and three", false},
             {"y 0 0 0 x", "Line 2 needs four point numbers", false},
             {"y 0 0 0 1\np 2 0 0 0", "Line 2 uses point 1, which no line defines", false},
             {"p 32767 0 0 0", "Maximum number of points exceeded!", true},
             {too_many, "Maximum number of polygons exceeded!", true},
         }) {
        test::PutFile("f", "p 0 0 0 0\n" + lines);
        // After an ordinary fault the program goes on without a figure, so d is answered by
        // "Function not initialized" and q ends it with 0. Exceeding a capacity ends it with 255
        // before d is read.
        const auto outcome = test::Play(TrivaneMain, " f\n d q");
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
        EXPECT_EQ(outcome.exit_code, fatal ? 255 : 0);
        EXPECT_EQ(outcome.transcript.find("Function not initialized") == std::string::npos, fatal);
    }
    test::PutFile("f", Repeated('\n', 24) + "p 0\n\n\n\n\n\n\n");
    EXPECT_THAT(test::Play(TrivaneMain, " f\n").Text(),
                testing::ContainsRegex("Line 25 .* read = +20"));
}

// Seen head-on, the front face is 94 pixels from the centre each way and the back face 87.
TEST(Drawing, HidesTheFacesBehind) {
    const test::Workspace workspace("trivane");
    // Row 239 crosses only upright edges. If the back face showed through, 319 - 87 and 319 + 87
    // would be in the list as well. Moving the cube by 11 takes it past the eye, which leaves the
    // picture as it was before drawing.
    const Pixels cube = PictureAfter(kCube + "tx.001\nd");
    std::vector<int> edges;
    for (int x = 0; x < cube.Width(); ++x) {
        if (cube.At({x, 239}) != 0) edges.push_back(x);
    }
    EXPECT_THAT(edges, ElementsAre(319 - 94, 319 + 94));
    EXPECT_EQ(PictureAfter(kCube + "tx11\nd"), PictureAfter(kCube));
}

TEST(Drawing, AFigureFarWiderThanTheScreenKeepsItsShape) {
    const test::Workspace workspace("trivane");
    // At both sizes the stretched edges lie far off the screen, so clipping has to leave the same
    // picture. A coordinate that overflowed on the way would bend or lose a face.
    for (const std::string stretch : {"sy", "sz"}) {
        const Pixels wide = PictureAfter(Concat(kCube, stretch, "100\nl d"));
        EXPECT_NE(wide, PictureAfter(kCube));
        EXPECT_EQ(PictureAfter(Concat(kCube, stretch, "999999999\nl d")), wide);
    }
}

// Every face of the cube lies across an axis, so that the front and back faces are 25.2 degrees
// off the light, in shade 2. From inside the cube the eye sees only the back face.
TEST(Drawing, ShadesACubeAlikeAtEverySize) {
    const test::Workspace workspace("trivane");
    std::string huge = test::Contents("cube.dat");
    for (auto at = huge.find("0.5"); at != std::string::npos; at = huge.find("0.5", at)) {
        huge.replace(at, 3, "3.4E38");
    }
    test::PutFile("huge.dat", huge);
    const std::string by_1e8 = "sa100000000\n";
    for (const std::string& keys :
         std::vector{kCube, kCube + by_1e8, kCube + test::Times(2, by_1e8),
                     kCube + test::Times(3, by_1e8), kCube + test::Times(4, by_1e8),
                     std::string(" huge.dat\n "), std::string(" huge.dat\n sa1.4285714\n")}) {
        const Pixels picture = PictureAfter(keys + "l d");
        // The block of 8 by 8 pixels starts at multiples of 8, in step with the fill pattern.
        // Shade 2 leaves 2 of every 16 pixels dark, one in each row of 8.
        std::string centre;
        for (int y = 232; y < 240; ++y) {
            for (int x = 312; x < 320; ++x) centre += picture.At({x, y}) != 0 ? '#' : '.';
            centre += '\n';
        }
        EXPECT_EQ(centre, test::Times(4, "###.####\n#######.\n")) << keys;
    }
}

TEST(Recording, SavedAndReplayedGivesTheSamePicture) {
    const test::Workspace workspace("trivane");
    const Pixels drawn =
        PictureAfter(kCube + "rz1-2.5.\nry\nrx9<Esc>sa1.57<Backspace>\ntz-.25\na3\n1\nv\nl d");
    EXPECT_EQ(test::Contents("v"),
              "R 12.500000 Z\r\nR 12.500000 Y\r\nS 1.500000 A\r\nT -0.250000 Z\r\n");
    EXPECT_EQ(PictureAfter(kCube + "a2\nv\nl d"), drawn);
    EXPECT_NE(PictureAfter(kCube + "l d"), drawn);

    // 51 moves are made but the saved file holds 50 lines, and neither rx5 nor the replayed
    // commands are among them.
    std::string keys = kCube + "rx5\nfcube.dat\n " + kReplay;
    for (int i = 0; i < 51; ++i) keys += "tx0\n";
    test::Play(TrivaneMain, keys + "a1\nv\n");
    EXPECT_THAT(SplitLines(test::Contents("v")),
                testing::AllOf(testing::SizeIs(50), testing::Each("T 0.000000 X\r")));
}

TEST(Recording, AFaultyFileChangesNothing) {
    const test::Workspace workspace("trivane");
    // Both files begin with a valid rotation, which must not be applied either. In the second one
    // each factor is valid alone, but together they reach 1e60, beyond the range of a float.
    for (const auto& [lines, message] :
         {std::pair{"S two A", "Line 2 needs a letter"},
          std::pair{"S 1e30 A\nS 1e30 A", "the figure is unchanged"}}) {
        test::PutFile("oblique.cmd", Concat("R 30 Z\n", lines));
        const auto outcome = test::Play(TrivaneMain, kCube + kReplay + " d");
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
        EXPECT_EQ(outcome.screen.surface.pixels, PictureAfter(kCube + "d"));
    }
    test::PutFile("oblique.cmd", "R 30 A");
    EXPECT_EQ(test::Play(TrivaneMain, kCube + kReplay + "q").Row(1), "Rotate around unknown axis!");
}

TEST(Recording, AFailedSaveIsReported) {
    const test::Workspace workspace("trivane");
    const std::string earlier = test::Contents("oblique.cmd");
    for (const auto& [keys, message] :
         {std::pair{"a1\nv\n", "No commands yet entered"},
          std::pair{"rx1\na1\nnowhere/v\n", "ERROR: Couldn't open file"},
          std::pair{"rx1\na1\noblique.cmd\n", "could not be written"}}) {
        EXPECT_THAT(test::PlayOnFullDisk(TrivaneMain, kCube + keys).Row(1), HasSubstr(message));
    }
    EXPECT_EQ(test::Contents("oblique.cmd"), earlier);
}

TEST(Menu, BlankingKeepsThePictureClearUntilAKey) {
    const test::Workspace workspace("trivane");
    EXPECT_EQ(test::Play(TrivaneMain, kCube + "b d").Text(), "");
    EXPECT_THAT(test::Play(TrivaneMain, kCube + "b dq").Row(1), HasSubstr("UnBlank"));
    EXPECT_EQ(test::Play(TrivaneMain, kCube + "r~").Row(1), "Tilde stop");
}

TEST(Menu, WithoutAFigureTakesOnlyFileHelpAndQuit) {
    const test::Workspace workspace("trivane");
    EXPECT_EQ(test::Play(TrivaneMain, " absent\n").Row(1), "ERROR: Could not open file");
    EXPECT_EQ(test::Play(TrivaneMain, " <Esc>h").Row(1), "---- HELP SCREEN ----");
    // Asking for another file gives up the loaded figure, even when Esc leaves the question
    // unanswered.
    EXPECT_THAT(test::Play(TrivaneMain, kCube + "f<Esc>d").Row(1), HasSubstr("not initialized"));
}

TEST(CommandLine, ChoosesTheMonitor) {
    for (const auto& [name, width, height] : {std::tuple{"cga", 640, 200},
                                              {"MCGA", 640, 480},
                                              {"Ega", 640, 350},
                                              {"ibm8514", 1024, 768},
                                              {"herc", 720, 348},
                                              {"att", 640, 400},
                                              {"vga", 640, 480},
                                              {"pc3270", 720, 350}}) {
        const auto outcome = test::Play(TrivaneMain, "", {name});
        EXPECT_THAT(outcome.Text(), HasSubstr("monitor type = " + UpperCase(name)));
        EXPECT_EQ(outcome.screen.surface.pixels.Bounds(), RectAt({}, width, height));
    }
    const auto refused = test::Play(TrivaneMain, " <Esc>q", {"XGA"});
    EXPECT_EQ(refused.Row(1), "Incorrect argument.");
    EXPECT_EQ(refused.exit_code, 255);
}

TEST(Walkthrough, ShowsTwoSurfacesFromOneViewpoint) {
    const test::Workspace workspace("trivane");
    EXPECT_EQ(test::PlayWalkthrough("trivane", "surfaces").exit_code, 0);
    EXPECT_EQ(test::Contents("view.cmd"), test::Contents("oblique.cmd"));
}

const test::Subject kTrivane{"trivane", TrivaneMain};

TEST(Endurance, RandomKeys) {
    test::PlayRandomKeys(
        kTrivane, {"fcube.dat\n ", "sa999999999\n", "sy999999999\nrx30\nd", "tx9.9\nd", kReplay});
}

TEST(Endurance, DamagedFigure) { test::FeedDamagedFiles(kTrivane, "cube.dat", kCube + "dl d"); }

TEST(Endurance, DamagedCommands) {
    test::FeedDamagedFiles(kTrivane, "oblique.cmd", kCube + kReplay + " d");
}

}  // namespace
}  // namespace ohmwork::trivane
