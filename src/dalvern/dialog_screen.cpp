#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {
namespace {

constexpr int kFirstEntryRow = 7;
constexpr int kWidestEntryColumn = 20;

void ShowMessage(Pc& pc, int row, std::string_view message) {
    const ConsoleState state = pc.console.State();
    pc.console.SetWindow(1, row, kTextColumns, kTextRows);
    pc.console.Clear();
    pc.console.Write(message);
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

Objection JudgeReal(const std::string& word) {
    const auto value = ParseReal<Real48>(word);
    if (value) return std::nullopt;
    return value.error().out_of_range ? "THE NUMBER MUST LIE BETWEEN -1.7E38 AND 1.7E38"
                                      : "ENTER A NUMBER, SUCH AS 2, -0.75 OR 1.5E-3";
}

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
    const auto read = [&dialog] {
        std::string word = dialog.line.ReadWord();
        // The cursor is still at the prompt when the word was typed ahead, on an earlier line.
        if (dialog.pc.console.Column() > 1) dialog.pc.console.Write(word);
        return word;
    };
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

int AskCount(Dialog& dialog, const Prompt& prompt, CountLimit limit) {
    const auto judge = [limit](const std::string& word) {
        const auto count = ParseCount(word, limit);
        return count ? Objection() : count.error();
    };
    return *ParseCount(AskWord(dialog, prompt, judge), limit);
}

Real48 AskReal(Dialog& dialog, const Prompt& prompt) {
    return *ParseReal<Real48>(AskWord(dialog, prompt, JudgeReal));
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
        values.push_back(*ParseReal<Real48>(word));
        const int width = std::min(Length(text) + Length(word) + 1, kWidestEntryColumn);
        if (in_first) columns.second = std::max(columns.second, columns.first + width);
    }
    return values;
}

}  // namespace ohmwork::dalvern
