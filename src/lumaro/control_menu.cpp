/*
 * Offers two forms that manage waveforms already in the laboratory. Copying takes a range of
 * points from one waveform and stores and plots it under another name; deleting removes one by
 * name. Entering QUIT at a name prompt goes back to the menu with nothing changed.
 */
#include <array>

#include "lumaro/form_menu.h"
#include "lumaro/waveform_plot.h"

namespace ohmwork::lumaro {
namespace {

FormEnd CopyWaveformForm(Laboratory& lab) {
    StartForm(lab);
    const auto input_name = PromptNameOrQuit(lab, {5, 4, "Waveform name to copy"});
    if (!input_name) return FormEnd::kBackToMenu;
    const auto output_name = PromptNameOrQuit(lab, {7, 4, "Output Waveform name"});
    if (!output_name) return FormEnd::kBackToMenu;
    const float first = PromptSingle(lab, {9, 4, "Starting point(1,2,...)"});
    const float last = PromptSingle(lab, {11, 4, "Final point(...,1023,1024)"});
    if (!PromptYes(lab, {13, 4, kAllCorrect})) return FormEnd::kStartOver;

    const auto input = FetchWaveform(lab, *input_name);
    if (!input) return Refuse(lab, "Input Waveform doesn't exist");
    // Points are counted from 1, so the last may equal the length: with 512 samples, 512 passes
    // and 513 is turned away. What else may be wrong with the range is left to CopyPoints, whose
    // error text is shown below.
    if (last > static_cast<float>(input->Length())) {
        return StartOverAfterKey(lab, {"Imposible: too many points", "Press any key to start"});
    }
    const auto copy = CopyPoints(input->samples, first, last);
    if (!copy) return Refuse(lab, copy.error());
    return StoreAndPlot(lab, DerivedFrom(*input, *output_name, *copy));
}

FormEnd DeleteWaveformForm(Laboratory& lab) {
    StartForm(lab);
    const auto name = PromptNameOrQuit(lab, {5, 4, "Waveform name to delete"});
    // Deletes at once, without a confirmation; both outcomes lead back to the menu.
    if (name) DeleteWaveform(lab, *name);
    return FormEnd::kBackToMenu;
}

constexpr std::array kProgramControlKeys{
    FormKey{"Copy waveforms", CopyWaveformForm},
    FormKey{"Delete waveforms", DeleteWaveformForm},
};

}  // namespace

constexpr Submenu kProgramControlMenu{
    .title{2, 7, "Submenu: Control of the program"},
    .rule_length = 79,
    .first_item_row = 6,
    .keys = kProgramControlKeys,
    .way_back{11, 15, kWayBack},
};

}  // namespace ohmwork::lumaro
