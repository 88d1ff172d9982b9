/*
 * Asks for a waveform's name and parameters, generates its samples, then stores and plots them. A
 * single form template serves four generators, each described by a table of questions and a
 * generating function. The name "quit" goes back to the menu, while an unconfirmed form or refused
 * settings start the questions over.
 */
#include <array>

#include "lumaro/form_menu.h"
#include "lumaro/generators.h"
#include "lumaro/waveform_plot.h"
#include "platform/system/environment.h"

namespace ohmwork::lumaro {
namespace {

struct Parameter {
    int row;
    std::string_view prompt;
    // The pointer to member lets one loop put each answer into its own field without knowing which
    // field that is.
    float GeneratorSettings::*setting;
};

struct Generator {
    std::string_view name_prompt;
    std::span<const Parameter> parameters;
    int confirmation_row;
    // The text of a failure is shown to the user as the reason for the refusal.
    Result<Samples> (*generate)(const GeneratorSettings&);
    std::string_view escape_hint = kEscapeHint;
};

constexpr std::array kSineParameters{
    Parameter{5, "lenght", &GeneratorSettings::length},
    Parameter{6, "amplitude", &GeneratorSettings::amplitude},
    Parameter{7, "frequency", &GeneratorSettings::frequency},
    Parameter{8, "sample period", &GeneratorSettings::sample_period},
};
constexpr std::array kSincParameters{
    Parameter{5, "lenght", &GeneratorSettings::length},
    Parameter{6, "amplitude", &GeneratorSettings::amplitude},
    Parameter{7, "sample period", &GeneratorSettings::sample_period},
    Parameter{8, "frequency", &GeneratorSettings::frequency},
};
// The questions are asked in table order. A parameter left out, such as the frequency here, keeps
// its default of 0.
constexpr std::array kNoiseParameters{
    Parameter{5, "lenght ", &GeneratorSettings::length},
    Parameter{7, "sample period", &GeneratorSettings::sample_period},
    Parameter{9, "noise amplitude", &GeneratorSettings::amplitude},
};
constexpr std::array kSquareWaveParameters{
    Parameter{5, "lenght", &GeneratorSettings::length},
    Parameter{6, "amplitude", &GeneratorSettings::amplitude},
    Parameter{7, "Waveform period", &GeneratorSettings::wave_period},
    Parameter{8, "sample period", &GeneratorSettings::sample_period},
};

constexpr Generator kSineGeneratorForm{"Waveform name ", kSineParameters, 10, Sine};
constexpr Generator kSincGeneratorForm{"Waveform name ", kSincParameters, 10, Sinc};
constexpr Generator kNoiseGeneratorForm{"Waveform name", kNoiseParameters, 11, Noise};
constexpr Generator kSquareWaveGeneratorForm{"Waveform name", kSquareWaveParameters, 10, SquareWave,
                                             "Press QUIT to scape "};

// The description is a template argument, so each instance is a plain function that fits the Form
// pointer in the key table. This needs descriptions with static storage, not local ones.
template <const Generator& kGenerator>
FormEnd GeneratorForm(Laboratory& lab) {
    StartForm(lab, {2, 3, kGenerator.escape_hint});
    const auto name = PromptNameOrQuit(lab, {4, 5, kGenerator.name_prompt});
    if (!name) return FormEnd::kBackToMenu;
    GeneratorSettings settings;
    for (const auto& [row, prompt, setting] : kGenerator.parameters) {
        // The length is read as a single too, so 100.5 gets past this prompt and is turned down
        // only by the generator.
        settings.*setting = PromptSingle(lab, {row, 5, prompt});
    }
    if (!PromptYes(lab, {kGenerator.confirmation_row, 5, kAllCorrect})) return FormEnd::kStartOver;

    // Only the noise generator reads the seed. Noise made twice with the same settings comes out
    // identical if the clock shows the same second.
    settings.seed = LocalTime().second;
    const auto samples = kGenerator.generate(settings);
    if (!samples) return Refuse(lab, samples.error());
    return StoreAndPlot(lab, {*name, *samples, settings.sample_period, kTimeDomain});
}

constexpr std::array kWaveformGenerationKeys{
    FormKey{"sine(x)", GeneratorForm<kSineGeneratorForm>},
    FormKey{"sinc(x)", GeneratorForm<kSincGeneratorForm>},
    FormKey{"noise", GeneratorForm<kNoiseGeneratorForm>},
    FormKey{"square wave", GeneratorForm<kSquareWaveGeneratorForm>},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage. Without that include,
// constexpr would keep it private to this file and the main menu could not link to it.
constexpr Submenu kWaveformGenerationMenu{
    .title{2, 9, "submenu:Waveform Generation"},
    .rule_length = 80,
    .first_item_row = 5,
    .keys = kWaveformGenerationKeys,
    .way_back{15, 15, "[F9]/Back to main menu .Make  selection:"},
};

}  // namespace ohmwork::lumaro
