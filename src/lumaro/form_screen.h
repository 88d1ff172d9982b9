// What all forms share: prompts, waits, refusals and the way to the waveform table.
#pragma once

#include <bitset>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "lumaro/waveform.h"
#include "platform/pc.h"

namespace ohmwork::lumaro {

using FunctionKeys = std::bitset<11>;  // by number, from 1

struct Laboratory {
    Pc& pc;
    WaveformTable table;
    FunctionKeys armed_keys;  // those that abandon the running form
};

// Thrown by any prompt, wait or pause in which an armed key was pressed.
struct FormAbandoned {
    int function_key;
};

// A form is a function that makes one attempt.
enum class FormEnd { kBackToMenu, kStartOver };
using Form = FormEnd (*)(Laboratory&);

struct Caption {
    int row;
    int column;
    std::string_view text;
};

inline constexpr std::string_view kEscapeHint = "Press QUIT to scape";
inline constexpr std::string_view kAllCorrect = "Are data all correct (y/n)";
inline constexpr std::string_view kPressAnyKey = "Press any key to continue";
inline constexpr std::string_view kCannotBeDone = "Operation can't be carried out";

// An empty text screen in the laboratory's colours.
void EnterTextScreen(Pc& pc);
void Show(Pc& pc, const Caption& caption);
void StartForm(Laboratory& lab, const Caption& escape_hint = {1, 1, kEscapeHint});

// A question mark follows the prompt, unless it is empty.
std::string PromptInput(Laboratory& lab, const Caption& prompt);

// Nothing when the answer is "quit".
std::optional<std::string> PromptNameOrQuit(Laboratory& lab, const Caption& prompt);

// Only a lower-case "y" is yes.
bool PromptYes(Laboratory& lab, const Caption& prompt);

// These ask until they get a number of their kind.
int PromptInteger(Laboratory& lab, const Caption& prompt);
float PromptSingle(Laboratory& lab, const Caption& prompt);

// What stands beside a prompt once it is answered.
using Echo = std::function<std::string(std::string_view answer)>;

// The number is typed within the rest of its row, so that it neither wraps nor scrolls, and then
// stands there as the echo shows it.
double PromptDoubleInRow(Laboratory& lab, const Caption& prompt, const Echo& echo);

// Any key but a function key.
void WaitForAnyKey(Laboratory& lab);

// The usual pause lasts a second and a half.
inline constexpr int kUsualPause = 20000;
void BusyPause(Laboratory& lab, int rounds);

// Each writes its message at the cursor and gives the user time to read it.
FormEnd StartOverAfterKey(Laboratory& lab, std::initializer_list<std::string_view> lines);
FormEnd StartOverAfterPause(Laboratory& lab, std::string_view message, int rounds);
FormEnd Refuse(Laboratory& lab, std::string_view reason, std::string_view press_key = kPressAnyKey);

// A waveform of a single sample counts as missing.
std::optional<Waveform> FetchWaveform(Laboratory& lab, std::string_view name);

// A waveform without a name is not stored.
void StoreWaveform(Laboratory& lab, const Waveform& waveform);
void DeleteWaveform(Laboratory& lab, std::string_view name);

}  // namespace ohmwork::lumaro
