/*
 * Turns net list text into changes to a Circuit, and describes each element in a sentence for the
 * screen and report. The ElementReader method for a kind reads the fields in file order, forms the
 * sentence, checks the nodes and then changes the circuit. Faults are thrown as a Refusal from any
 * depth, and ReadElement converts them into a failed result. ReadNodeCount must come first, since
 * its value bounds the nodes accepted later.
 */
#include "varnel/net_list_text.h"

#include "varnel/report_text.h"

namespace ohmwork::varnel {
namespace {

// Reads one element; the first fault is thrown as a Refusal.
struct ElementReader {
    dialog::NetListFile& file;
    const std::string& name;
    Circuit& circuit;
    // Formed before the checks, so that a refusal can quote the element at fault.
    std::string sentence;

    void CheckNodes(std::initializer_list<int> nodes) const {
        // Ground is a valid node, so a circuit of 5 nodes accepts 0 to 5.
        if (std::min(nodes) < kGround || std::max(nodes) > circuit.nodes) {
            throw Refusal{Concat("Invalid node; the nodes are 0 to [", circuit.nodes, ']'),
                          sentence};
        }
    }

    void CheckPhase(int phase) {
        // Added before the test, so the refused number appears in the quoted sentence.
        sentence += Concat(' ', phase);
        if (phase < 1 || phase > circuit.phases) throw Refusal{"Invalid phase", sentence};
    }

    [[noreturn]] void ShortCircuitError() const {
        throw Refusal{"Forbidden circuit (short-circuit); verify description", sentence};
    }

    void Capacitor() {
        const int a = file.ReadInteger();
        const int b = file.ReadInteger();
        const Real value = file.ReadReal<Real>();
        sentence =
            Concat("Capacitor ", name, "; ", a, " to ", b, ", ", FixedRealText(value), " unit");
        CheckNodes({a, b});
        AddCapacitor(circuit, a, b, value);
    }

    void Switch() {
        const int a = file.ReadInteger();
        const int b = file.ReadInteger();
        sentence = Concat("Switch ", name, "; ", a, " to ", b, ", closed in phase(s)");
        CheckNodes({a, b});
        // Phases are checked and applied one at a time: with 2 phases, a list of 1 and 3 closes
        // the switch in phase 1 before 3 is refused.
        for (const int phase : file.ReadPhases()) {
            CheckPhase(phase);
            if (!CloseSwitch(circuit, a, b, phase)) ShortCircuitError();
        }
    }

    void ToggleSwitch() {
        const int a = file.ReadInteger();
        const int b = file.ReadInteger();
        const int common = file.ReadInteger();
        sentence = Concat("Toggle switch ", name, " from ", common, " to ", a, " or ", b, "; to ",
                          a, " in(s) phase(s)");
        CheckNodes({a, b, common});
        const std::vector<int> listed = file.ReadPhases();
        // Without a list the sentence says phase 1, while `listed` itself stays empty for
        // TogglesToFirstNode.
        if (listed.empty()) sentence += " 1";
        // The whole list is checked before any contact is closed.
        for (const int phase : listed) CheckPhase(phase);
        // The common node is joined to one side in each phase: with 3 phases and 1 listed, to `a`
        // in phase 1 and to `b` in phases 2 and 3.
        for (int phase = 1; phase <= circuit.phases; ++phase) {
            const int target = dialog::TogglesToFirstNode(listed, phase) ? a : b;
            if (!CloseSwitch(circuit, common, target, phase)) ShortCircuitError();
        }
    }

    void Amplifier() {
        const int minus = file.ReadInteger();
        const int plus = file.ReadInteger();
        const int output = file.ReadInteger();
        sentence = Concat("Operational amp. ", name, "; ", minus, " (-), ", plus, " (+), and ",
                          output, " (output)");
        CheckNodes({minus, plus, output});
        if (!AddAmplifier(circuit, minus, plus, output)) ShortCircuitError();
    }

    void Source() {
        const int node = file.ReadInteger();
        sentence = Concat("Source ", name, " connected to node ", node);
        CheckNodes({node});
        if (!AddSource(circuit, node)) ShortCircuitError();
    }

    void Read() {
        using enum dialog::NetListElementKind;
        switch (dialog::KindOfElement(name)) {
            case kCapacitor: Capacitor(); break;
            case kSwitch: Switch(); break;
            case kToggleSwitch: ToggleSwitch(); break;
            case kAmplifier: Amplifier(); break;
            case kSource: Source(); break;
            // Refused on the name alone, before any field is read, so there is no sentence to
            // quote.
            case kUnknown: throw Refusal{Concat("Unknown element: [", name, ']')};
        }
        // Passes over whatever follows the fields, so the next name is read from a new line.
        file.SkipLine();
    }
};

}  // namespace

Result<int, Refusal> ReadNodeCount(dialog::NetListFile& file) {
    const int nodes = file.ReadInteger();
    // Leaves the file at the first element; further text on the count's line is ignored.
    file.SkipLine();
    if (nodes >= 0 && nodes <= kPrecision.most_nodes) return nodes;
    return Failure{Refusal{Concat("Invalid number of nodes: [", nodes, "]; it must be from 0 to [",
                                  kPrecision.most_nodes, ']')}};
}

Result<std::string, Refusal> ReadElement(dialog::NetListFile& file, const std::string& name,
                                         Circuit& circuit) {
    ElementReader reader{file, name, circuit};
    try {
        reader.Read();
    } catch (const Refusal& refusal) {
        // The circuit may already hold part of the refused element, so a caller must give it up
        // after a failure.
        return Failure{refusal};
    }
    return reader.sentence;
}

}  // namespace ohmwork::varnel
