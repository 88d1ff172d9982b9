#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {
namespace {

constexpr int kFirstEntryRow = 7;
constexpr int kWidestEntryColumn = 20;

void ShowMessage(Pc& pc, int row, std::string_view message) {
    const ConsoleState state = pc.console.State();
    pc.console.SetWindow(1, row, kTextColumns, kTextRows);
    pc.console.Clear();
    pc.console.Write(UpperCase(message));
    pc.console.Restore(state);
}

std::string AskUntilAccepted(Dialog& dialog, const Prompt& prompt,
                             const std::function<std::string()>& read, const Judge& judge) {
    Pc& pc = dialog.pc;
    const Cells unanswered = pc.console.SaveWindowArea();
    for (;;) {
        Show(pc, prompt);
        std::string answer = read();
        const Objection objection = judge(answer);
        ShowMessage(pc, kTextRows, objection ? *objection + '.' : "");
        if (!objection) return answer;
        SoundRefusal(pc);
        dialog.line.DiscardPending();
        pc.console.RestoreWindowArea(unanswered);
    }
}

template <typename Value>
Objection ObjectionTo(const Result<Value>& answer) {
    return answer ? Objection() : answer.error();
}

Objection JudgeReal(const std::string& word) { return ObjectionTo(ParseRealField(word)); }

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
    const auto read = [&dialog] { return dialog.line.ReadWord(); };
    return AskUntilAccepted(dialog, prompt, read, judge);
}

std::string AskFileName(Dialog& dialog, const Prompt& prompt, const Judge& judge) {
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
    return *ParseWholeField(AskWord(dialog, prompt, judge), field);
}

Real48 AskReal(Dialog& dialog, const Prompt& prompt) {
    return *ParseRealField(AskWord(dialog, prompt, JudgeReal));
}

// The second column gives way to long entries in the first. When both are full they begin afresh.
LtiSequence AskSequence(Dialog& dialog, char name, int first, int last, EntryColumns columns) {
    const int rows = columns.last_row - kFirstEntryRow + 1;
    LtiSequence values;
    for (int k = first; k <= last; ++k) {
        const int slot = (k - first) % (2 * rows);
        const bool in_first = slot < rows;
        const std::string text = Concat(name, '(', k, ") = ");
        const Prompt prompt{in_first ? columns.first : columns.second, kFirstEntryRow + slot % rows,
                            text};
        ClearRows(dialog.pc.console, prompt.column, prompt.row,
                  slot == 0 ? columns.last_row : prompt.row);
        const std::string word = AskWord(dialog, prompt, JudgeReal);
        values.push_back(*ParseRealField(word));
        const int width = std::min(Length(text) + Length(word) + 1, kWidestEntryColumn);
        if (in_first) columns.second = std::max(columns.second, columns.first + width);
    }
    return values;
}

}  // namespace ohmwork::dalvern
