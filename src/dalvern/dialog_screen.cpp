/*
 * Asks questions in a text window and repeats each until its answer is accepted. AskUntilAccepted
 * is the loop beneath the word, number, sequence and file name questions: it shows the prompt,
 * reads, and lets a judge object or accept. Typed answers come through the dialog's LineInput, so
 * one line can answer several questions in turn. The number questions parse a word twice, once to
 * judge it and once more for its value.
 */
#include "dalvern/dialog_screen.h"

#include "platform/numbers/number_text.h"
#include "platform/screen/frame.h"

namespace ohmwork::dalvern {
namespace {

constexpr int kFirstEntryRow = 7;
constexpr int kLongestNumber = 17;  // as the files hold numbers

// What stands beside a question once it is answered.
using Echo = std::function<std::string(const std::string& answer)>;

// Borrows the console for a window that starts at `row`, then restores the saved state, so the
// question's own window is in force again. An empty message just clears the row.
void ShowMessage(Pc& pc, int row, std::string_view message) {
    const ConsoleState state = pc.console.State();
    pc.console.SetWindow(1, row, kTextColumns, kTextRows);
    pc.console.Clear();
    pc.console.Write(UpperCase(message));
    pc.console.Restore(state);
}

// The answer stands beside its own question as if it alone had been typed there, however many
// came on one line and wherever the line ran.
void ShowAnswer(Console& console, const Prompt& prompt, const Cells& unanswered,
                std::string_view answer) {
    const auto showing = [&](std::string_view text) {
        Cells cells = unanswered;
        // Prompts count places from 1, cells from 0.
        PutText(cells, {prompt.column - 1, prompt.row - 1}, text, console.CurrentAttribute());
        return cells;
    };
    // Suppose "1 2" is typed at a(1). The screen then differs from both expected pictures, so it
    // is put back and redrawn as "a(1) = 1". For a(2) the 2 is already pending, the screen shows
    // the bare prompt, and the answer is simply written after it.
    const Cells now = console.SaveWindowArea();
    if (now == showing(Concat(prompt.text, answer))) return;
    if (now != showing(prompt.text)) {  // more was typed here
        console.RestoreWindowArea(unanswered);
        console.WriteAt(prompt.column, prompt.row, prompt.text);
    }
    console.WriteLine(answer);
}

std::string AskUntilAccepted(Dialog& dialog, const Prompt& prompt,
                             const std::function<std::string()>& read, const Judge& judge,
                             const Echo& echo = {}) {
    Pc& pc = dialog.pc;
    const Cells unanswered = pc.console.SaveWindowArea();
    for (;;) {
        Show(pc, prompt);
        std::string answer = read();
        // Called once for each answer, which lets callers do real work in a judge, such as saving
        // a file.
        const Objection objection = judge(answer);
        // Without an objection this wipes the message left by an earlier refusal.
        ShowMessage(pc, kTextRows, objection ? *objection + '.' : "");
        if (!objection) {
            if (echo) ShowAnswer(pc.console, prompt, unanswered, echo(answer));
            return answer;
        }
        SoundRefusal(pc);
        // The rest of a refused line was meant for later questions, and would otherwise be taken
        // as the new answer to this one.
        dialog.line.DiscardPending();
        pc.console.RestoreWindowArea(unanswered);
    }
}

std::string AskEchoedWord(Dialog& dialog, const Prompt& prompt, const Judge& judge,
                          const Echo& echo) {
    const auto read = [&dialog] { return dialog.line.ReadWord(); };
    return AskUntilAccepted(dialog, prompt, read, judge, echo);
}

template <typename Value>
Objection ObjectionTo(const Result<Value>& answer) {
    return answer ? Objection() : answer.error();
}

Objection JudgeReal(const std::string& word) { return ObjectionTo(ParseRealField(word)); }

// A number that is longer than the files' form is shown in that form, so that it fits its column.
std::string EchoInColumn(const std::string& word) {
    if (Length(word) <= kLongestNumber) return word;
    // The word must have passed JudgeReal already, as the parsed result is used unchecked.
    return std::string(Trimmed(FormatScientific(*ParseRealField(word))));
}

std::string EntryPrompt(char name, int k) { return Concat(name, '(', k, ") = "); }

// The entries from `top` down the first column and on down the second, as far as they go.
struct EntryPage {
    // The index k of the entry that opens the page, not a screen row.
    int top;
    int second;  // the column
};

}  // namespace

void NewPage(Pc& pc, Rect window) {
    pc.console.EnterTextMode();
    pc.console.SetWindow(window.left, window.top, window.right, window.bottom);
}

void ClearRows(Console& console, int column, int top, int bottom) {
    for (int row = top; row <= bottom; ++row) {
        console.MoveTo(column, row);
        console.ClearToEndOfLine();
    }
}

void Show(Pc& pc, const Prompt& prompt) {
    pc.console.WriteAt(prompt.column, prompt.row, prompt.text);
}

Key AskKey(Pc& pc, const Prompt& prompt) {
    Show(pc, prompt);
    return UpperCase(pc.keyboard.ReadKey());
}

void SoundRefusal(Pc& pc) { Beep(pc, 200, Milliseconds{200}); }

void ReportFailure(Pc& pc, std::string_view message) {
    ShowMessage(pc, kTextRows - 1, Concat(message, ".\n", kPressEnter));
    SoundRefusal(pc);
    pc.keyboard.ReadKey();
}

std::string AskWord(Dialog& dialog, const Prompt& prompt, const Judge& judge) {
    return AskEchoedWord(dialog, prompt, judge, [](const std::string& word) { return word; });
}

std::string AskFileName(Dialog& dialog, const Prompt& prompt, const Judge& judge) {
    // A name is read as the rest of a line, so numbers left over from earlier questions would be
    // taken for it.
    dialog.line.DiscardPending();
    return AskUntilAccepted(
        dialog, prompt, [&dialog] { return std::string(Trimmed(dialog.line.ReadRestOfLine())); },
        [&judge](const std::string& name) -> Objection {
            const Objection objection = name.empty() ? std::nullopt : judge(name);
            if (!objection) return std::nullopt;
            return *objection + ". TYPE A NAME, OR ENTER TO GO BACK";
        });
}

int AskCount(Dialog& dialog, const Prompt& prompt, const WholeField& field) {
    const auto judge = [&field](const std::string& word) {
        return ObjectionTo(ParseWholeField(word, field));
    };
    // The word has just passed the same parse in the judge, so there is a value to take.
    return *ParseWholeField(AskWord(dialog, prompt, judge), field);
}

Real48 AskReal(Dialog& dialog, const Prompt& prompt) {
    return *ParseRealField(AskWord(dialog, prompt, JudgeReal));
}

// The second column gives way to long entries in the first. An answer that has no room left in
// the second column, or that comes when both columns are full, begins them afresh.
LtiSequence AskSequence(Dialog& dialog, char name, int first, int last, EntryColumns columns) {
    Console& console = dialog.pc.console;
    const int rows = columns.last_row - kFirstEntryRow + 1;
    const int right = console.State().window.Width();
    LtiSequence values;
    EntryPage page{first, columns.second};
    for (int k = first; k <= last; ++k) {
        // With last_row 17 there are 11 rows: entries 0 to 10 fill the first column, 11 to 21 the
        // second, and 22 opens a new page. When `last` is below `first` the loop does not run and
        // the sequence is empty.
        if (k - page.top == 2 * rows) page = {k, columns.second};
        // Prompt holds a mere view of this string, which therefore has to outlive it.
        const std::string text = EntryPrompt(name, k);
        const auto place = [&] {
            const int down = k - page.top;
            return Prompt{down < rows ? columns.first : page.second, kFirstEntryRow + down % rows,
                          text};
        };
        Prompt prompt = place();
        // Kept so that an entry too wide for the second column can be taken off the screen again.
        const Cells before = console.SaveWindowArea();
        ClearRows(console, prompt.column, prompt.row,
                  k == page.top ? columns.last_row : prompt.row);
        const std::string word = AskEchoedWord(dialog, prompt, JudgeReal, EchoInColumn);
        values.push_back(*ParseRealField(word));
        // One more than the entry, for a blank after it. "a(1) = 0.5" gives 11.
        const int width = Length(prompt.text) + Length(EchoInColumn(word)) + 1;
        if (k - page.top >= rows && prompt.column + width - 1 > right) {
            console.RestoreWindowArea(before);
            page = {k, columns.second};
            // `place` reads the new page, so the same entry now belongs at the top of the first
            // column.
            prompt = place();
            ClearRows(console, prompt.column, prompt.row, columns.last_row);
            console.WriteAt(prompt.column, prompt.row, prompt.text);
            console.WriteLine(EchoInColumn(word));
        }
        // With the first column at 1, a number of 17 characters after "a(1) = " makes the width 25
        // and moves the second column to 26. An entry that was just moved to a new page is counted
        // here too.
        if (k - page.top < rows) page.second = std::max(page.second, columns.first + width);
    }
    return values;
}

}  // namespace ohmwork::dalvern
