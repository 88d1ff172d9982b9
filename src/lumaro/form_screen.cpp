#include "lumaro/form_screen.h"

#include <algorithm>
#include <functional>

#include "platform/console/line_input.h"
#include "platform/numbers/number_text.h"
#include "platform/screen/frame.h"

namespace ohmwork::lumaro {
namespace {

constexpr Milliseconds kUsualPauseLength{1500};
constexpr int kComplaintRow = 15;  // free in every form that asks for numbers

bool IsArmed(const Laboratory& lab, Key key) { return lab.armed_keys[FunctionKeyNumber(key)]; }

void AbandonFormIfArmed(const Laboratory& lab, Key key) {
    if (IsArmed(lab, key)) throw FormAbandoned{FunctionKeyNumber(key)};
}

// The last row is shared by the filter's confirmation and its a(10), which stays in sight.
void ShowPrompt(Pc& pc, const Caption& prompt) {
    Show(pc, prompt);
    if (!prompt.text.empty()) pc.console.Write("? ");
    if (prompt.row < kTextRows) pc.console.ClearToEndOfLine();
}

// A line end on the last row would scroll the whole screen, so an answer there keeps to its row
// as typed, as does any answer with an echo.
Echo RowEcho(const Caption& prompt, const Echo& echo) {
    if (echo || prompt.row < kTextRows) return echo;
    return [](std::string_view answer) { return std::string(answer); };
}

// The answer goes into the row's cells, so that not even the screen's last cell scrolls it. Shown
// as typed, it is on record already, as the Enter left it; otherwise the row is recorded anew.
void ShowInRow(Pc& pc, std::string_view typed, std::string_view shown) {
    const Point start = pc.screen.cursor;
    shown = shown.substr(0, std::max(kTextColumns - start.x, 0));
    PutText(pc.screen.cells, start, shown, pc.console.CurrentAttribute());
    pc.console.MoveTo(std::min(start.x + Length(shown) + 1, kTextColumns), start.y + 1);
    if (shown == typed) pc.transcript.Settle(start.y, start.y);
}

void ShowAnswer(Pc& pc, std::string_view answer, const Echo& echo) {
    if (echo) {
        ShowInRow(pc, answer, echo(answer));
    } else {
        pc.console.WriteLine(answer);
    }
}

// An answer that keeps to its row is typed in a window of its own, which alone scrolls, and the
// row is then put back as it was, with the echo of the answer.
std::string ReadAnswer(Pc& pc, const Echo& echo, const std::function<void(Key)>& on_extended_key) {
    if (!echo) return ReadLine(pc, kLongestLine, on_extended_key);
    Console& console = pc.console;
    const ConsoleState state = console.State();
    const Rect room{state.cursor.x, state.cursor.y, kTextColumns - 1, state.cursor.y};
    const Cells before = pc.screen.cells.Copy(room);
    console.SetWindow(room.left + 1, room.top + 1, kTextColumns, room.top + 1);
    std::string answer = ReadLine(pc, kLongestLine, on_extended_key);
    pc.screen.cells.Paste(room.TopLeft(), before);
    console.Restore(state);
    ShowAnswer(pc, answer, echo);
    return answer;
}

std::string Ask(Laboratory& lab, const Caption& prompt, const Echo& echo) {
    ShowPrompt(lab.pc, prompt);
    Key held = 0;  // until the line has been ended
    std::string answer = ReadAnswer(lab.pc, echo, [&](Key key) {
        if (IsArmed(lab, key)) held = key;
    });
    AbandonFormIfArmed(lab, held);
    return answer;
}

void ShowLinesUntilKey(Laboratory& lab, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) lab.pc.console.WriteLine(line);
    WaitForAnyKey(lab);
}

template <typename Parser>
auto PromptNumber(Laboratory& lab, const Caption& prompt, Parser parse, std::string_view allowed,
                  const Echo& echo = {}) {
    Console& console = lab.pc.console;
    const Echo in_row = RowEcho(prompt, echo);
    const Cells before = console.SaveWindowArea();
    std::string answer = Ask(lab, prompt, in_row);
    while (!parse(Trimmed(answer))) {
        console.RestoreWindowArea(before);
        console.WriteAt(5, kComplaintRow, "The answer must be ", allowed, '\n');
        answer = Ask(lab, prompt, in_row);
        // The answer stays and the complaint goes.
        console.RestoreWindowArea(before);
        ShowPrompt(lab.pc, prompt);
        ShowAnswer(lab.pc, answer, in_row);
    }
    return *parse(Trimmed(answer));
}

}  // namespace

