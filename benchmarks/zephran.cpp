/*
 * Times two menu commands of the gate editor, a screen print and a truth table. Measure sets up
 * the editor once and then calls the command in each iteration.
 */
#include <benchmark/benchmark.h>

#include "platform/text.h"
#include "support/harness.h"
#include "zephran/analysis_menu.h"
#include "zephran/file_menu.h"

namespace ohmwork::zephran {
namespace {

// Runs one command again and again, with these keys as its answers.
void Measure(benchmark::State& state, Warning (*command)(GateEditor&), const Circuit& circuit,
             std::string_view answers) {
    std::string keys;
    // The host outlives the whole loop, so it must hold the answers for every iteration from the
    // start: three iterations with "23" need "232323".
    for (auto left = state.max_iterations; left > 0; --left) keys += answers;
    test::ScriptedHost host(keys);
    Pc pc(host, {});
    GateEditor editor{picture::EditorScreen(pc, {{"", ""}, "#"}), circuit};
    editor.View().Fill(picture::kDrawingArea, {picture::kInk, {0xAA, 0x55, 0xF0, 0x0F, 0x81}});
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(command(editor));
}

void WholeScreenPrint(benchmark::State& state) {
    const test::Variable printer("LPT1", "/dev/null");
    Measure(state, PrintScreenImage, {}, "1");
}
BENCHMARK(WholeScreenPrint)->Unit(benchmark::kMillisecond);

// Seven signals, and every slot holds a gate with two connected inputs and a named output.
void LargestTruthTable(benchmark::State& state) {
    Circuit circuit{.signals = {{'a'}, {'b'}, {'c'}, {'d'}, {'e'}, {'f'}, {'g'}}};
    for (const Slot slot : kAllSlots) {
        GateRecord& gate = circuit.gates[slot].emplace(GateRecord{GateType::kXor, 'Y'});
        for (const int n : {0, 1}) {
            // Gates in column 1 take signals: row 3 gets signals[3] and signals[2]. Later columns
            // take the outputs of the next two rows in the column before, and the remainder wraps
            // row kRows round to rows 1 and 2.
            gate.inputs[n] = slot.column == 1
                                 ? SignalInput(circuit.signals[slot.row - n].name)
                                 : WiredInput({slot.column - 1, (slot.row + n) % kRows + 1});
        }
    }
    Measure(state, AnalyzeMenu, circuit, "23");
}
BENCHMARK(LargestTruthTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::zephran
