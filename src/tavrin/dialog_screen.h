// Questions and messages. The keyboard is read a line at a time, so one line can hold several
// answers with a blank after each.
#pragma once

#include <string>
#include <string_view>

#include "platform/console/line_input.h"
#include "platform/pc.h"

namespace ohmwork::tavrin {

// Ends a dialog that asks for one number after another.
inline constexpr int kStopNumber = 99;

struct dialog {
    explicit dialog(Pc& pc) : console(pc.console), input(pc) {}

    Console& console;
    LineInput input;
};

// One character, and the next one as the end of the answer. An empty answer gives '\n'.
char ask_option(dialog& io, std::string_view prompt);

// The same for a field of a state table, which cannot be blank.
char ask_field(dialog& io, std::string_view prompt);

std::string ask_word(dialog& io, std::string_view prompt);

// The first word of the line; the rest must not reach the menu as commands.
std::string ask_file_name(dialog& io, std::string_view prompt);

// Shows the text on a fresh screen until Enter.
void show_page(dialog& io, std::string_view text, std::string_view prompt);

// These two wait for Enter, whatever was typed ahead.
void show_message(dialog& io, std::string_view message);
void show_error(dialog& io, std::string_view message);

void ask_and_save(dialog& io, std::string_view prompt, std::string_view text);

}  // namespace ohmwork::tavrin
