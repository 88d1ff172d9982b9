/*
 * Checks the file that keeps nine named polynomials, both byte for byte and through runs of the
 * program that share one workspace. EmptyStoreBytes and Patched build the expected or damaged
 * contents. The tests take the file through creation, storing, crashes, damage, a path that cannot
 * be read and a full disk, and look each time at what is left of the earlier contents.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "keys.h"

namespace ohmwork::kelbrin {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;

const std::string kFile = "POLSZTOR.DAT";
// Nine slots of 198 bytes end at 1782. Nine names of 16 bytes follow, a length and up to 15
// characters, which makes 1926 bytes in all.
constexpr int kSlotSize = 198, kDegreeOffset = 192, kNamesOffset = 1782;

// The s after the literals keeps their zero bytes, at which a plain C string would end.
std::string EmptyStoreBytes() {
    std::string bytes;
    for (int slot = 0; slot < 9; ++slot)
        bytes += std::string(kDegreeOffset, '\0') + "\x81\0\0\0\0\x80"s;
    for (int slot = 0; slot < 9; ++slot) bytes += "\x08un-named\0\0\0\0\0\0\0"s;
    return bytes;
}

// The patch has to lie inside the bytes, or the length changes as well.
std::string Patched(std::string bytes, int offset, const std::string& patch) {
    return bytes.replace(offset, patch.size(), patch);
}

TEST(Store, IsCreatedEmptyAndWrittenExactly) {
    const test::Workspace workspace;
    EXPECT_EQ(test::Play(KelbrinMain, "27\ny").exit_code, 0);
    EXPECT_EQ(test::Contents(kFile), EmptyStoreBytes());

    test::Play(KelbrinMain, Get('a', "7 7 -1.5") + Store(3, 'a', "first") + Get('b', "0.5 10") +
                                Store(3, 'b', "a name that is too long") + "27\ny");
    // The second store has two coefficients, 0.5 and 10, so the last six bytes are still the -1.5
    // of the first one. The name is cut to 15 characters.
    std::string bytes = Patched(EmptyStoreBytes(), 2 * kSlotSize,
                                "\x80\0\0\0\0\0\x84\0\0\0\0\x20\x81\0\0\0\0\xC0"s);
    bytes = Patched(bytes, 2 * kSlotSize + kDegreeOffset, "\x81\0\0\0\0\0"s);
    EXPECT_EQ(test::Contents(kFile), Patched(bytes, kNamesOffset + 32,
                                             "\x0F"
                                             "a name that is "));

    // These are new runs in the same workspace, so what they show has come from the file.
    for (const auto& [keys, words] :
         {std::pair{"24\n",
                    "3 contains a polynomial of degree 1 and is called a name that is location 4 "
                    "is empty"},
          {"23\n3\nry 2\nr", "0.500000 x X^ 0 + 10.000000 x X^ 1 PRESS"},
          {"23\n3\nrn ", "R-degree 0;"},
          {"23\n4\nay", "store 4 is empty"}}) {
        EXPECT_THAT(Words(test::Play(KelbrinMain, keys).Text()), HasSubstr(words));
    }
}

TEST(Store, SurvivesTheUsersGoingAndASecondCrash) {
    // The keys run out without quitting, after one Break, after two, and after a restart that
    // overflows.
    for (const char* ending : {"", "<Break>", "<Break><Break>", "<Break>6\n13\n1e39\n"}) {
        const test::Workspace workspace;
        test::Play(KelbrinMain, Store(1, 'a', "kept") + ending);
        EXPECT_THAT(test::Contents(kFile), HasSubstr("kept")) << ending;
    }
}

TEST(Store, IsSetAsideWhenDamaged) {
    const std::string sound = EmptyStoreBytes();
    // An empty file, one that is a byte short, degrees outside -1 to 30 or not whole, and a name
    // length of 16.
    for (const std::string& damaged :
         {""s, sound.substr(0, 1925), Patched(sound, kDegreeOffset, "\x85\0\0\0\0\x78"s),  // 31
          Patched(sound, kDegreeOffset, "\x82\0\0\0\0\x80"s),                              // -2
          Patched(sound, kDegreeOffset, "\x81\0\0\0\0\x40"s),                              // 1.5
          Patched(sound, kNamesOffset, "\x10")}) {
        const test::Workspace workspace;
        test::PutFile(kFile, damaged);
        // With this name taken, the damaged file has to get the next one.
        test::PutFile("POLSZTOR.BAD", "earlier");
        const auto outcome = test::Play(KelbrinMain, "5\n 7\n");
        EXPECT_EQ(outcome.exit_code, 100);
        EXPECT_THAT(outcome.transcript, HasSubstr("'POLSZTOR.DAT' corrupted"));
        EXPECT_THAT(outcome.transcript, HasSubstr("set aside as POLSZTOR.BAD2"));
        EXPECT_EQ(test::Contents("POLSZTOR.BAD"), "earlier");
        EXPECT_EQ(test::Contents("POLSZTOR.BAD2"), damaged);
        EXPECT_EQ(test::Contents(kFile), sound);
    }
}

TEST(Store, IsLeftAsItIsWhenItCannotBeRead) {
    // Straight out of the crash menu, and out of a restart that stores and quits.
    for (const std::string& ending : {"7\n"s, "6\n" + Store(1, 'a', "lost") + "27\ny"}) {
        const test::Workspace workspace;
        // A directory of that name cannot be read as a file, and the file inside it shows whether
        // anything was removed.
        std::filesystem::create_directory(kFile);
        test::PutFile(kFile + "/inside", "kept");
        const auto outcome = test::Play(KelbrinMain, "5\n " + ending);
        EXPECT_FALSE(outcome.keys_ran_out) << ending;
        EXPECT_EQ(outcome.exit_code, 5) << ending;
        EXPECT_THAT(Words(outcome.transcript),
                    AllOf(HasSubstr(" cause cannot be determined POLSZTOR.DAT could not be read. "
                                    "Access to the file was denied. "),
                          HasSubstr(" It has been left as it is, and nothing will be saved ")));
        EXPECT_THAT(outcome.errors, HasSubstr("POLSZTOR.DAT was not saved"));
        const auto entries = [](const std::string& directory) {
            return std::distance(std::filesystem::directory_iterator(directory), {});
        };
        // One entry means that neither a copy set aside nor a half-written file was left.
        EXPECT_EQ(entries("."), 1);
        EXPECT_EQ(entries(kFile), 1);
        EXPECT_EQ(test::Contents(kFile + "/inside"), "kept");
    }
}

TEST(Store, OnAFullDiskIsReportedAndLeavesTheEarlierFile) {
    const test::Workspace workspace;
    EXPECT_THAT(test::PlayOnFullDisk(KelbrinMain, "5\n").Text(), HasSubstr("disk full problem"));
    EXPECT_FALSE(std::filesystem::exists(kFile));

    test::PutFile(kFile, EmptyStoreBytes());
    const auto outcome =
        test::PlayOnFullDisk(KelbrinMain, Store(1, 'a', "kept") + "27\nn5\n 6\n24\n");
    EXPECT_THAT(outcome.transcript, HasSubstr("disk full problem"));
    // The restarted run still lists the name, so the store in memory outlives the failure to save
    // it.
    EXPECT_THAT(outcome.Text(), HasSubstr("is called kept"));
    EXPECT_THAT(outcome.errors, HasSubstr("POLSZTOR.DAT was not saved"));
    EXPECT_EQ(test::PlayOnFullDisk(KelbrinMain, "<Break>7\n").exit_code, 101);
    EXPECT_EQ(test::Contents(kFile), EmptyStoreBytes());
}

}  // namespace
}  // namespace ohmwork::kelbrin
