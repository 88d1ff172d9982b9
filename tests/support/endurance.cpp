/*
 * Throws random keys and spoiled files at a program and fails when it ends in a way its Subject
 * does not list. PlayRandomKeys and FeedDamagedFiles make a new Workspace for each run, build the
 * input with Dice and hand it to Endure, which plays it in this process under an alarm. The
 * choices come from a seeded engine, so the same seed and example files give the same input. Both
 * loops stop at the first failure.
 */
#include "support/endurance.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/system/environment.h"
#include "support/harness.h"

namespace ohmwork::test {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr unsigned kHangSeconds = 120;

const Strings kNumbers{"0",      "1",    "2",     "3",    "4",     "5",     "7",
                       "10",     "12",   "31",    "100",  "101",   "1024",  "-1",
                       "0.5",    "-2.5", ".",     "-",    "32767", "32768", "99999",
                       "-32768", "1e-9", "1e-38", "1e30", "1e38",  "1e308", "1e999"};
const Strings kNamedKeys{"<Esc>",  "<Tab>",   "<Backspace>", "<Up>",  "<Down>",
                         "<Left>", "<Right>", "<Home>",      "<End>", "<PgUp>",
                         "<PgDn>", "<Ins>",   "<Del>",       "é",     "░"};

int Setting(const char* name, int otherwise) {
    const std::string value = EnvironmentVariable(name);
    // Unset and empty both give the default; stoi throws on a value that does not begin with a
    // number.
    return value.empty() ? otherwise : std::stoi(value);
}

class Dice {
public:
    // A limit of 0 gives 0, so an empty string has a position too. The plain remainder gives the
    // same sequence with each standard library, which the standard distributions do not promise.
    std::size_t Below(std::size_t limit) { return engine_() % std::max<std::size_t>(limit, 1); }
    char Between(char first, char last) {
        return static_cast<char>(first + Below(last - first + 1));
    }
    const std::string& OneOf(const Strings& choices) { return choices.at(Below(choices.size())); }

private:
    std::mt19937 engine_{static_cast<unsigned>(Setting("OHMWORK_SEED", 1))};
};

// Random keys can spell any path, so root plays them as a user who may write nowhere else.
class Unprivileged {
public:
    Unprivileged() {
        if (!was_root_) return;
        // Must come before the change of user, who could not alter files owned by root.
        for (const auto& entry : fs::recursive_directory_iterator("..")) {
            fs::permissions(entry, fs::perms::all, fs::perm_options::add);
        }
        constexpr uid_t kNobody = 65534;
        // From here was_root_ means that the change succeeded, so the destructor undoes it only
        // then. The saved user id stays root, which lets seteuid(0) succeed later.
        was_root_ = seteuid(kNobody) == 0;
    }
    ~Unprivileged() {
        // Linux resets this flag when the effective user changes, and the process could then not
        // be dumped or traced.
        if (was_root_ && seteuid(0) == 0) prctl(PR_SET_DUMPABLE, 1);
    }

private:
    bool was_root_ = geteuid() == 0;
};

// After a crash or a hang the workspace stays behind, with the keys in ../played.keys.
Outcome Endure(const Subject& subject, const std::string& keys, const Strings& arguments) {
    PutFile("../played.keys", keys);
    // Lives until the return, so the caller's Workspace is removed as root again.
    const Unprivileged user;
    alarm(kHangSeconds);
    Outcome outcome = Play(subject.program, keys, arguments);
    alarm(0);
    EXPECT_TRUE(outcome.exit_code == kInterruptedExitCode ||
                subject.exit_codes.contains(outcome.exit_code))
        << "Exit code " << outcome.exit_code << " after " << outcome.keys_taken << " of the keys "
        << testing::PrintToString(keys) << " with the screen\n"
        << outcome.Text();
    return outcome;
}

// One string for each key, without the Print Screens.
Strings SplitKeys(std::string_view script) {
    Strings keys;
    while (!script.empty()) {
        const std::size_t name_end = script[0] == '<' ? script.find('>') : 0;
        // An ordinary key has length 1, and <Esc> with its > at 4 has 5. A < with no > near it is
        // a key by itself; npos ends up there too, so the length cannot become 0 and stall the
        // loop.
        const std::size_t length = name_end < 12 ? name_end + 1 : 1;
        if (!script.starts_with("<PrtSc>")) keys.emplace_back(script.substr(0, length));
        script.remove_prefix(length);
    }
    return keys;
}

std::string Stretch(const Strings& keys, std::size_t first, std::size_t count) {
    std::string stretch;
    for (std::size_t i = first; i < std::min(first + count, keys.size()); ++i) stretch += keys[i];
    return stretch;
}

std::string RandomKeys(Dice& dice, const Strings& walkthrough, const Strings& phrases) {
    // The bounds are running totals in thousandths: 15% Enter, 18% small letters, down to 0.2% for
    // a key repeated 270 times and 0.1% for Ctrl-Break.
    const std::size_t roll = dice.Below(1000);
    if (roll < 150) return "\n";
    if (roll < 330) return {dice.Between('a', 'z')};
    if (roll < 400) return {dice.Between('0', '9')};
    if (roll < 470) return {dice.Between(' ', '~')};
    if (roll < 620) return dice.OneOf(kNamedKeys);
    if (roll < 670) return Concat("<F", 1 + dice.Below(10), '>');
    if (roll < 700) return Concat("<^", dice.Between('A', 'Z'), '>');
    if (roll < 820) return dice.OneOf(kNumbers) + '\n';
    if (roll < 900) return dice.OneOf(phrases);
    if (roll < 997) {
        const std::size_t first = dice.Below(walkthrough.size());
        return Stretch(walkthrough, first, dice.Below(20));
    }
    return roll < 999 ? Repeated(dice.Between('0', 'z'), 270) : "<Break>";
}

void Damage(Dice& dice, std::string& bytes) {
    // Binary files keep their counts near one end or the other.
    const std::size_t near_end = std::min(dice.Below(1000), bytes.size());
    // For 3000 bytes and a near_end of 640 the places are anywhere, 20 and 2360. None lies beyond
    // the size, even when an earlier call has emptied the string, so the calls below do not throw.
    const std::array places{dice.Below(bytes.size()), near_end / 32, bytes.size() - near_end};
    const std::size_t at = places[dice.Below(places.size())];
    const std::size_t length = 1 + dice.Below(40);
    switch (dice.Below(8)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(at, bytes.substr(dice.Below(bytes.size()), length * length)); break;
        case 3: bytes.insert(at, length * 10, dice.Between(' ', '~')); break;
        case 4: bytes.replace(at, 1, 1, static_cast<char>(dice.Below(256))); break;
        case 5: bytes.replace(at, 1, 1, dice.Between(0, '9')); break;
        default: {
            // Without a digit from here on, npos becomes the size and the number is appended.
            // Otherwise one digit gives way to a whole number: 12 can become -12.
            const std::size_t digit = std::min(bytes.find_first_of("0123456789", at), bytes.size());
            bytes.replace(digit, 1, dice.OneOf(kNumbers));
        }
    }
}

}  // namespace

