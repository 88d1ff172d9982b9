// A full drawing, all of it in view. Each of these is to take less than 5 ms.
#include <benchmark/benchmark.h>

#include "praxen/drawing_screen.h"
#include "praxen/net_list_text.h"
#include "support/harness.h"

namespace ohmwork::praxen {
namespace {

// Two elements on each edge, so that the nodes stay within their limit. Half have a formula.
Drawing FullDrawing(const EditorWindow& window) {
    constexpr std::string_view kLetters = "CSC-CSC=";
    constexpr int kPerRow = 30;
    Drawing drawing;
    for (int i = 0; i < kMostElements; ++i) {
        const Point place = window.origin + Point{i / 2 % kPerRow, i / 2 / kPerRow};
        Element element = NewElement(*FindElementType(kLetters[i % kLetters.size()]), {place});
        if (element.name == "C") element.parameters = "(2*SIN(PI*F0/FS)^0.5)";
        drawing.push_back(element);
    }
    return drawing;
}

void RedrawFullDrawing(benchmark::State& state) {
    test::ScriptedHost host;
    Pc pc(host, {});
    Editor editor(pc, *GraphicsKernel::Start(pc, {}, ""));
    editor.sheet.drawing = FullDrawing(editor.sheet.window);
    for (auto _ : state) RedrawScreen(editor);
}
BENCHMARK(RedrawFullDrawing)->Unit(benchmark::kMillisecond);

void NetListOfFullDrawing(benchmark::State& state) {
    const Drawing unsorted = FullDrawing({});
    ValueList values{{"PI", 3.1415926536}, {"F0", 1e3}, {"FS", 1e5}};
    for (auto _ : state) {
        Drawing drawing = unsorted;
        SortElements(drawing);
        EliminateShortCircuits(drawing);
        benchmark::DoNotOptimize(NetListText(RenumberNodes(drawing).value(), ' ', values));
    }
}
BENCHMARK(NetListOfFullDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::praxen
