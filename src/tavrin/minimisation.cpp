#include "tavrin/minimisation.h"

#include <set>
#include <string>
#include <utility>

namespace ohmwork::tavrin {
namespace {

struct partition {
    std::string class_of;  // a letter for each row of the table
    char next_avail = 'a';
};

// The output pairs 00, 01, 10 and 11 make the classes a, b, c and d.
partition partition_by_outputs(const state_table& table) {
    std::string class_of;
    for (const state_node& row : table) {
        class_of += static_cast<char>('a' + 2 * (row.out0 - '0') + (row.out1 - '0'));
    }
    const std::set<char> letters(class_of.begin(), class_of.end());
    return {class_of, static_cast<char>('a' + letters.size())};
}

// After z come the early letters that were passed over; there are more letters than states.
char new_class_letter(partition& classes) {
    for (;;) {
        const char letter = classes.next_avail;
        classes.next_avail = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
        if (classes.class_of.find(letter) == std::string::npos) return letter;
    }
}

std::pair<char, char> next_classes(const state_node& row, const partition& classes) {
    return {classes.class_of[row.next0_num], classes.class_of[row.next1_num]};
}

// If a state of i's class leads to other classes than i does, i and all the states that agree with
// it become a class of their own.
bool split_off(const state_table& table, std::size_t i, partition& classes) {
    std::vector<std::size_t> chg_state;
    bool needs_split = false;
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (classes.class_of[k] != classes.class_of[i]) continue;
        if (next_classes(table[k], classes) == next_classes(table[i], classes)) {
            chg_state.push_back(k);
        } else {
            needs_split = true;
        }
    }
    if (!needs_split) return false;
    const char letter = new_class_letter(classes);
    for (const std::size_t k : chg_state) classes.class_of[k] = letter;
    return true;
}

partition equivalence_classes(const state_table& table) {
    partition classes = partition_by_outputs(table);
    for (bool has_split = true; has_split;) {
        has_split = false;
        for (std::size_t i = 0; i < table.size(); ++i) has_split |= split_off(table, i, classes);
    }
    return classes;
}

}  // namespace

Result<state_table> minimize_table(const state_table& original) {
    const auto table = resolve_letters(original);
    if (!table) return Failure{table.error()};

    const partition classes = equivalence_classes(*table);
    state_table new_state;
    for (std::size_t i = 0; i < table->size(); ++i) {
        const char letter = classes.class_of[i];
        if (classes.class_of.find(letter) != i) continue;
        const state_node& row = (*table)[i];
        const auto [next0, next1] = next_classes(row, classes);
        new_state.push_back({letter, next0, next1, row.out0, row.out1});
    }
    return resolve_letters(new_state);
}

}  // namespace ohmwork::tavrin
