// The one look of every question that Praxen, Varnel and Ombrel ask on the text screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/numbers/number_text.h"
#include "platform/pc.h"

namespace ohmwork::dialog {

// Text in which "[" switches to yellow and "]" back to light grey; neither shows.
class ColourTextDevice {
public:
    explicit ColourTextDevice(Pc& pc) : console_(pc.console) {}

    template <typename... Pieces>
    void Write(const Pieces&... pieces) {
        ColourTextOutput(Concat(pieces...));
    }
    template <typename... Pieces>
    void WriteLine(const Pieces&... pieces) {
        Write(pieces..., '\n');
    }

private:
    void ColourTextOutput(std::string_view text);

    Console& console_;
};

// Every digit that the type holds, and none that is not needed: 1.5, 0, -1.2345E+3, 1E-3.
std::string FormatReal(Real48 value);
std::string FormatReal(Real64 value);

// Waits for a key; a letter comes in upper case.
Key ReadUpKey(Pc& pc);

// Edits the text in yellow, from `place` (column and row, from 1) to the edge of the screen, until
// Enter. The first key replaces the whole text unless it is an editing key. `cursor` counts from 1.
void EditLine(Pc& pc, std::string& text, Point place, int cursor = 1);

// Offers an answer at the cursor, lets the user edit it, and ends the line.
std::string AskText(Pc& pc, std::string offered);

// Each writes the question, offers the present value and stores the answer.
void AskReal(Pc& pc, std::string_view question, Real48& value);
void AskReal(Pc& pc, std::string_view question, Real64& value);
void AskInteger(Pc& pc, std::string_view question, int& value);
void AskYesNo(Pc& pc, std::string_view question, bool& answer);

// In 13 columns, with the dot in the tenth; a name longer than the PC's is shown whole.
void WriteFileName83(Pc& pc, std::string_view name);

// Asks for a wildcard mask and lists what matches it, three to a line.
void ListDirectory(Pc& pc);

struct RunErrorMessage {
    int exit_code;
    std::string_view text;
};

inline constexpr std::array kRunErrorMessages{
    RunErrorMessage{1, "Graphics driver not found"},
    RunErrorMessage{106, "Invalid numerical format"},
    RunErrorMessage{200, "Division by zero"},
    RunErrorMessage{202, "Stack overflow"},
    RunErrorMessage{203, "Heap overflow"},
    RunErrorMessage{205, "Overflow"},
    RunErrorMessage{207, "Invalid numerical operation"},
    RunErrorMessage{255, "Interrupted by user"},
};

// Says in one sentence why a program ends with this exit code, unless it is 0, and gives the code
// back: `return ReportRunError(pc, ExitCodeOf(pc, program));`
int ReportRunError(Pc& pc, int exit_code,
                   std::span<const RunErrorMessage> messages = kRunErrorMessages);

}  // namespace ohmwork::dialog
