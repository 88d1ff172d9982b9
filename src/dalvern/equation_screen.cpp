/*
 * Takes an LTI equation from the keyboard and plots what a system does with its input.
 * EnterLtiCoefficients shows the equation as a picture, returns to text mode and asks for the two
 * counts, then for the coefficients. ImpulseResponse computes h from that equation and keeps it in
 * the workspace. SystemResponse convolves the kept h with the signal x, so both must be in place
 * before it is called.
 */
#include "dalvern/equation_screen.h"

#include "dalvern/box_menu.h"
#include "dalvern/stem_plot.h"

namespace ohmwork::dalvern {
namespace {

struct Caption {
    Point corner;
    int scale;
    std::string_view text;
};

constexpr std::array kEquationPage{
    Caption{{280, 0}, 1, "LTI EQUATION"},
    // The subscripts reach into the cells of a and b, which stay readable only if drawn later.
    Caption{{195, 60}, 1, "K"},
    Caption{{465, 60}, 1, "K"},
    Caption{{80, 50}, 2, "y="},
    Caption{{180, 50}, 2, "a y(n-k)"},
    Caption{{350, 50}, 2, "+"},
    Caption{{450, 50}, 2, "b x(n-k)"},
    Caption{{130, 30}, 1, "N ="},
    Caption{{400, 30}, 1, "L ="},
    Caption{{130, 90}, 1, "K = 1"},
    Caption{{400, 90}, 1, "k = 0"},
    Caption{{120, 120}, 1, "This is the difference equation used to describe"},
    Caption{{120, 130}, 1, "linear time invariant systems, where the a[k]s and"},
    Caption{{120, 140}, 1, "b[k]s are real constants."},
    Caption{{120, 150}, 1, "The equation accounts for N possible delays of the"},
    Caption{{120, 160}, 1, "ouput y(n), and L possible delays of the input x(n)."},
    Caption{{442, 315}, 1, kPressEnter},
};

void DrawLtiEquation(GraphicsKernel& graphics) {
    const Rect outer{10, 10, graphics.MaxX() - 5, graphics.MaxY() - 5};
    graphics.Rectangle(outer);
    graphics.Rectangle(outer.Grown(-5));
    // Pen settings stay in force until changed: thick is for the two sigmas alone, and is turned
    // off before the dividing line.
    graphics.pen.thick = true;
    // The same x as the captions for the limits of the sums, which stand above and below each
    // sign.
    for (const int x : {130, 400}) {
        const std::array<Point, 5> sigma{
            {{x + 40, 40}, {x, 40}, {x + 20, 60}, {x, 80}, {x + 40, 80}}};
        graphics.Polygon(sigma);
    }
    graphics.pen.thick = false;
    graphics.pen.pattern = kDashedLine;
    graphics.Line({10, 100}, {graphics.MaxX() - 10, 100});
    for (const auto& [corner, scale, text] : kEquationPage) {
        graphics.text_style.scale = scale;
        graphics.TextAt(corner, text);
    }
}

// The last two lines divide the frame into three compartments. Inside the frame the left one
// starts at column 14 and the right one at 54, so that on row 4 "N = " and "L = " stand at the
// sides and the progress message between them.
std::string LtiCoefficientFrameText() {
    constexpr Box kBox{12, 49};
    return kBox.Heading("ENTER THE LINEAR CONSTANT COEFFICIENTS") +
           kBox.Line("         █                             █         "_cp) +
           kBox.Line("▄▄▄▄▄▄▄▄▄█                             █▄▄▄▄▄▄▄▄▄"_cp);
}

}  // namespace

LtiEquation EnterLtiCoefficients(Dialog& dialog) {
    Pc& pc = dialog.pc;
    GraphicsKernel graphics = StartGraphics(pc);
    DrawLtiEquation(graphics);
    pc.keyboard.ReadKey();

    NewPage(pc);
    pc.console.Write(LtiCoefficientFrameText());
    const int n = AskCount(dialog, {15, 4, "N = "}, kOutputDelays);
    const int l = AskCount(dialog, {54, 4, "L = "}, kInputDelays);
    LtiEquation equation;
    if (n > 0) Show(pc, {27, 4, "NOW ENTERING THE A(K)S \n"});
    // With N = 0 this asks nothing and gives an empty sequence.
    equation.a = AskSequence(dialog, 'a', 1, n, {1, 15, 23});
    Show(pc, {27, 4, "NOW ENTERING THE B(K)S \n"});
    // Runs from 0, so even L = 0 asks for b(0).
    equation.b = AskSequence(dialog, 'b', 0, l, {35, 45, 23});
    return equation;
}

void ImpulseResponse(Dialog& dialog, LtiWorkspace& workspace) {
    // The judge does the computing, so a count whose response overflows is refused like a mistyped
    // one and asked for again. workspace.h is replaced only on success, which is why the word that
    // AskWord returns can be dropped.
    const auto compute = [&workspace](const std::string& word) -> Objection {
        const auto iterations = ParseWholeField(word, workspace.AllowedIterations());
        if (!iterations) return iterations.error();
        const auto h = ResponseToUnitImpulse(workspace.equation, *iterations);
        if (!h) return "THE RESPONSE GROWS BEYOND 1.7E38. ENTER FEWER ITERATIONS";
        workspace.h = *h;
        return std::nullopt;
    };
    ClearRows(dialog.pc.console, 27, 23, 23);  // where b(16) may have been typed
    AskWord(dialog, {27, 23, "NUMBER OF ITERATIONS =  "}, compute);
    StemPlot(dialog.pc, std::span(workspace.h).first(workspace.R()), "INPUT RESPONSE", "h(n)");
}

void SystemResponse(Pc& pc, const LtiWorkspace& workspace) {
    if (const auto y = Convolution(workspace.h, workspace.x)) {
        StemPlot(pc, *y, "SYSTEM RESPONSE", "Y(n)");
    } else {
        ReportFailure(pc, "THE SYSTEM RESPONSE CANNOT BE SHOWN: IT GROWS BEYOND 1.7E38");
    }
}

}  // namespace ohmwork::dalvern
