/*
 * Asks questions and shows messages through the console and line input held in a dialog. Each
 * question takes the character that ends its answer as well, so the next question starts at the
 * next answer. With "1 2" typed on one line, the first call returns '1' and takes the blank, and
 * the second returns '2' and takes Enter.
 */
#include "tavrin/dialog_screen.h"

#include "platform/system/files.h"

namespace ohmwork::tavrin {

char ask_option(dialog& io, std::string_view prompt) {
    io.console.Write(prompt);
    const char answer = io.input.ReadCharacter();
    // An empty answer was the Enter itself; reading on would take a character of the next answer.
    if (answer != '\n') io.input.ReadCharacter();
    return answer;
}

char ask_field(dialog& io, std::string_view prompt) {
    io.console.Write(prompt);
    char answer = io.input.ReadCharacter();
    for (; answer == ' ' || answer == '\n'; answer = io.input.ReadCharacter()) {
        // The prompt is repeated only if Enter has left the cursor at the start of a line.
        const bool prompt_left_behind = io.console.Column() == 1;
        if (answer == '\n' && prompt_left_behind) io.console.Write(prompt);
    }
    io.input.ReadCharacter();
    return answer;
}

std::string ask_word(dialog& io, std::string_view prompt) {
    io.console.Write(prompt);
    std::string word = io.input.ReadWord();
    io.input.ReadCharacter();
    return word;
}

std::string ask_file_name(dialog& io, std::string_view prompt) {
    std::string name = ask_word(io, prompt);
    io.input.DiscardPending();
    return name;
}

void show_page(dialog& io, std::string_view text, std::string_view prompt) {
    io.console.Clear();
    io.console.Write(text, "\n\n\n", prompt);
    io.input.ReadCharacter();
}

void show_message(dialog& io, std::string_view message) {
    io.console.Write('\n', message, "\nPress ENTER to continue.");
    // Discarded before the wait, or characters typed ahead would dismiss the message unread.
    io.input.DiscardPending();
    io.input.ReadRestOfLine();
}

void show_error(dialog& io, std::string_view message) {
    show_message(io, Concat("ERROR: ", message));
}

void ask_and_save(dialog& io, std::string_view prompt, std::string_view text) {
    const std::string name = ask_file_name(io, prompt);
    if (const auto error = SaveTextFile(name, text)) {
        show_error(io, Concat(name, " was not saved.\n", Describe(*error), '.'));
    }
}

}  // namespace ohmwork::tavrin
