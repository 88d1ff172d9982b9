// All that the calculator remembers from one command to the next.
#pragma once

#include <optional>
#include <string>

#include "kelbrin/polynomial.h"
#include "kelbrin/store.h"

namespace ohmwork::kelbrin {

struct DisplayFormat {
    int per_line = 3;
    int decimals = 6;
    int width = 12;
};

// What became of a store file that could not be used at the start.
struct StoreDamage {
    std::string reason;
    std::string set_aside_as;  // empty when it is still in its place, and must not be written over
    bool unread = false;       // it could not even be read, so it was left as it is
};

struct Calculator {
    Polynomial a{0}, b{0};  // the sources; neither is ever empty
    Polynomial r{0}, q{0};  // the results
    std::optional<Real48> scale_factor;
    DisplayFormat format;
    PolynomialStoreRecord store;
    std::optional<StoreDamage> store_damage;
    int command_count = 0;
    bool quit = false;
};

}  // namespace ohmwork::kelbrin
