/*
 * Runs the forward and inverse Fourier transforms as forms and lists them with the filter form in
 * the signal processing submenu. Both forms gather names first, ask for confirmation, and only
 * then fetch, transform, store and plot. An attempt given up at a prompt therefore leaves the
 * waveform table untouched.
 */
#include <array>

#include "lumaro/filter_screen.h"
#include "lumaro/form_menu.h"
#include "lumaro/fourier.h"
#include "lumaro/waveform_plot.h"

namespace ohmwork::lumaro {
namespace {

// The last two names stay empty unless polar_too is set.
struct SpectrumNames {
    std::string real, imaginary;
    bool polar_too = false;
    std::string magnitude, phase;
};

// These prompts don't treat "quit" specially, so it would become an ordinary name. An empty answer
// means that the part is plotted or used but not stored.
SpectrumNames PromptSpectrumNames(Laboratory& lab) {
    SpectrumNames names;
    names.real = PromptInput(lab, {7, 5, "Output Real Waveform"});
    names.imaginary = PromptInput(lab, {9, 5, "Output Imaginary Waveform"});
    names.polar_too =
        PromptYes(lab, {11, 5, "Do you want to store the Output Waveform (MAG/PHS). (y/n)"});
    if (names.polar_too) {
        names.magnitude = PromptInput(lab, {13, 5, "Output Magnitude Response [SQRT(RE^2+IM^2)]"});
        names.phase = PromptInput(lab, {15, 5, "Output Phase Response [ATAN(IM/RE)]"});
    }
    return names;
}

FormEnd ForwardFftForm(Laboratory& lab) {
    StartForm(lab, {2, 25, "Press QUIT to scape."});
    const auto input_name = PromptNameOrQuit(lab, {5, 5, "Input Real Waveform"});
    if (!input_name) return FormEnd::kBackToMenu;
    const SpectrumNames names = PromptSpectrumNames(lab);
    // With polar names given, rows 13 and 15 are taken and the confirmation goes to row 17.
    // Otherwise it replaces the question on row 11, whose remains ShowPrompt clears.
    if (!PromptYes(lab, {names.polar_too ? 17 : 11, 5, kAllCorrect})) return FormEnd::kStartOver;

    const auto input = FetchWaveform(lab, *input_name);
    if (!input) {
        return StartOverAfterKey(
            lab, {" Operation can't be carried out ", " Press any key to continue."});
    }
    // A stored waveform is real, so an imaginary part of zeros is supplied at the same length,
    // which the transform requires.
    const auto spectrum =
        FastFourierTransform({input->samples, Samples(input->Length())}, Direction::kForward);
    if (!spectrum) return Refuse(lab, spectrum.error());

    // Returns the waveform whether or not it was stored, so an unnamed result can still be
    // plotted. The period kept is the input's sample period, not a frequency step, which lets the
    // inverse form hand it back to the signal.
    const auto store = [&](const std::string& name, const Samples& samples) {
        Waveform result{name, samples, input->period, kFrequencyDomain};
        StoreWaveform(lab, result);
        return result;
    };
    Waveform upper = store(names.real, spectrum->real);
    Waveform lower = store(names.imaginary, spectrum->imaginary);
    // The real and imaginary parts are stored in either case; magnitude and phase are stored
    // besides and take their place in the plot.
    if (names.polar_too) {
        upper = store(names.magnitude, Magnitude(*spectrum));
        lower = store(names.phase, Phase(*spectrum));
    }
    PlotTwoWaveforms(lab, upper, lower);
    return FormEnd::kBackToMenu;
}

FormEnd InverseFftForm(Laboratory& lab) {
    StartForm(lab, {2, 25, "Press  QUIT to scape   "});
    const auto real_name = PromptNameOrQuit(lab, {5, 5, "Input Real Waveform"});
    if (!real_name) return FormEnd::kBackToMenu;
    const auto imaginary_name = PromptNameOrQuit(lab, {7, 5, "Input Imaginary Waveform"});
    if (!imaginary_name) return FormEnd::kBackToMenu;
    const std::string output_name = PromptInput(lab, {9, 5, "Output Waveform"});
    if (!PromptYes(lab, {16, 5, kAllCorrect})) return FormEnd::kStartOver;

    // The length of the real part sets that of the transform. A longer imaginary waveform passes,
    // a shorter one is refused by FastFourierTransform.
    const auto real = FetchWaveform(lab, *real_name);
    if (!real) return Refuse(lab, "Real Waveform doesn't exist");
    const auto imaginary = FetchWaveform(lab, *imaginary_name);
    if (!imaginary) return Refuse(lab, "Imaginary Waveform doesn't exist");
    const auto signal =
        FastFourierTransform({real->samples, imaginary->samples}, Direction::kInverse);
    if (!signal) return Refuse(lab, signal.error());
    // Only the real part of the result is kept. For the spectrum of a real signal the imaginary
    // part is no more than rounding error.
    return StoreAndPlot(lab, {output_name, signal->real, imaginary->period, kTimeDomain});
}

// The order here assigns F1, F2 and F3.
constexpr std::array kSignalProcessingKeys{
    FormKey{"Fast Fourier Transform", ForwardFftForm},
    FormKey{"Inverse Fast Fourier Transform", InverseFftForm},
    FormKey{"Digital Filter/Processing", DigitalFilterForm},
};

}  // namespace

constexpr Submenu kSignalProcessingMenu{
    .title{2, 7, " submenu: Signal Processing"},
    .rule_length = 80,
    .first_item_row = 5,
    .keys = kSignalProcessingKeys,
    .way_back{13, 10, "[F9]/Back to main menu .Make selection:"},
};

}  // namespace ohmwork::lumaro
