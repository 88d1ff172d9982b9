/*
 * Runs the loop that the response plots share and asks for their parameters. Run alternates
 * between the graph and the options menu: Redraw starts the curve afresh, DrawOn adds points until
 * a key waits, and Obey takes the keys until Esc. The curve object supplies the points and the
 * vertical window, while ResponsePlot keeps how many points are drawn and where the cursor is. The
 * Ask functions repeat their questions until the answers are within the limits of the drawing.
 */
#include "varnel/response_plot.h"

namespace ohmwork::varnel {
namespace {

constexpr int kLongCursorStep = 10;

// Nothing for a key that does not concern the window.
std::optional<Range> WindowAfter(Key key, Range window) {
    // From 0 to 10, Up gives 5 to 15, '+' gives 0 to 5 and '-' gives 0 to 20. Zooming keeps the
    // lower edge.
    const auto [low, high] = window;
    const Real half = (high - low) / 2;
    switch (key) {
        case key::kUp: return Range{low + half, high + half};
        case key::kDown: return Range{low - half, high - half};
        case '+': return Range{low, low + half};
        case '-': return Range{low, 2 * high - low};
        default: return std::nullopt;
    }
}

// Holds references and a view of the name, so the analyser, the name and the curve must outlive
// it.
class ResponsePlot {
public:
    ResponsePlot(Analyser& analyser, std::string_view name, ResponseCurve& curve)
        : analyser_(analyser), plot_(analyser.plot), name_(name), curve_(curve) {}

    void Run() {
        do {
            Redraw();
            for (Key key = ReadKey(); key != key::kEsc; key = ReadKey()) Obey(key);
        } while (OptionsMenu());
    }

private:
    Key ReadKey() { return dialog::ReadUpKey(analyser_.pc); }
    // The extra one is the point at the left edge: a span of 100 at 7 pixels gives points 0 to 14,
    // the last at 98.
    int PointCount() const { return plot_.Span() / curve_.PixelsPerPoint() + 1; }

    void Redraw() {
        scale_ = curve_.DrawFrame();
        plot_.WriteTitleBar(Concat("Varnel - ", analyser_.settings.title, " - ", name_));
        drawn_ = 0;
        // The new frame has no cursor line, and flipping the old one again would draw it instead
        // of erasing it.
        cursor_line_.reset();
        DrawOn();
    }

    // Any key pauses the drawing, and is then obeyed.
    void DrawOn() {
        // One point is drawn even if a key waits, so drawn_ - 1 is a point that the cursor can
        // stand on. The key is left for ReadKey.
        do {
            curve_.DrawPoint(scale_, drawn_++);
        } while (drawn_ < PointCount() && !analyser_.pc.keyboard.KeyWaiting());
        cursor_step_ = 1;
    }

    void Obey(Key key) {
        if (ChangesView(key)) {
            Redraw();
        } else if (key == key::kEnter && drawn_ < PointCount()) {
            DrawOn();
        } else {
            MoveCursor(key);
            ShowReadout();
        }
    }

    bool ChangesView(Key key) {
        if (const auto window = WindowAfter(key, curve_.VerticalWindow())) {
            // A window that cannot be drawn is not taken, but the key still counts as used and
            // redraws.
            if (CanBeDrawn(AxisOver(*window))) curve_.VerticalWindow() = *window;
            return true;
        }
        if (key != 'G') return curve_.TakeKey(key);
        plot_.grid_shown = !plot_.grid_shown;
        return true;
    }

    void MoveCursor(Key key) {
        // After a new drawing that was paused early, the cursor may lie beyond the last point
        // drawn.
        cursor_ = std::min(cursor_, drawn_ - 1);
        // A step that does not fit is not shortened: at point 5 with a step of 10, Left does
        // nothing.
        if (key == key::kLeft && cursor_ >= cursor_step_) cursor_ -= cursor_step_;
        if (key == key::kRight && cursor_ + cursor_step_ < drawn_) cursor_ += cursor_step_;
        if (key == key::kPageUp) cursor_step_ = kLongCursorStep;
        if (key == key::kPageDown) cursor_step_ = 1;
    }

    void ShowReadout() {
        // A second XOR erases the line at its old column, so this must come before the column
        // changes.
        if (cursor_line_) FlipCursorLine();
        cursor_line_ = plot_.bounds.left + cursor_ * curve_.PixelsPerPoint();
        FlipCursorLine();
        plot_.WriteTitleBar(curve_.Readout(cursor_));
    }

