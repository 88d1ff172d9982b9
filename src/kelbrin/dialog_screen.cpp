/*
 * Holds the dialogue with the user: windows and boxes, pauses, and questions answered by a key or
 * a typed line. A typed number goes from ReadLine through NumberEntry, and its result code decides
 * between accepting it and asking again; PromptIntegerInRange puts a range check on top of that.
 * The questions repeat until the answer will do, so callers get no code for a bad entry. Places
 * are counted within the selected window, so the window must be selected before a question or
 * pause.
 */
#include "kelbrin/dialog_screen.h"

#include "kelbrin/entry_text.h"
#include "platform/console/line_input.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

constexpr Milliseconds kErrorMarkTime{2000};

// Scrolls the text that ends at the cursor up, until a prompt at this place will not cover it.
void ScrollClearOf(Console& console, int column, int row) {
    // Scrolling moves the text but not the cursor, so the cursor is moved up after it. For a
    // prompt at column 23, row 12, a cursor at column 1, row 14 takes two steps and stops at row
    // 12; at column 30 it takes a third, to row 11.
    while (console.Row() > row || (console.Row() == row && console.Column() > column)) {
        console.ScrollWindowUp();
        console.MoveTo(console.Column(), console.Row() - 1);
    }
}

void ClearRows(Console& console, int first, int last) {
    for (int row = first; row <= last; ++row) {
        console.MoveTo(1, row);
        console.ClearToEndOfLine();
    }
}

char ReadRegisterLetter(Pc& pc, std::string_view prompt) {
    for (;;) {
        pc.console.WriteLine(prompt);
        // Small letters count as capitals. Another key prints the prompt again on a new line.
        const Key key = UpperCase(pc.keyboard.ReadKey());
        if (key == 'A' || key == 'B' || key == 'R') return static_cast<char>(key);
    }
}

void PointOutBadCharacter(Pc& pc, const Entry& entry) {
    pc.console.WriteLine(" first invalid character encountered near location ",
                         FormatInteger(entry.position, 2), " after any initial spaces");
}

// The whole part is given as a real, so that no size of number can wrap round into a range.
std::optional<double> ReadIntegerEntry(Pc& pc, std::optional<double> earlier) {
    using enum EntryResultCode;
    for (;;) {
        const Entry entry = NumberEntry(ReadLine(pc));
        switch (entry.code) {
            // The earlier value may itself be missing, so the caller has to test the result.
            case kEmpty: return earlier;
            // A number without a point can still have a fraction through its exponent: 25e-1 is
            // 2.5 and gives 2. An infinite value stays infinite and is left to the caller's range
            // check.
            case kWithoutPoint: return std::trunc(entry.value);
            case kWithPoint:
            case kBarePoint:
                pc.console.WriteLine(
                    " data entry error - decimal point found in integer - try again! ");
                break;
            case kBadCharacter:
                pc.console.WriteLine(" data entry error - try again! ");
                PointOutBadCharacter(pc, entry);
                break;
        }
    }
}

}  // namespace

void SelectWindow(Pc& pc, Rect window, Colour background) {
    pc.console.SetBackground(background);
    pc.console.SetWindow(window.left, window.top, window.right, window.bottom);
}

void ClearWindow(Pc& pc, Rect window, Colour background) {
    // The window is selected first, or the clearing would wipe the previous one.
    SelectWindow(pc, window, background);
    pc.console.Clear();
}

void OpenTitledBox(Pc& pc, std::string_view title, Colour background, Rect box) {
    pc.console.SetTextColour(kBlack);
    ClearWindow(pc, box, background);
    // The 6 stands for two corners and at least two bars on each side of the title. In a box from
    // column 8 to 34, a title of 9 characters leaves (26 - 9 - 6) / 2 = 5, so each side has 7 bars
    // and both rows are 25 wide. A title too long for the box still gets one bar on each side.
    const int spare = (box.right - box.left - Length(title) - 6) / 2;
    const std::string side = Repeated(U'═'_cp, spare < 0 ? 1 : spare + 2);
    pc.console.WriteLine(U'╔'_cp, side, title, side, U'╗'_cp);
    pc.console.WriteLine(U'╚'_cp, side, side, Repeated(U'═'_cp, Length(title)), U'╝'_cp);
    // With the window starting on the third row, later text and clearing leave the title bar
    // alone.
    ClearWindow(pc, {box.left, box.top + 2, box.right, box.bottom}, background);
}

void PressAnyKeyPause(Pc& pc) {
    constexpr std::string_view kText = "    PRESS ANY KEY TO CONTINUE    ";
    constexpr Point kPlace{23, 12};
    ScrollClearOf(pc.console, kPlace.x, kPlace.y);
    // The state is taken after the scrolling, which moves the cursor. Taken earlier, it would put
    // the cursor back below the end of the text.
    const ConsoleState before = pc.console.State();
    pc.console.WriteAt(kPlace.x, kPlace.y, kText);
    pc.keyboard.ReadKey();
    pc.console.WriteAt(kPlace.x, kPlace.y, Repeated(' ', Length(kText)));
    pc.console.Restore(before);
}

