// Questions and messages. Places are columns and rows of the current text window; messages go on
// the screen's last row, below every window, in capitals.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dalvern/lti_system.h"
#include "platform/console/line_input.h"

namespace ohmwork::dalvern {

inline constexpr std::string_view kPressEnter = "PRESS ENTER TO CONTINUE";

// Several numbers may be typed on one line: what a question leaves is there for the next.
struct Dialog {
    Pc& pc;
    LineInput line{pc};
};

struct Prompt {
    int column;
    int row;
    std::string_view text;
};

// Where the values of a sequence are asked for: down one column, then down a second.
struct EntryColumns {
    int first;
    int second;
    int last_row;
};

// Clears the whole screen, leaving graphics if need be, and sets the window.
void NewPage(Pc& pc, Rect window = {1, 1, 80, 24});

// From the column to the window's right edge.
void ClearRows(Console& console, int column, int top, int bottom);

void Show(Pc& pc, const Prompt& prompt);

// Shows the prompt and gives the next key, in upper case.
Key AskKey(Pc& pc, const Prompt& prompt);

void SoundRefusal(Pc& pc);

// Says what went wrong, and waits for a key.
void ReportFailure(Pc& pc, std::string_view message);

// What is wrong with an answer, if anything. The question is asked until there is no objection.
using Objection = std::optional<std::string>;
using Judge = std::function<Objection(const std::string& answer)>;

std::string AskWord(Dialog& dialog, const Prompt& prompt, const Judge& judge);

// Takes a new line. An empty name gives up the question, and is not judged.
std::string AskFileName(Dialog& dialog, const Prompt& prompt, const Judge& judge);

int AskCount(Dialog& dialog, const Prompt& prompt, const WholeField& field);
Real48 AskReal(Dialog& dialog, const Prompt& prompt);

// Asks for name(first) to name(last).
LtiSequence AskSequence(Dialog& dialog, char name, int first, int last, EntryColumns columns);

}  // namespace ohmwork::dalvern