void PlayRandomKeys(const Subject& subject, const Strings& phrases) {
    Strings walkthroughs;
    Strings words = phrases;
    // Directory order is not fixed; the set sorts the names so that a seed leads to the same runs.
    for (const fs::path& file :
         std::set<fs::path>(fs::directory_iterator(ExamplesOf(subject.name)), {})) {
        if (file.extension() == ".keys") walkthroughs.push_back(file.stem());
        words.push_back(file.filename().string() + '\n');
        words.push_back(file.stem().string() + '\n');
    }
    Dice dice;
    for (int left = Setting("OHMWORK_RANDOM_KEYS", 3000);
         left > 0 && !testing::Test::HasFailure();) {
        const Workspace workspace(subject.name);
        const std::string name = dice.OneOf(walkthroughs);
        const Strings walkthrough = SplitKeys(Contents(name + ".keys"));
        const std::size_t start = dice.Below(walkthrough.size());
        std::string keys = Stretch(walkthrough, 0, start);
        for (int i = 0; i < 200; ++i) keys += RandomKeys(dice, walkthrough, words);
        const Outcome outcome = Endure(subject, keys, WalkthroughArguments(name));
        // Keys of the opening are not counted: 190 taken after a start of 40 use up 150. The floor
        // of 1 makes the loop end even if the program stops within the opening.
        left -= std::max(outcome.keys_taken - static_cast<int>(start), 1);
    }
}

void FeedDamagedFiles(const Subject& subject, const std::string& file, const std::string& keys,
                      const Strings& arguments) {
    Dice dice;
    for (int left = Setting("OHMWORK_DAMAGED_FILES", 40); left > 0 && !testing::Test::HasFailure();
         --left) {
        const Workspace workspace(subject.name);
        std::string bytes = Contents(file);
        // Contents gives an empty string for a missing file, so this also catches a wrong name.
        ASSERT_FALSE(bytes.empty()) << file;
        for (std::size_t times = 1 + dice.Below(3); times > 0; --times) Damage(dice, bytes);
        PutFile(file, bytes);
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 2000)));
        Endure(subject, keys, arguments);
    }
}

}  // namespace ohmwork::test
