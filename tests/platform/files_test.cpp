/*
 * Checks name lookup, reading, saving, printing and the search for programs on real files, pipes
 * and links. Most tests make a workspace and use names relative to it, so that counting the
 * entries of "." also finds a temporary file left behind. Saving and appending return an optional
 * error, which is empty on success, whereas reading returns either the contents or an error.
 * DiskCalls lets a test replace single system calls, to record their order, make one fail, or
 * change a file at the moment it is opened.
 */
#include "platform/system/files.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/system/programs.h"
#include "support/harness.h"

namespace ohmwork {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The mask's folder must exist, since the result is used without a look at its error. Names come
// back without their folder.
std::vector<std::string> Matching(std::string_view mask) {
    std::vector<std::string> names;
    const auto entries = FindFiles(mask);
    for (const DirectoryEntry& entry : *entries) names.push_back(entry.name);
    return names;
}

TEST(FileNames, AreFoundInAnyCaseWithEitherSeparator) {
    const test::Workspace workspace;
    fs::create_directory("Lab.2");
    for (const char* name :
         {"Lab.2/Filt.net", "Lab.2/filt.NET", "Lab.2/café", "Lab.2/фильтр.net", "§1[a]"}) {
        // Each file holds its own name, so the contents tell which of two names that differ in
        // case was opened.
        test::PutFile(name, name);
    }
    // Both "Filt.net" and "filt.NET" match when case is ignored, and the exact spelling wins.
    EXPECT_EQ(*ReadFile("LAB.2\\filt.NET"), "Lab.2/filt.NET");
    EXPECT_TRUE(FileExists("lab.2/CAFé"_cp));
    EXPECT_TRUE(FileExists(FromNativeName("Lab.2/фильтр.net")));
    EXPECT_TRUE(FileExists(FromNativeName("§1[a]")));
    // Brackets in a mask stand for themselves. As a shell pattern, "[a]" would match a plain "a"
    // and miss this name.
    EXPECT_THAT(Matching("*[a]"), ElementsAre("§1[a]"));
    // The dots in the folder part do not count as an extension, so ".net" is still added.
    EXPECT_EQ(WithDefaultExtension("../lab.2/filt", ".net"), "../lab.2/filt.net");
    EXPECT_THAT(Matching("lab.2\\f?lt.net"), ElementsAre("Filt.net", "filt.NET"));
    // As in DOS, "*.*" also takes a name without a dot.
    EXPECT_THAT(Matching("lab.2/c*.*"), ElementsAre("café"_cp));
    EXPECT_EQ(FindFiles("lab.3/*.*").error(), ErrorCode::kPathNotFound);
    EXPECT_EQ(ReadFile("").error(), ErrorCode::kFileNotFound);
    EXPECT_EQ(ReadFile("lab.2").error(), ErrorCode::kAccessDenied);
}

// A pipe that the program was handed open has its writer, and is read to its end; one that the
// program could still write to itself would never end.
TEST(Reading, TakesAPipeHandedOverOpenButNoOtherPipeOrDevice) {
    const test::Workspace workspace;
    std::array<int, 2> pipe_ends{};
    ASSERT_EQ(pipe(pipe_ends.data()), 0);
    const auto [reading, writing] = pipe_ends;
    const std::string handed_over = Concat("/dev/fd/", reading);
    // This process still holds the writing end, so reading to the end would never finish. Once
    // that end is closed, the same name can be read.
    EXPECT_EQ(ReadFile(handed_over).error(), ErrorCode::kAccessDenied);
    ASSERT_EQ(write(writing, "a\r\nb", 4), 4);
    close(writing);
    EXPECT_EQ(*ReadTextFile(handed_over), "a\nb");
    close(reading);

    ASSERT_EQ(mkfifo("named", 0600), 0);
    // Opening a named pipe for reading normally waits for a writer, and there is none here: the
    // refusal has to come without such a wait.
    EXPECT_EQ(ReadFile("named").error(), ErrorCode::kAccessDenied);
    EXPECT_EQ(ReadFile("/dev/null").error(), ErrorCode::kAccessDenied);
}

TEST(TextFiles, AreWrittenWithCrLfAndReadWithEitherEnd) {
    const test::Workspace workspace;
    test::PutFile("Notes", "a\r\nb\nc\x1A");
    EXPECT_EQ(*ReadTextFile("notes"), "a\nb\nc");
    EXPECT_FALSE(AppendTextFile("NOTES", "\nd\n"));
    // The append removes the closing \x1A, which would otherwise cut off the new text for a
    // reader, and leaves the earlier line ends as they were.
    EXPECT_EQ(test::Contents("Notes"), "a\r\nb\nc\r\nd\r\n");
}

TEST(Saving, ReplacesTheWholeFileOrNothing) {
    const test::Workspace workspace;
    test::PutFile("kept", "earlier");
    fs::permissions("kept", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("kept", "link");
    const Program save = [](Pc&) {
        // The error's number becomes the exit code, and 0 stands for a save without an error.
        return Number(SaveFile("link", "a later, longer text").value_or(ErrorCode{}));
    };
    EXPECT_EQ(test::PlayOnFullDisk(save, "").exit_code, 101);
    EXPECT_EQ(test::Contents("kept"), "earlier");
    // The two entries are "kept" and "link": the failed save left no partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 2);
    EXPECT_EQ(test::Play(save, "").exit_code, 0);
    EXPECT_EQ(test::Contents("kept"), "a later, longer text");
    // The new file takes over the restricted permissions of the one it replaces, so a private file
    // does not become readable to others.
    EXPECT_EQ(fs::status("kept").permissions() & fs::perms::others_read, fs::perms::none);
    fs::remove("kept");
    // The link now points to nothing, and the save creates its target instead of replacing the
    // link.
    EXPECT_FALSE(SaveFile("link", "anew"));
    EXPECT_EQ(test::Contents("kept"), "anew");
    EXPECT_EQ(SaveFile("nowhere/file", ""), ErrorCode::kPathNotFound);
    EXPECT_FALSE(SaveFile("/dev/null", "gone"));
    // A save that replaced its target by renaming would have put an ordinary file in the place of
    // the device.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(Saving, FlushesTheNewFileBeforeTheRenameAndTheDirectoryAfterIt) {
    const test::Workspace workspace;
    test::PutFile("kept", "earlier");
    std::vector<std::string> steps;
    const DiskCalls watched{
        .flush =
            [&](int file) {
                struct stat status {};
                fstat(file, &status);
                // The size shows that the new bytes were all written before the flush, and "kept"
                // that the old file was still in place. Renaming before the flush could leave an
                // empty or partial file after a power cut.
                steps.push_back(
                    Concat("flush ", status.st_size, " bytes, kept ", test::Contents("kept")));
                return fsync(file);
            },
        .flush_directory =
            [&](int folder) {
                // The rename itself lasts through a power cut only once the directory is flushed,
                // so this step has to see the new contents.
                steps.push_back(Concat("directory, kept ", test::Contents("kept")));
                return fsync(folder);
            },
        .rename =
            [&](const char* from, const char* to) {
                steps.push_back("rename");
                return std::rename(from, to);
            },
    };
    EXPECT_FALSE(SaveFile("kept", "later", watched));
    EXPECT_THAT(steps,
                ElementsAre("flush 5 bytes, kept earlier", "rename", "directory, kept later"));

    const DiskCalls failing{.flush = [](int) { return -1; }};
    EXPECT_EQ(SaveFile("kept", "lost", failing), ErrorCode::kDiskWrite);
    EXPECT_EQ(test::Contents("kept"), "later");
    // After the failed flush the temporary file is gone as well, and "kept" is the one entry.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

// What went into a pipe that the program reads would come back to it, or wait for ever once the
// pipe is full.
TEST(Saving, NeverWritesIntoAPipeThatTheProgramReads) {
    std::array<int, 2> pipe_ends{};
    // Without O_NONBLOCK the read at the end of this test would wait for ever on the empty pipe.
    // With it, -1 shows that no byte went in.
    ASSERT_EQ(pipe2(pipe_ends.data(), O_NONBLOCK), 0);
    for (const int end : pipe_ends) {
        const std::string name = Concat("/dev/fd/", end);
        EXPECT_EQ(SaveFile(name, "lost"), ErrorCode::kAccessDenied) << name;
        EXPECT_EQ(AppendTextFile(name, "lost"), ErrorCode::kAccessDenied) << name;
        const test::Variable printer("LPT1", name);
        EXPECT_THROW(Print("lost"), RunError) << name;
    }
    std::array<char, 4> taken{};
    EXPECT_EQ(read(pipe_ends[0], taken.data(), taken.size()), -1);
    for (const int end : pipe_ends) close(end);
}

// A pipe that gives way to a file as the save opens it: the file must not be written over in
// place, with the rest of it left behind the new bytes. A save replaces it whole, also behind a
// link, and an append, which would lose what the file held, fails.
TEST(Saving, TakesWhatItOpenedForAFileWhenAPipeGaveWayToOne) {
    const test::Workspace workspace;
    const auto giving_way = [](const char* pipe) {
        // The swap happens inside the call that opens the file, after the save has taken the name
        // for a pipe. The open does not truncate: the 12 new bytes written in place would leave 14
        // of the old 26 behind them.
        return DiskCalls{.open_in_place = [pipe](const char* path) {
            fs::remove(pipe);
            test::PutFile(pipe, "an earlier and longer text");
            fs::permissions(pipe, fs::perms::owner_read | fs::perms::owner_write);
            return open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        }};
    };
    for (const char* pipe : {"race.in", "linked.in", "log"}) ASSERT_EQ(mkfifo(pipe, 0600), 0);
    fs::create_symlink("linked.in", "link");
    for (const char* name : {"race.in", "link"}) {
        // For the link, the pipe to swap is its target, since the link itself must survive the
        // save.
        const char* pipe = fs::is_symlink(name) ? "linked.in" : name;
        EXPECT_FALSE(SaveFile(name, "the new text", giving_way(pipe)));
        EXPECT_EQ(test::Contents(pipe), "the new text");
        EXPECT_EQ(fs::status(pipe).permissions() & fs::perms::others_read, fs::perms::none);
    }
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(AppendTextFile("log", "more\n", giving_way("log")), ErrorCode::kDiskWrite);
    EXPECT_EQ(test::Contents("log"), "an earlier and longer text");
    // The four entries are the three former pipes and the link, so no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 4);
}

TEST(Printer, AppendsToTheFileThatLpt1Names) {
    const test::Workspace workspace;
    Print("\x1B\n");
    PrintText("line\n");
    // Print passes bytes on unchanged, while PrintText turns the line end into CR LF. The second
    // call adds to what the first one wrote.
    EXPECT_EQ(test::Contents("LPT1.PRN"), "\x1B\nline\r\n");
    const test::Variable printer("LPT1", "nowhere/printer");
    EXPECT_THROW(Print("x"), RunError);
}

TEST(Programs, AreLookedForHereAndThenAlongThePath) {
    const test::Workspace workspace;
    fs::create_directory("bin");
    for (const char* name : {"near", "bin/near", "bin/far"}) {
        test::PutFile(name, "");
        fs::permissions(name, fs::perms::owner_all);
    }
    const test::Variable path("PATH", "bin");
    const test::Variable comspec("COMSPEC", "");
    const test::Variable shell("SHELL", "far");
    const auto outcome = test::Play(
        [](Pc& pc) {
            // "NEAR.EXE" is found as "near", without regard to case or extension, and the one here
            // wins over bin/near. Its argument stays whole, as no shell splits it at the blanks or
            // the semicolon.
            EXPECT_TRUE(RunProgram(pc, "NEAR.EXE", {"a b; c"}) && RunShell(pc));
            return Number(RunProgram(pc, "absent.exe", {}).error());
        },
        "");
    // The program that was not found leaves no entry among the children. Its error number, 2, is
    // the exit code.
    EXPECT_THAT(outcome.children, ElementsAre(Command{"./near", "a b; c"}, Command{"bin/far"}));
    EXPECT_EQ(outcome.exit_code, 2);
}

}  // namespace
}  // namespace ohmwork
