/*
 * Builds eight arithmetic forms from two function templates, each instantiated with a constant
 * that describes the operation. The two-waveform form fetches both operands, checks that they can
 * be combined and pairs their samples. The one-waveform form first turns the answers about
 * parameters into a Mapping, then applies it to the fetched samples. In both, nothing is fetched
 * or computed until the user has confirmed, and a result goes through DerivedFrom to StoreAndPlot.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "lumaro/arithmetic.h"
#include "lumaro/form_menu.h"
#include "lumaro/waveform_plot.h"

namespace ohmwork::lumaro {
namespace {

constexpr int kMismatchPause = 26000;
constexpr std::string_view kPressAnyKeyWithStop = "Press any key to continue.";

// What the form says about one operand: how it asks for the name, and what it reports when no such
// waveform exists.
struct Operand {
    std::string_view prompt;
    std::string_view missing;
    std::string_view press_key = kPressAnyKeyWithStop;
};

// The defaults hold the common wording, so an operation states just its differences. The formula
// is a plain function pointer, which a lambda without captures converts to; that lets these
// descriptions be constexpr and serve as template arguments.
struct TwoWaveformOperation {
    std::string_view verb;
    PairFormula formula;
    // Turns on the search for zeros in the second operand.
    bool divides = false;
    std::string_view escape_hint = kEscapeHint;
    Operand first{" Waveform 1 name", "Waveform 1 doesn't exist"};
    Operand second{" Waveform 2 name", "Waveform 2 doesn't exist"};
    std::string_view confirmation = kAllCorrect;
    int interval_pause = kMismatchPause;
};

constexpr TwoWaveformOperation kWaveformAdditionForm{
    .verb = "adding",
    .formula = [](double a, double b) { return b + a; },
    .escape_hint = "Press QUIT to scape ",
    .confirmation = "Are data all correct(y/n)",
    .interval_pause = 25000,
};
// The first waveform is taken from the second: samples 2 and 5 give 3.
constexpr TwoWaveformOperation kWaveformSubtractionForm{
    .verb = "substracting",
    .formula = [](double a, double b) { return b - a; },
};
// Here the first operand is the dividend: samples 6 and 3 give 2.
constexpr TwoWaveformOperation kWaveformDivisionForm{
    .verb = "dividing",
    .formula = [](double a, double b) { return a / b; },
    .divides = true,
    .escape_hint = "Press QUIT to scape A or B",
    .first{" Waveform A name.[A/B]", "Waveform A doesn't exist", kPressAnyKey},
    .second{" Waveform B name.[A/B]", "Waveform B doesn't exist", kPressAnyKey},
};
constexpr TwoWaveformOperation kWaveformProductForm{
    .verb = "multipling",
    .formula = [](double a, double b) { return b * a; },
    .second{" Waveform 2 name", "Waveform 2 doesn't exist", kPressAnyKey},
};

// The description is a reference parameter, so each operation gets a function of its own with the
// plain signature that FormKey is given.
template <const TwoWaveformOperation& kOperation>
FormEnd TwoWaveformForm(Laboratory& lab) {
    StartForm(lab, {1, 1, kOperation.escape_hint});
    const auto first_name = PromptNameOrQuit(lab, {5, 4, kOperation.first.prompt});
    if (!first_name) return FormEnd::kBackToMenu;
    const auto second_name = PromptNameOrQuit(lab, {7, 4, kOperation.second.prompt});
    if (!second_name) return FormEnd::kBackToMenu;
    const std::string output_name = PromptInput(lab, {9, 4, " Output Waveform name"});
    if (!PromptYes(lab, {11, 4, kOperation.confirmation})) return FormEnd::kStartOver;

    const auto a = FetchWaveform(lab, *first_name);
    if (!a) return Refuse(lab, kOperation.first.missing, kOperation.first.press_key);
    const auto b = FetchWaveform(lab, *second_name);
    if (!b) return Refuse(lab, kOperation.second.missing, kOperation.second.press_key);
    // Looked for beforehand, since dividing doubles by zero would yield infinity or NaN without
    // stopping. All of b is searched, even where it is longer than a.
    if (kOperation.divides && std::ranges::count(b->samples, 0.0F) > 0) {
        return StartOverAfterPause(lab, "DIVISION BY CERO", kUsualPause);
    }
    // Samples are paired by index, so equal indexes must mean equal positions. The periods are
    // compared exactly, with no tolerance.
    if (a->period != b->period) {
        return StartOverAfterPause(lab, "Sample intervals don't match", kOperation.interval_pause);
    }
    if (a->domain != b->domain) {
        const std::string message = Concat("You are ", kOperation.verb,
                                           " time domain signals and frequency domain signals");
        return StartOverAfterPause(lab, message, kMismatchPause);
    }
    const Samples result = PairByPair(a->samples, b->samples, kOperation.formula);
    // Period and domain agree by now, so for those it makes no difference that the first operand
    // is the one passed on. The result has as many samples as the shorter operand.
    return StoreAndPlot(lab, DerivedFrom(*a, output_name, result));
}

// An operation whose parameters are known. It gives nothing for samples outside its domain.
using Mapping = std::function<std::optional<Samples>(const Samples&)>;

// The exponent is captured by value because the mapping is called after this function has
// returned. Potency gives plain Samples, which convert to a filled optional, so this mapping has
// no refusal of its own.
Mapping PromptPotency(Laboratory& lab) {
    const float exponent = PromptSingle(lab, {9, 4, "Which is the exponent "});
    return [exponent](const Samples& x) { return Potency(x, exponent); };
}

// Unlike the potency, this mapping can give nothing: Logarithm refuses a waveform with a negative
// sample.
Mapping PromptLogarithm(Laboratory& lab) {
    const int base = PromptInteger(lab, {9, 4, "Which is the base of the logarithm"});
    return [base](const Samples& x) { return Logarithm(x, base); };
}

Mapping PromptRoots(Laboratory& lab) {
    const float a = PromptSingle(lab, {9, 4, "numerator value (a)"});
    const float b = PromptSingle(lab, {11, 4, "denominator value (b)"});
    return [a, b](const Samples& x) { return Roots(x, a, b); };
}

// Holds a pointer to the function that makes the mapping and not the mapping itself: the
// parameters are known only once the user has answered, and a std::function could not be part of a
// constexpr object.
struct OneWaveformOperation {
    Mapping (*prompt_parameters)(Laboratory&);
    std::string_view heading;
    std::string_view input_prompt = "Waveform name";
    int confirmation_row = 11;
};

// There is nothing to ask, so the function wraps Exponential directly and ignores the laboratory.
constexpr OneWaveformOperation kWaveformExponentialForm{
    [](Laboratory&) { return Mapping(Exponential); }};
constexpr OneWaveformOperation kWaveformPotencyForm{PromptPotency};
constexpr OneWaveformOperation kWaveformLogarithmForm{PromptLogarithm};
// Two parameters take rows 9 and 11, which moves the confirmation from its usual row 11 to 13.
constexpr OneWaveformOperation kWaveformRootsForm{PromptRoots, "Operation [f(x)]^(a/b) \n",
                                                  "Input Waveform name", 13};

template <const OneWaveformOperation& kOperation>
FormEnd OneWaveformForm(Laboratory& lab) {
    StartForm(lab);
    Show(lab.pc, {3, 4, kOperation.heading});
    const auto input_name = PromptNameOrQuit(lab, {5, 4, kOperation.input_prompt});
    if (!input_name) return FormEnd::kBackToMenu;
    const auto output_name = PromptNameOrQuit(lab, {7, 4, "Output Waveform name"});
    if (!output_name) return FormEnd::kBackToMenu;
    // Asks for the parameters now, but the samples are not touched until the mapping is called
    // below. If the user does not confirm, it is simply dropped.
    const Mapping mapping = kOperation.prompt_parameters(lab);
    if (!PromptYes(lab, {kOperation.confirmation_row, 4, kAllCorrect})) return FormEnd::kStartOver;

    const auto input = FetchWaveform(lab, *input_name);
    if (!input) return Refuse(lab, "Input Waveform doesn't exist");
    const auto result = mapping(input->samples);
    // An empty result means that the samples lie outside the operation's domain; nothing is stored
    // and the form begins again.
    if (!result)
        return StartOverAfterPause(lab, "ARITHMETICAL ERROR.NON POSITIVE VALUES", kUsualPause);
    return StoreAndPlot(lab, DerivedFrom(*input, *output_name, *result));
}

// These eight entries leave the ninth key, F9, for the way back that the submenu names below.
constexpr std::array kWaveformArithmeticKeys{
    FormKey{"Addition", TwoWaveformForm<kWaveformAdditionForm>},
    FormKey{"Substraction", TwoWaveformForm<kWaveformSubtractionForm>},
    FormKey{"Division", TwoWaveformForm<kWaveformDivisionForm>},
    FormKey{"Product", TwoWaveformForm<kWaveformProductForm>},
    FormKey{"Exponential", OneWaveformForm<kWaveformExponentialForm>},
    FormKey{"Potency.[f(x)]^p", OneWaveformForm<kWaveformPotencyForm>},
    FormKey{"Logarithm", OneWaveformForm<kWaveformLogarithmForm>},
    FormKey{"Roots.[f(x)]^(a/b)", OneWaveformForm<kWaveformRootsForm>},
};

}  // namespace

constexpr Submenu kWaveformArithmeticMenu{
    .title{2, 7, " submenu: Waveforms Arithmetic"},
    .rule_length = 80,
    .first_item_row = 6,
    .keys = kWaveformArithmeticKeys,
    .way_back{22, 15, "[F9]/Back to main menu.Make selection:"},
};

}  // namespace ohmwork::lumaro
