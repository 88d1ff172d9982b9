/*
 * Asks questions on the text screen and edits the answers in place. The numeric questions go
 * through AskNumber, which writes the question, lets EditLine change a text and parses the result.
 * EditLine owns the screen and the keyboard loop, while LineEditor applies each key to the text.
 * Colour is set by brackets in the written text and stays in force until the next bracket or
 * colour change.
 */
#include "console_dialog/console_dialog.h"

#include "platform/system/files.h"

namespace ohmwork::dialog {
namespace {

constexpr int kLongestText = 255;

// From " 1.2500000000E+03" to "1.25E+3".
std::string Compact(std::string_view scientific) {
    const std::size_t mark = scientific.find('E');
    std::string_view mantissa = Trimmed(scientific.substr(0, mark));
    // The decimal point stops the trimming, so "0.0000" becomes "0." here and "0" after the next
    // step.
    mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
    if (mantissa.ends_with('.')) mantissa.remove_suffix(1);
    // Skips the "E" and its sign, then the leading zeros. An exponent of nothing but zeros is
    // dropped whole, so 1.5E+00 gives "1.5".
    const std::size_t digits = scientific.find_first_not_of('0', mark + 2);
    if (digits == std::string_view::npos) return std::string(mantissa);
    return Concat(mantissa, scientific.substr(mark, 2), scientific.substr(digits));
}

// Works directly on the caller's text. The cursor must stay between 0 and the length of the text,
// because replace and erase throw beyond its end.
struct LineEditor {
    std::string& text;
    int cursor;  // from 0
    bool inserting = false;

    void Type(char character) {
        // In "abc" with the cursor at 1, an "x" gives "axc", or "axbc" when inserting. At the end
        // of the text there is nothing to replace, so both ways append.
        text.replace(cursor, inserting ? 0 : 1, 1, character);
        // Inserting into a full text pushes its last character off.
        if (Length(text) > kLongestText) text.resize(kLongestText);
        Advance();
    }

    void Advance() {
        if (cursor < std::min(Length(text), kLongestText - 1)) ++cursor;
    }

