/*
 * Translates a net-list into SWITCAP statements in two steps. ConvertCircuit reads one element
 * from each line, collects its statements and notes the source and its input node;
 * SwitcapInputFile then sets those statements between the timing and the analyses, which refer to
 * the source and the node. Both steps need the same settings, because the number of phases decides
 * the closures of a toggle switch as well as the clocks that they name.
 */
#include "ombrel/switcap_file.h"

#include <set>

#include "console_dialog/net_list_file.h"

namespace ohmwork::ombrel {
namespace {

using dialog::NetListElementKind;
using dialog::NetListFile;

// The lines of one switch are told apart by a letter.
constexpr int kMostLinesForSwitch = 26;

// Each statement is indented by three spaces and ends with a semicolon and a line feed, so callers
// can simply join them.
template <typename... Pieces>
std::string Statement(const Pieces&... pieces) {
    return Concat("   ", pieces..., ";\n");
}

// The simulator takes each name once, and a net-list may repeat one: a name that would repeat an
// earlier one gets the lowest number from 2 that makes it new.
std::string UniqueName(const std::string& name, std::set<std::string>& taken) {
    std::string unique = name;
    // A second C1 becomes C12, and a third becomes C13, as C12 is then taken as well.
    for (int number = 2; taken.contains(unique); ++number) unique = Concat(name, number);
    taken.insert(unique);
    return unique;
}

// The count is part of the type, so that callers can unpack the nodes by name. The nodes are read
// in the order of the file, and the phases or value of an element must be read after them.
template <std::size_t kCount>
std::array<int, kCount> ReadNodes(NetListFile& file) {
    std::array<int, kCount> nodes{};
    for (int& node : nodes) node = file.ReadInteger();
    return nodes;
}

// SWITCAP's switches close in one phase each.
struct Closure {
    int from, to, phase;
};

std::vector<Closure> ReadSwitch(NetListFile& file) {
    const auto [from, to] = ReadNodes<2>(file);
    std::vector<Closure> closures;
    for (const int phase : file.ReadPhases()) closures.push_back({from, to, phase});
    return closures;
}

// Gives one closure for each phase of the clock, from the common node's partner in that phase, so
// the common node is connected in all of them. The number of lines therefore follows the setting
// and not the length of the list.
std::vector<Closure> ReadToggleSwitch(NetListFile& file, int phases) {
    const auto [first, second, common] = ReadNodes<3>(file);
    const std::vector<int> listed = file.ReadPhases();
    std::vector<Closure> closures;
    for (int phase = 1; phase <= phases; ++phase) {
        closures.push_back(
            {dialog::TogglesToFirstNode(listed, phase) ? first : second, common, phase});
    }
    return closures;
}

Result<std::string> SwitchLines(std::string_view name, const std::vector<Closure>& closures,
                                std::set<std::string>& taken) {
    // Checked before any line is made, so the letter cannot run past z.
    if (std::ssize(closures) > kMostLinesForSwitch) {
        return Failure{Concat("Switch [", name, "] has too many phases; at most ",
                              kMostLinesForSwitch, " are allowed.")};
    }
    std::string lines;
    char letter = 'a';
    for (const auto& [from, to, phase] : closures) {
        // A switch S1 between nodes 3 and 4 that closes in phases 1 and 2 gives S1a (3 4) clk1 and
        // S1b (3 4) clk2. The name is made unique with its letter on, so a second S1 starts with
        // S1a2.
        lines += Statement(UniqueName(Concat(name, letter++), taken), " (", from, ' ', to, ") clk",
                           phase);
    }
    return lines;
}

Result<std::string> ConvertElement(NetListFile& file, const std::string& name,
                                   const ConverterSettings& settings, ConvertedCircuit& circuit,
                                   std::set<std::string>& taken) {
    switch (dialog::KindOfElement(name)) {
        case NetListElementKind::kCapacitor: {
            const auto [p, q] = ReadNodes<2>(file);
            return Statement(UniqueName(name, taken), " (", p, ' ', q, ") ",
                             FormatScientific(file.ReadReal<Real48>()));
        }
        case NetListElementKind::kSwitch: return SwitchLines(name, ReadSwitch(file), taken);
        case NetListElementKind::kToggleSwitch:
            // The new first letter may lead to the name of an ordinary switch; the set of taken
            // names keeps the two apart.
            return SwitchLines('S' + name.substr(1), ReadToggleSwitch(file, settings.phases),
                               taken);
        case NetListElementKind::kAmplifier: {
            const auto [minus, plus, output] = ReadNodes<3>(file);
            // The net-list gives minus, plus, output; the statement wants the output and node 0
            // first, then plus and minus.
            return Statement(UniqueName('E' + name.substr(1), taken), " (", output, " 0 ", plus,
                             ' ', minus, ") ", FormatScientific(settings.amplifier_gain));
        }
        case NetListElementKind::kSource: {
            const auto [p, q] = ReadNodes<2>(file);
            // The unique name is kept, not the one read, because the SET statements must name the
            // source as it stands in the circuit. A later source replaces both fields.
            circuit.source_name = UniqueName(name, taken);
            circuit.input_node = p;
            return Statement(circuit.source_name, " (", p, ' ', q, ')');
        }
        case NetListElementKind::kUnknown: break;
    }
    // Stands after the switch so that a kind without a case of its own also ends here.
    return Failure{Concat("Unknown element: [", name, ']')};
}

std::string Block(std::string_view heading, std::string_view statements) {
    return Concat(heading, ";\n", statements, Statement("END"));
}

std::string Timing(const ConverterSettings& settings) {
    const int p = settings.phases;
    std::string lines = Statement("PERIOD ", FormatScientific(1 / settings.switching_frequency));
    for (int k = 1; k <= p; ++k) {
        // With 2 phases, clk1 runs from 0/2 to 1/2 of the period and clk2 from 1/2 to 2/2. The
        // names must match those that SwitchLines writes.
        lines += Statement("CLOCK clk", k, " 1 (", k - 1, '/', p, ' ', k, '/', p, ')');
    }
    return lines;
}

std::string Sample(std::string_view how, const ConverterSettings& settings) {
    return Statement("SAMPLE ", how, " 1/", settings.phases, " 0+");
}

std::string PrintAndPlot(std::string_view quantities) {
    return Statement("PRINT ", quantities) + Statement("PLOT ", quantities);
}

// The sweep comes first, then a source of unit amplitude, the sampling of input and output, and
// the output's gain and phase.
std::string FrequencyAnalysis(const ConvertedCircuit& circuit, const ConverterSettings& settings) {
    return Statement("INFREQ ", FormatScientific(settings.initial_frequency), ' ',
                     FormatScientific(settings.final_frequency),
                     settings.logarithmic ? " LOG " : " LIN ", settings.points) +
           Statement("SET ", circuit.source_name, " AC 1.0 0.0") + Sample("INPUT HOLD", settings) +
           Sample(settings.sample_and_hold ? "OUTPUT HOLD" : "OUTPUT IMPULSE", settings) +
           PrintAndPlot(Concat("VDB(", settings.output_node, ") VP (", settings.output_node, ')'));
}

// The step is a pulse that lasts for the whole analysis.
std::string TimeAnalysis(const ConvertedCircuit& circuit, const ConverterSettings& settings) {
    return Statement("TIME 0- ", settings.periods, " 1/", settings.phases) +
           Statement("SET ", circuit.source_name, " PULSE 0 1 0 0 0 ",
                     FormatScientific(settings.periods / settings.switching_frequency), ' ',
                     FormatScientific((settings.periods + 1) / settings.switching_frequency)) +
           Sample("INPUT HOLD", settings) +
           PrintAndPlot(Concat("V(", circuit.input_node, ") V(", settings.output_node, ')'));
}

}  // namespace

Result<ConvertedCircuit> ConvertCircuit(std::string_view net_list,
                                        const ConverterSettings& settings) {
    NetListFile file(net_list);
    // The first line is passed over, so an element on it would not be converted.
    file.SkipLine();
    ConvertedCircuit circuit;
    std::set<std::string> names;
    while (const auto name = file.ReadName()) {
        const auto lines = ConvertElement(file, *name, settings, circuit, names);
        // The first element that fails ends the conversion, and the lines collected so far are
        // dropped.
        if (!lines) return Failure{lines.error()};
        circuit.element_lines += *lines;
        // Passes over whatever the element left unread, so that the next name is read from a new
        // line.
        file.SkipLine();
    }
    return circuit;
}

std::string SwitcapInputFile(std::string_view title, const ConvertedCircuit& circuit,
                             const ConverterSettings& settings) {
    std::string text = Concat("TITLE: ", title, '\n', Block("TIMING", Timing(settings)),
                              Block("CIRCUIT", circuit.element_lines));
    // Either analysis can be left out; with neither, the file holds just the title, the timing and
    // the circuit.
    if (settings.frequency_response)
        text += Block("ANALYZE SSS", FrequencyAnalysis(circuit, settings));
    if (settings.time_response) text += Block("ANALYZE TRAN", TimeAnalysis(circuit, settings));
    return text + "END;\n";
}

}  // namespace ohmwork::ombrel
