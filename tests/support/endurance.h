// Tries to break a program with random keys and damaged files. It must not crash or hang, and may
// end only by Ctrl-Break, by running out of keys, or with one of the listed exit codes.
//
// The runs are brief unless OHMWORK_RANDOM_KEYS and OHMWORK_DAMAGED_FILES ask for more;
// OHMWORK_SEED chooses other ones.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/pc.h"

namespace ohmwork::test {

struct Subject {
    std::string name;  // of its folder in examples/
    Program program;
    std::set<int> exit_codes{0};
};

// Plays the beginning of a walk-through and goes on at random, with single keys, numbers, the
// names of the example files, stretches of the walk-through and these phrases.
void PlayRandomKeys(const Subject& subject, const std::vector<std::string>& phrases = {});

// Plays keys that read an example file, each time with that file damaged in another way.
void FeedDamagedFiles(const Subject& subject, const std::string& file, const std::string& keys,
                      const std::vector<std::string>& arguments = {});

}  // namespace ohmwork::test