void PauseInBox(Pc& pc) {
    constexpr Point kPlace{15, 17};
    // Column 1 makes even a partly written row 17 scroll up, whereas PressAnyKeyPause lets text
    // stand to the left of its message. The message and the cursor stay where they are afterwards,
    // so the caller has to open or clear a window next.
    ScrollClearOf(pc.console, 1, kPlace.y);
    ClearRows(pc.console, kPlace.y, kPlace.y);
    pc.console.WriteAt(kPlace.x, kPlace.y, "    press any key to continue    ");
    pc.keyboard.ReadKey();
}

bool ReadYesNoKey(Pc& pc, std::string_view prompt) {
    const ConsoleState before = pc.console.State();
    pc.console.WriteAt(pc.console.Column() + 5, pc.console.Row() + 1, prompt);
    // No line end follows, and the next text often lands on the question.
    pc.transcript.WriteRow(pc.screen.cursor.y);
    const char answer = pc.keyboard.ReadChoice("YN");
    pc.console.Restore(before);
    return answer == 'Y';
}

ChosenRegister ChooseSourceRegister(Pc& pc, Calculator& calculator) {
    // Each entry refers to the calculator's own register, so a change made through the result
    // changes that register, and the calculator must outlive it.
    const std::array registers{ChosenRegister{'A', calculator.a, ColourScheme::kA},
                               ChosenRegister{'B', calculator.b, ColourScheme::kB},
                               ChosenRegister{'R', calculator.r, ColourScheme::kR}};
    pc.console.Clear();
    const char letter = ReadRegisterLetter(pc, " Which polynomial (either A or B or R) ? ");
    // The search cannot fail, because ReadRegisterLetter returns only the three letters listed
    // above. A new letter has to be added in both places.
    const ChosenRegister chosen = *std::ranges::find(registers, letter, &ChosenRegister::letter);
    pc.console.SetTextColour(chosen.colour);
    return chosen;
}

bool ConfirmOverwrite(Pc& pc, const ChosenRegister& target) {
    pc.console.WriteLine(" >>> Overwrites existing ", target.letter, " polynomial <<< ");
    // The warning colour is not set back here, so the caller chooses its own colour for what
    // follows.
    pc.console.SetTextColour(ColourScheme::kWarning);
    return ReadYesNoKey(pc, " Are you sure you want to overwrite ?? ");
}

Real48 ReadRealEntry(Pc& pc, std::optional<Real48> earlier) {
    using enum EntryResultCode;
    for (;;) {
        const Entry entry = NumberEntry(ReadLine(pc));
        switch (entry.code) {
            case kWithoutPoint:
            case kWithPoint: return entry.value;
            case kEmpty:
                // Without an earlier value an empty line is refused, so the function returns only
                // when it has a number to give.
                if (earlier) return *earlier;
                pc.console.WriteLine(" entry error - a number is needed - try again! ");
                break;
            // Entries such as .5 or 5. come here. A point inside the line without a figure on both
            // sides is reported as a bad character instead.
            case kBarePoint:
                pc.console.WriteLine(
                    " entry error - probably no 0 either before or after decimal point - try "
                    "again! ");
                break;
            case kBadCharacter:
                pc.console.WriteLine(" entry error - try again! ");
                PointOutBadCharacter(pc, entry);
                break;
        }
    }
}

int PromptIntegerInRange(Pc& pc, std::string_view prompt, int low, int high) {
    Console& console = pc.console;
    const int column = console.Column();
    int row = console.Row();
    // The last number is kept between rounds and offered as the earlier value. After 12 for a
    // range of 1 to 7, an empty line gives 12 again and is refused again; in the first round it
    // gives nothing.
    for (std::optional<double> number;;) {
        console.WriteAt(column, row, prompt, "\n      :     ");
        number = ReadIntegerEntry(pc, number);
        // The comparison is made on the double, so an infinite or huge entry is refused before the
        // conversion to int, which could not hold it.
        if (number && *number >= low && *number <= high) return static_cast<int>(*number);

        // The cursor is now at least two rows below the prompt. With the prompt on row 11 of a
        // 12-row window, the answer stands on row 12 and its line end scrolls, so the cursor stays
        // on row 12 and the prompt is now on row 10.
        const int last_row = console.Row();
        // The answer's line end may have scrolled the prompt up.
        row = std::min(row, last_row - 2);
        // An empty line with no earlier number gets no error mark, and the question is simply put
        // again.
        if (number) {
            console.WriteAt(column + 4, row + 1, "\aerror ##               ");
            pc.keyboard.Pause(kErrorMarkTime);
        }
        // Everything below the prompt goes, including messages from ReadIntegerEntry, before the
        // prompt is written over itself.
        ClearRows(console, row + 1, last_row);
    }
}

}  // namespace ohmwork::kelbrin