void EnterTextScreen(Pc& pc) {
    pc.console.EnterTextMode();
    pc.console.SetAttribute(MakeAttribute(kLightGreen, kBlue));
    pc.console.Clear();
    pc.screen.border = kBlue;
}

void Show(Pc& pc, const Caption& caption) {
    pc.console.WriteAt(caption.column, caption.row, caption.text);
}

void StartForm(Laboratory& lab, const Caption& escape_hint) {
    EnterTextScreen(lab.pc);
    Show(lab.pc, escape_hint);
    lab.pc.console.WriteLine();
}

std::string PromptInput(Laboratory& lab, const Caption& prompt) {
    return Ask(lab, prompt, RowEcho(prompt, {}));
}

std::optional<std::string> PromptNameOrQuit(Laboratory& lab, const Caption& prompt) {
    std::string name = PromptInput(lab, prompt);
    if (name == "quit") return std::nullopt;
    return name;
}

bool PromptYes(Laboratory& lab, const Caption& prompt) { return PromptInput(lab, prompt) == "y"; }

int PromptInteger(Laboratory& lab, const Caption& prompt) {
    const auto parse = [](std::string_view text) { return ParseInteger(text); };
    return PromptNumber(lab, prompt, parse, "a whole number from -32768 to 32767");
}

float PromptSingle(Laboratory& lab, const Caption& prompt) {
    return PromptNumber(lab, prompt, ParseSingle,
                        "a number such as 2.5 or -1E-3, up to 3.4E38 in size");
}

double PromptDoubleInRow(Laboratory& lab, const Caption& prompt, const Echo& echo) {
    return PromptNumber(lab, prompt, ParseDouble, "a number such as 2.5 or -1E-3", echo);
}

void WaitForAnyKey(Laboratory& lab) {
    for (;;) {
        const Key key = lab.pc.keyboard.ReadKey();
        if (FunctionKeyNumber(key) == 0) return;
        AbandonFormIfArmed(lab, key);
    }
}

void BusyPause(Laboratory& lab, int rounds) {
    Milliseconds left = kUsualPauseLength * rounds / kUsualPause;
    const Deadline end = Deadline::clock::now() + left;
    while (left.count() > 0 && lab.pc.keyboard.WaitForKey(left)) {
        AbandonFormIfArmed(lab, lab.pc.keyboard.ReadKey());
        left = std::chrono::duration_cast<Milliseconds>(end - Deadline::clock::now());
    }
}

FormEnd StartOverAfterKey(Laboratory& lab, std::initializer_list<std::string_view> lines) {
    ShowLinesUntilKey(lab, lines);
    return FormEnd::kStartOver;
}

FormEnd StartOverAfterPause(Laboratory& lab, std::string_view message, int rounds) {
    lab.pc.console.WriteLine(message);
    BusyPause(lab, rounds);
    return FormEnd::kStartOver;
}

FormEnd Refuse(Laboratory& lab, std::string_view reason, std::string_view press_key) {
    return StartOverAfterKey(lab, {kCannotBeDone, reason, press_key});
}

std::optional<Waveform> FetchWaveform(Laboratory& lab, std::string_view name) {
    const Waveform* entry = lab.table.Find(name);
    if (entry == nullptr) lab.pc.console.WriteLine("Undefined Waveform");
    if (entry == nullptr || entry->Length() == 1) return std::nullopt;
    return *entry;
}

void StoreWaveform(Laboratory& lab, const Waveform& waveform) {
    if (waveform.name.empty() || lab.table.Store(waveform)) return;
    ShowLinesUntilKey(lab,
                      {"WAVEFORM NAMES INDEX IS FULL", "New waveform is failed", kPressAnyKey});
}

void DeleteWaveform(Laboratory& lab, std::string_view name) {
    if (!lab.table.Remove(name)) ShowLinesUntilKey(lab, {"WAVEFORM DOESN'T EXIST ", kPressAnyKey});
}

}  // namespace ohmwork::lumaro
