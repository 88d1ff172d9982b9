#pragma once

#include <gmock/gmock.h>

#include "praxen/command_screen.h"
#include "praxen/drawing.h"
#include "support/harness.h"

namespace ohmwork::praxen {

using test::Times;

// A line of a drawing file.
inline std::string Line(std::string_view name, std::initializer_list<Point> points,
                        std::string_view parameters = "") {
    std::string line(name);
    for (const Point p : points) line += Concat(' ', p.x + 256 * p.y);
    return Concat(line, parameters.empty() ? "" : " ", parameters, "\r\n");
}

// Separate capacitors, with two nodes each, in rows from the grid's corner.
inline std::string Capacitors(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const Point p{i % 60 * 2, i / 60};
        text += Line("C", {p, p + Point{1, 0}}, "1");
    }
    return text;
}

// Edits a.cir in an empty folder. The cursor starts on the edge from (83, 78) to (84, 78).
class EditorTest : public testing::Test {
protected:
    static test::Outcome Edit(const std::string& keys, const std::string& circuit = "") {
        test::PutFile("a.cir", circuit);
        return test::Play(PraxenMain, keys, {"a"});
    }

    // The drawing file after these keys.
    static std::string Saved(const std::string& keys, const std::string& circuit = "") {
        Edit(keys + "<Esc>y\n", circuit);
        return test::Contents("a.cir");
    }

    // The last line of text on the screen.
    static std::string Status(const test::Outcome& outcome) {
        return SplitLines(outcome.Text()).back();
    }

private:
    test::Workspace workspace_;
};

}  // namespace ohmwork::praxen