    void Press(Key key, bool is_first_key) {
        switch (key) {
            case key::kHome: cursor = 0; break;
            case key::kEnd: cursor = Length(text); break;
            case key::kLeft: cursor = std::max(cursor - 1, 0); break;
            case key::kRight: Advance(); break;
            case key::kInsert: inserting = !inserting; break;
            case key::kDelete: text.erase(cursor, 1); break;
            case key::kBackspace:
                if (cursor > 0) text.erase(--cursor, 1);
                break;
            // Named here because they would otherwise be typed into the text as characters.
            case key::kLineFeed:
            case key::kEsc: break;
            default:
                if (IsExtended(key)) break;
                // Only the very first key can clear the text. After an editing key the offered
                // text stays, and later characters go into it.
                if (is_first_key) {
                    text.clear();
                    cursor = 0;
                }
                Type(static_cast<char>(key));
        }
    }
};

// The editor opens again on the first wrong character until the text is a number.
template <typename Number, typename Parse>
void AskNumber(Pc& pc, std::string_view question, Number& value, std::string text, Parse parse) {
    ColourTextDevice(pc).Write(question, ": ");
    // Taken once, after the question, so that a wrong answer is edited again in the same place.
    const Point place{pc.console.Column(), pc.console.Row()};
    for (int cursor = 1;;) {
        EditLine(pc, text, place, cursor);
        const auto number = parse(text);
        if (number) {
            value = *number;
            break;
        }
        // The text keeps what the user typed, and the cursor, counted from 1, goes to the error.
        // The caller's value changes only once the text parses.
        cursor = number.error().position;
    }
    pc.console.WriteLine();
}

}  // namespace

void ColourTextDevice::ColourTextOutput(std::string_view text) {
    for (const char character : text) {
        if (character == '[') {
            console_.SetTextColour(kYellow);
        } else if (character == ']') {
            console_.SetTextColour(kLightGrey);
        } else {
            console_.Write(character);
        }
    }
}

std::string FormatReal(Real48 value) { return Compact(FormatScientific(value)); }
std::string FormatReal(Real64 value) { return Compact(FormatScientific(value)); }

Key ReadUpKey(Pc& pc) { return UpperCase(pc.keyboard.ReadKey()); }

// Each key is applied to the text at once, so Enter has nothing left to store, and no key brings
// the old text back.
void EditLine(Pc& pc, std::string& text, Point place, int cursor) {
    // At least 1, because the clamp of `start` below needs its lower bound to be no higher than
    // its upper one.
    const int width = std::max(kTextColumns - place.x, 1);
    LineEditor editor{text, std::clamp(cursor - 1, 0, Length(text))};
    pc.console.SetTextColour(kLightGrey);
    const Attribute yellow = MakeAttribute(kYellow, Background(pc.console.CurrentAttribute()));
    int start = 0;
    for (bool is_first_key = true;; is_first_key = false) {
        // Scrolls just far enough to keep the cursor in view. With a width of 10, a cursor at 12
        // moves the start from 0 to 3; going back to 2 moves it to 2.
        start = std::clamp(start, editor.cursor - width + 1, editor.cursor);
        pc.console.MoveTo(place.x, place.y);
        pc.console.ClearToEndOfLine();
        PutText(pc.screen.cells, pc.screen.cursor, text.substr(start, width), yellow);
        pc.console.MoveTo(place.x + editor.cursor - start, place.y);
        const Key key = pc.keyboard.ReadKey();
        if (key == key::kEnter) return;
        editor.Press(key, is_first_key);
    }
}

std::string AskText(Pc& pc, std::string offered) {
    EditLine(pc, offered, {pc.console.Column(), pc.console.Row()});
    pc.console.WriteLine();
    return offered;
}

void AskReal(Pc& pc, std::string_view question, Real48& value) {
    AskNumber(pc, question, value, FormatReal(value), ParseReal<Real48>);
}

void AskReal(Pc& pc, std::string_view question, Real64& value) {
    AskNumber(pc, question, value, FormatReal(value), ParseReal<Real64>);
}

void AskInteger(Pc& pc, std::string_view question, int& value) {
    AskNumber(pc, question, value, Concat(value),
              [](std::string_view text) { return ParseInteger(text); });
}

void AskYesNo(Pc& pc, std::string_view question, bool& answer) {
    ColourTextDevice screen(pc);
    // The last "[" is left open, so that the answer appears in yellow. The "]" in the closing
    // write restores light grey.
    screen.Write(question, "? ([", answer ? 'Y' : 'N', "]) [");
    const char choice = pc.keyboard.ReadChoice("YN\r");
    // Enter keeps the answer that was offered.
    if (choice != '\r') answer = choice == 'Y';
    screen.Write(answer ? 'Y' : 'N', "\n]");
}

void WriteFileName83(Pc& pc, std::string_view name) {
    const std::string_view base = WithoutExtension(name);
    // A name without a dot would put the start one past the end, where substr throws; the minimum
    // makes the extension empty instead.
    const std::string_view extension = name.substr(std::min(base.size() + 1, name.size()));
    pc.console.Write(' ', RightAligned(base, 8), '.', RightAligned(extension, 3));
}

void ListDirectory(Pc& pc) {
    constexpr Attribute kIntensity = 0x08;
    constexpr int kLastStartingColumn = 30;
    pc.console.SetAttribute(pc.console.CurrentAttribute() & ~kIntensity);
    pc.console.Write("\nMask for directory: ");
    const auto entries = FindFiles(AskText(pc, "*.*"));
    pc.console.WriteLine();
    if (!entries) return;
    for (const DirectoryEntry& entry : *entries) {
        WriteFileName83(pc, entry.name);
        // Names of 13 columns end at columns 14, 27 and 40, so the line breaks after the third.
        if (pc.console.Column() > kLastStartingColumn) pc.console.WriteLine();
    }
    // At column 1 the last line has already been ended.
    if (pc.console.Column() != 1) pc.console.WriteLine();
}

int ReportRunError(Pc& pc, int exit_code, std::span<const RunErrorMessage> messages) {
    if (exit_code == 0) return 0;
    const auto known = std::ranges::find(messages, exit_code, &RunErrorMessage::exit_code);
    // The program may have stopped in graphics, so text mode comes before the message. An exit
    // code of 0 has returned by now and leaves the screen alone.
    pc.console.EnterTextMode();
    pc.console.SetTextColour(kWhite);
    pc.console.Write(known == messages.end() ? Concat("Error #. ", exit_code) : known->text,
                     "\n\n");
    return exit_code;
}

}  // namespace ohmwork::dialog
