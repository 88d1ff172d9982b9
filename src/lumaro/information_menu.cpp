/*
 * Shows what the waveform table holds, as an index, as a plot of one or two waveforms, or as a
 * plot for printing. These forms look waveforms up but never store or delete any. A name that
 * can't be fetched leads to a refusal, after which the form starts over; a finished plot leads
 * back to the submenu.
 */
#include <array>

#include "lumaro/form_menu.h"
#include "lumaro/waveform_plot.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::lumaro {
namespace {

// A name starts in column 7, so 16 characters end in column 22, just short of the length in column
// 23. Longer names are cut in the list only.
constexpr int kIndexNameWidth = 16;

struct IndexHeading {
    int column;
    std::string_view text;
    int underline_length;
};

constexpr std::array kIndexHeadings{
    IndexHeading{7, "Name", 6},
    IndexHeading{22, "Lenght", 9},
    IndexHeading{36, "[T]/Sample per.", 17},
    IndexHeading{58, "[0]fre./[1]time", 16},
};

void ShowIndex(Pc& pc, const std::vector<Waveform>& entries) {
    for (const auto& [column, text, underline_length] : kIndexHeadings) {
        Show(pc, {3, column, text});
        Show(pc, {4, column, Repeated('=', underline_length)});
    }
    // After the loop, row is the first one below the list. Three entries fill rows 6 to 8, and the
    // closing message stands on row 11.
    int row = 6;
    for (const Waveform& entry : entries) {
        // A Caption holds only a view of its text. The temporary made here lasts until the end of
        // the statement, so it outlives the call.
        Show(pc, {row, 7, entry.name.substr(0, kIndexNameWidth)});
        Show(pc, {row, 23, FormatFree(entry.Length())});
        Show(pc, {row, 40, FormatFree(entry.period)});
        Show(pc, {row, 65, FormatFree(entry.domain)});
        ++row;
    }
    Show(pc, {row + 2, 25, kPressAnyKey});
}

FormEnd WaveformIndexScreen(Laboratory& lab) {
    EnterTextScreen(lab.pc);
    if (lab.table.Entries().empty()) {
        Show(lab.pc, {5, 20, "THERE IS NO SIGNAL.Get a move on!"});
        Show(lab.pc, {7, 25, kPressAnyKey});
    } else {
        ShowIndex(lab.pc, lab.table.Entries());
    }
    // Any key but a function key returns to the submenu. F2, F3 and F9 are armed while this form
    // runs and leave it at once for their own destination; other function keys are ignored.
    WaitForAnyKey(lab);
    return FormEnd::kBackToMenu;
}

// Continues on the screen that WaveformGraphicsForm has set up, below its question on row 5, and
// so doesn't clear it.
FormEnd DrawOneWaveform(Laboratory& lab) {
    const auto name = PromptNameOrQuit(lab, {7, 4, "Waveform name to draw"});
    if (!name) return FormEnd::kBackToMenu;
    if (!PromptYes(lab, {9, 4, kAllCorrect})) return FormEnd::kStartOver;
    // An unknown name and a waveform of one sample both come back empty, so they get the same
    // refusal.
    const auto waveform = FetchWaveform(lab, *name);
    if (!waveform) return Refuse(lab, "Waveform to draw doesn't exist");
    PlotWaveform(lab, *waveform);
    return FormEnd::kBackToMenu;
}

FormEnd DrawTwoWaveforms(Laboratory& lab) {
    const auto upper_name = PromptNameOrQuit(lab, {7, 4, "Waveform A name"});
    if (!upper_name) return FormEnd::kBackToMenu;
    const auto lower_name = PromptNameOrQuit(lab, {9, 4, "Waveform B name"});
    if (!lower_name) return FormEnd::kBackToMenu;
    if (!PromptYes(lab, {11, 4, kAllCorrect})) return FormEnd::kStartOver;
    // Both names are already in and confirmed by now. If neither exists, only A is reported before
    // the form starts over.
    const auto upper = FetchWaveform(lab, *upper_name);
    if (!upper) return Refuse(lab, "Waveform A doesn't exist");
    const auto lower = FetchWaveform(lab, *lower_name);
    if (!lower) return Refuse(lab, "Waveform B doesn't exist");
    PlotTwoWaveforms(lab, *upper, *lower);
    return FormEnd::kBackToMenu;
}

FormEnd WaveformGraphicsForm(Laboratory& lab) {
    StartForm(lab);
    // Only the exact answer "1" picks a single waveform. Anything else, even an empty line or
    // "quit", goes on to the form for two.
    const bool one = PromptInput(lab, {5, 4, "1 or 2 waveforms drawing"}) == "1";
    // A start-over from either branch is passed on to the menu's loop, which runs this whole
    // function again, so the question of one or two is asked anew.
    return one ? DrawOneWaveform(lab) : DrawTwoWaveforms(lab);
}

// Unlike the drawing forms, this one goes straight from the name to the lookup without asking for
// confirmation.
FormEnd PrintWaveformForm(Laboratory& lab) {
    StartForm(lab);
    const auto name = PromptNameOrQuit(lab, {7, 4, "Waveform name to print"});
    if (!name) return FormEnd::kBackToMenu;
    const auto waveform = FetchWaveform(lab, *name);
    if (!waveform) return Refuse(lab, "Waveform to print doesn't exist");
    PlotWaveformForPrint(lab, *waveform);
    return FormEnd::kBackToMenu;
}

constexpr std::array kWaveformInformationKeys{
    FormKey{"Waveform index", WaveformIndexScreen},
    FormKey{"Graphics", WaveformGraphicsForm},
    FormKey{"Print", PrintWaveformForm},
};

}  // namespace

constexpr Submenu kWaveformInformationMenu{
    .title{2, 7, "Submenu: Waveform Information"},
    .rule_length = 79,
    .first_item_row = 6,
    .keys = kWaveformInformationKeys,
    .way_back{13, 15, kWayBack},
};

}  // namespace ohmwork::lumaro