    void FlipCursorLine() {
        Canvas(analyser_.pc.screen)
            .Line({*cursor_line_, plot_.bounds.top}, {*cursor_line_, plot_.bounds.bottom},
                  {.colour = plot_.highlight, .mode = WriteMode::kXor});
    }

    // False when the user leaves the plot.
    bool OptionsMenu() {
        analyser_.pc.console.EnterTextMode();
        analyser_.screen.WriteLine(curve_.MenuTitle());
        for (;;) {
            analyser_.screen.Write(
                "\n- change [P]arameters\n- save table in [R]eport\n- redraw [G]raph\n"
                "- [C]ontinue analysis\n");
            switch (analyser_.pc.keyboard.ReadChoice("PRGC")) {
                case 'P': ChangeParameters(); return true;
                case 'R': SaveTable(); break;
                case 'G': return true;
                default: return false;
            }
        }
    }

    // The cursor stays where it was on the screen.
    void ChangeParameters() {
        // Taken before the questions, since the answers may change the pixels per point: point 30
        // at 2 pixels becomes point 15 at 4.
        const int pixels = cursor_ * curve_.PixelsPerPoint();
        curve_.AskParameters();
        cursor_ = pixels / curve_.PixelsPerPoint();
    }

    void SaveTable() {
        if (!analyser_.report.IsOpen()) {
            bool& wanted = analyser_.settings.generate_report;
            dialog::AskYesNo(analyser_.pc, "\n[*] No report open. Open one now", wanted);
            if (!wanted) return;
            OpenReport(analyser_);
        }
        analyser_.report.Write(curve_.Table());
        analyser_.report.Flush();
        analyser_.screen.WriteLine("\n[*] Table written.");
    }

    Analyser& analyser_;
    PlotArea& plot_;
    std::string_view name_;
    ResponseCurve& curve_;
    GraphScale scale_{};
    int drawn_ = 0;  // this, the cursor and its step count points
    int cursor_ = 0;
    int cursor_step_ = 1;
    std::optional<int> cursor_line_;  // its column, while it shows
};

}  // namespace

void RunResponsePlot(Analyser& analyser, std::string_view name, ResponseCurve& curve) {
    ResponsePlot(analyser, name, curve).Run();
}

void AskRange(Analyser& analyser, std::string_view quantity, Range& range, bool logarithmic) {
    for (;;) {
        dialog::AskReal(analyser.pc, Concat("Minimum ", quantity), range.minimum);
        if (logarithmic && range.minimum <= 0) {
            analyser.screen.WriteLine("[*] A logarithmic scale must begin above 0.");
            continue;
        }
        dialog::AskReal(analyser.pc, Concat("Maximum ", quantity), range.maximum);
        if (CanBeDrawn(AxisOver(range))) return;
        analyser.screen.WriteLine(range.maximum > range.minimum
                                      ? "[*] That range is too narrow or too wide to be drawn."
                                      : "[*] The maximum must be above the minimum.");
    }
}

void AskClockParameters(Analyser& analyser) {
    for (Real& frequency = analyser.settings.switching_frequency;;) {
        dialog::AskReal(analyser.pc, "Switching frequency (Hz)", frequency);
        // The frequency is tested as the top of a range that begins at 0. The responses later
        // divide by it.
        if (CanBeDrawn(AxisOver({0, frequency}))) break;
        analyser.screen.WriteLine("[*] The switching frequency must be ",
                                  frequency > 0 ? "from 1E-30 to 1E+30." : "above 0.");
    }
    dialog::AskYesNo(analyser.pc, "Output sample-and-hold", analyser.settings.sample_and_hold);
}

void AskPixelsPerPoint(Analyser& analyser, int& pixels) {
    const int most = analyser.plot.Span();
    for (;;) {
        dialog::AskInteger(analyser.pc, "Pixels per point", pixels);
        // PointCount divides by this number, and at the upper limit it still gives two points, 0
        // and 1.
        if (pixels >= 1 && pixels <= most) return;
        analyser.screen.WriteLine("[*] There must be from 1 to ", most, " pixels per point.");
    }
}

}  // namespace ohmwork::varnel
