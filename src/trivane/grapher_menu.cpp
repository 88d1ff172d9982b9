/*
 * Runs the grapher from the monitor argument to the return to text mode. After the graphics start,
 * it asks for a figure file and then obeys single keys until Q. The commands share one Grapher,
 * which holds the screen, the figure, the recorded transforms and the switches. Typed, replayed
 * and initial transforms all pass through Apply, but only typed ones are recorded.
 * RunFigureCommand and what it calls use the figure without a test, so they need one to be loaded.
 */
#include "trivane/grapher_menu.h"

#include "platform/numbers/number_text.h"
#include "platform/system/files.h"
#include "trivane/figure_file.h"
#include "trivane/figure_plot.h"
#include "trivane/help_screen.h"
#include "trivane/transform_file.h"

namespace ohmwork::trivane {
namespace {

constexpr int kMostRecords = 50;
constexpr int kFileNameWidth = 32;
// Applied to each figure after loading and left out of the recording, which therefore begins after
// this step.
constexpr CommandRecord kFirstScaling{kScale, 0.7F, kAllAxes};

struct MonitorType {
    std::string_view name;
    Adapter adapter;
};

constexpr std::array kMonitorTypeTable{
    MonitorType{"CGA", {Driver::kCga, 4}},       MonitorType{"MCGA", {Driver::kMcga, 5}},
    MonitorType{"EGA", {Driver::kEga, 1}},       MonitorType{"IBM8514", {Driver::kIbm8514, 1}},
    MonitorType{"HERC", {Driver::kHercules, 0}}, MonitorType{"ATT", {Driver::kAtt400, 5}},
    MonitorType{"VGA", {Driver::kVga, 2}},       MonitorType{"PC3270", {Driver::kPc3270, 0}},
};

constexpr std::string_view kUsage =
    "Incorrect argument.\n"
    "The correct usage is: 'TRIVANE MONITOR_TYPE'\n"
    "The monitor argument must be one of the following:\n"
    "\n"
    "CGA, MCGA, EGA, IBM8514, HERC, ATT, VGA, PC3270\n"
    "\n"
    "If there is no argument, TRIVANE attempts to automatically\n"
    "detect what type of monitor you have.\n"
    "Please try again.\n";

struct TransformDialog {
    char letter;
    // The keys accepted as an axis, in upper case; AskTransform waits for one of them.
    std::string_view axes;
    std::string_view axis_question;
    std::string_view value_question;
    // Two more than the length of value_question: "How far?" has 8 characters, so its field starts
    // at column 10. A changed question needs a new column.
    int field_column;
    int field_width;
    std::string_view unknown_axis;
};

constexpr std::array kTransformDialogs{
    TransformDialog{kRotate, "XYZ", "Rotate around which axis? (X,Y, or Z)", "How many degrees?",
                    19, 7, "Rotate around unknown axis!"},
    TransformDialog{kScale, "AXYZ", "Scale in which direction? (X,Y, or Z, A=all dimensions)",
                    "Scale by what factor?", 23, 9, "Scale in an unknown direction!"},
    TransformDialog{kTranslate, "XYZ", "Translate in which direction? (X, Y, or Z)", "How far?", 10,
                    9, "Translate in an unknown direction!"},
};

// The letter must be kRotate, kScale or kTranslate, because the result of the search is used
// without a test for the end.
const TransformDialog& DialogFor(char letter) {
    return *std::ranges::find(kTransformDialogs, letter, &TransformDialog::letter);
}

bool Allows(const TransformDialog& dialog, Key axis) {
    return std::ranges::count(dialog.axes, axis) > 0;
}

struct Grapher {
    GrapherScreen screen;
    std::optional<Figure> figure;
    std::vector<CommandRecord> recording;
    std::map<char, float> last_values;  // of each kind of transform
    bool light = false;
    bool menu_blanking = false;
};

std::string Announcement(const CommandRecord& command) {
    const std::string by = Concat(" by ", FormatFixed(command.value, 0, 6));
    if (command.letter == kRotate) {
        return Concat("Rotating around ", command.axis, "-axis", by, " degrees");
    }
    if (command.letter == kTranslate) {
        return Concat("Translating along ", command.axis, "-axis", by);
    }
    if (command.axis == kAllAxes) return "Scaling in all dimensions" + by;
    return Concat("Scaling in ", command.axis, " dimension", by);
}

// True if the figure was changed. False means that a coordinate would have become too large; the
// user has then been told, and callers need no message of their own.
bool Apply(GrapherScreen& screen, Figure& figure, const CommandRecord& command) {
    const TransformDialog& dialog = DialogFor(command.letter);
    ShowGrapherMessage(screen, Announcement(command));
    // Comes before TransformFigure, which computes an index from the axis. Typed axes have already
    // been filtered, so this matters for commands that come from a file.
    if (!Allows(dialog, command.axis)) GrapherFatal(screen, dialog.unknown_axis);
    if (TransformFigure(figure, command)) return true;
    Acknowledge(screen, "ERROR: Coordinates must stay below 3.4E38; the figure is unchanged");
    return false;
}

std::optional<Figure> LoadFigure(GrapherScreen& screen, const std::string& name) {
    ShowPage(screen, {{{0}, "Reading in " + name}, {{10}, "Number of lines read ="}});
    const auto text = ReadTextFile(name);
    if (!text) {
        Acknowledge(screen, "ERROR: Could not open file");
        return std::nullopt;
    }
    auto file = ReadFigureFile(*text);
    // The count goes up in tens until the whole file has been read.
    const int count = file ? file->lines : file.error().lines / 10 * 10;
    if (file || count > 0) GraphPrintfAt(screen, {10, 23}, FormatInteger(count, 4));
    if (!file) {
        // Exceeding the capacity is fatal; after other faults the user returns to the menu without
        // a figure.
        if (file.error().is_fatal) GrapherFatal(screen, file.error().message);
        Acknowledge(screen, file.error().message);
        return std::nullopt;
    }
    GraphPrintfAt(screen, {18}, "Press any key to continue ...");
    ReadGrapherKey(screen);
    return std::move(file->figure);
}

void AskFigureFile(Grapher& grapher) {
    GrapherScreen& screen = grapher.screen;
    ShowPage(screen, {{{0}, "Read Input Data File"},
                      {{1}, Repeated('-', 20)},
                      {{5, 1}, "Please enter filename:"}});
    const auto name = FieldEditor(screen, {5, 24}, kFileNameWidth, FieldKind::kText);
    // Leaving the name field or failing to load also discards the previous figure. Commands that
    // need one are then refused until a file has been read.
    grapher.figure = name ? LoadFigure(screen, *name) : std::nullopt;
    screen.graphics.Clear();
    // The recorded commands belonged to the previous figure, so they go once the new one is in
    // place. The last values typed are kept.
    if (grapher.figure && Apply(screen, *grapher.figure, kFirstScaling)) grapher.recording.clear();
}

void RecordTransform(Grapher& grapher, const CommandRecord& command) {
    // From the 51st on, a command still changes the figure but is not added, so a saved list holds
    // the first 50.
    if (std::ssize(grapher.recording) < kMostRecords) grapher.recording.push_back(command);
}

void AskTransform(Grapher& grapher, const TransformDialog& dialog) {
    GrapherScreen& screen = grapher.screen;
    ShowGrapherMessage(screen, dialog.axis_question);
    // Zero is not among the axes of any dialog, so at least one key is read. Keys that do not fit
    // are passed over silently.
    Key axis = 0;
    while (!Allows(dialog, axis)) axis = UpperCase(ReadGrapherKey(screen));
    ShowGrapherMessage(screen, dialog.value_question);
    const auto text =
        FieldEditor(screen, {0, dialog.field_column}, dialog.field_width, FieldKind::kReal);
    if (!text) return;
    // The map creates a 0 for a kind of transform not used before. An entry that cannot be parsed
    // repeats the last value: after a rotation by 30, it means 30 again.
    float& value = grapher.last_values[dialog.letter];
    value = ParseSingle(*text).value_or(value);
    const CommandRecord command{dialog.letter, value, static_cast<char>(axis)};
    // Only a transform that took effect is recorded, so one refused for its size does not end up
    // in a saved file.
    if (Apply(screen, *grapher.figure, command)) RecordTransform(grapher, command);
}

// This and the next give the message for the user, if there is one.
std::optional<std::string> SaveTransformFile(const Grapher& grapher, const std::string& name) {
    if (grapher.recording.empty()) return "No commands yet entered";
    // A value returned here is an error, so the test reads as "cannot save".
    if (CheckCanSave(name)) return "ERROR: Couldn't open file";
    const auto error = SaveTextFile(name, TransformCommandFile(grapher.recording));
    return error ? std::optional(Concat("ERROR: ", Describe(*error))) : std::nullopt;
}

std::optional<std::string> ReplayTransformFile(Grapher& grapher, const std::string& name) {
    const auto text = ReadTextFile(name);
    if (!text) return "Error: File not found";
    const auto commands = ReadTransformFile(*text);
    if (!commands) return commands.error();
    // The commands work on a copy, and all_of stops at the first one that fails. The figure thus
    // gets the whole list or none of it, though each step is announced as it runs.
    Figure figure = *grapher.figure;
    const auto apply = [&](const CommandRecord& command) {
        return Apply(grapher.screen, figure, command);
    };
    if (std::ranges::all_of(*commands, apply)) grapher.figure = std::move(figure);
    // Also reached when a command failed, since Apply has already shown the message for that.
    return std::nullopt;
}

void TransformFileMenu(Grapher& grapher) {
    GrapherScreen& screen = grapher.screen;
    ShowPage(screen, {
                         {{0}, "Automatic Command Save/Restore Menu"},
                         {{1}, Repeated('-', 35)},
                         {{4}, "This utility allows to automatically save or restore all"},
                         {{5}, "rotate, scale, and translate commands performed on a figure."},
                         {{8}, "Please select:"},
                         {{10}, "1.  Save current list of commands to a file"},
                         {{11}, "2.  Restore a saved list of commands from a file"},
                     });
    std::optional<std::string> choice;
    // An empty optional is unequal to both texts, so the question is asked at least once and again
    // after any other entry.
    while (choice != "1" && choice != "2") {
        choice = FieldEditor(screen, {8, 15}, 1, FieldKind::kInteger);
        if (!choice) return;
    }
    GraphPrintfAt(screen, {15}, "Please enter filename:");
    const auto name = FieldEditor(screen, {15, 24}, kFileNameWidth, FieldKind::kText);
    if (!name) return;
    const auto message =
        choice == "1" ? SaveTransformFile(grapher, *name) : ReplayTransformFile(grapher, *name);
    // No message means that the file was saved, or that the replay has ended.
    if (!message) return;
    screen.graphics.Clear();
    Acknowledge(screen, *message);
}

void ToggleLight(Grapher& grapher) {
    grapher.light = !grapher.light;
    Acknowledge(grapher.screen, grapher.light ? "Turning light on, press any key to continue..."
                                              : "Turning light off, press any key to continue...");
}

void RunFigureCommand(Grapher& grapher, Key command) {
    switch (command) {
        case 'A':
            TransformFileMenu(grapher);
            grapher.screen.graphics.Clear();
            break;
        // The menu shows either Blank or UnBlank, but both letters flip the switch, whichever word
        // is on display.
        case 'B':
        case 'U':
            grapher.menu_blanking = !grapher.menu_blanking;
            if (grapher.menu_blanking) {
                // The key asked for here is taken by the read at the top of the command loop,
                // which happens only while blanking is on. Turning it off therefore shows no such
                // message.
                ShowGrapherMessage(grapher.screen,
                                   "Menu blanking turned on, press any key to continue ...");
            }
            break;
        case 'D': DrawFigure(grapher.screen, *grapher.figure, grapher.light); break;
        case 'L': ToggleLight(grapher); break;
        case kRotate:
        case kScale:
        case kTranslate: AskTransform(grapher, DialogFor(static_cast<char>(command))); break;
        default: break;
    }
}

void RunGrapherCommands(Grapher& grapher) {
    GrapherScreen& screen = grapher.screen;
    AskFigureFile(grapher);
    for (;;) {
        // With blanking on, the menu line is held back until a key is pressed. That key is thrown
        // away, and the next one is the command.
        if (grapher.menu_blanking) ReadGrapherKey(screen);
        ShowGrapherMessage(screen, Concat("? _  Auto ", grapher.menu_blanking ? "UnBlank" : "Blank",
                                          " Draw File Help Light Quit Rotate Scale Translate"));
        const Key command = UpperCase(ReadGrapherKey(screen));
        if (command == 'Q') return;
        if (command == 'F') {
            AskFigureFile(grapher);
        } else if (command == 'H') {
            ShowGrapherHelp(screen);
        } else if (grapher.figure) {
            RunFigureCommand(grapher, command);
        } else {
            // Without a figure, any key except Q, F and H ends here, even one that is no command.
            Acknowledge(screen, "ERROR: Function not initialized, select File to read in function");
        }
    }
}

std::string_view MonitorName(Driver driver) {
    const auto driver_of = [](const MonitorType& type) { return type.adapter.driver; };
    // The driver in use must have a row in the table, because the search result is not compared
    // with the end.
    return std::ranges::find(kMonitorTypeTable, driver, driver_of)->name;
}

std::optional<Adapter> ChosenAdapter(const std::vector<std::string>& arguments) {
    // Without an argument the default Adapter is used, for which the usage text promises
    // detection.
    if (arguments.empty()) return Adapter{};
    for (const auto& [name, adapter] : kMonitorTypeTable) {
        // Only the first argument counts, and its case does not matter: "vga" finds VGA. If no row
        // matches, the empty result makes TrivaneMain print the usage.
        if (name == UpperCase(arguments.front())) return adapter;
    }
    return std::nullopt;
}

}  // namespace

int TrivaneMain(Pc& pc) {
    const auto adapter = ChosenAdapter(pc.arguments);
    if (!adapter) {
        pc.console.Write(kUsage);
        return kFatalExitCode;
    }
    const auto graphics = GraphicsKernel::Start(pc, *adapter, "");
    if (!graphics) {
        pc.console.WriteLine(" Graphics System Error: ", graphics.error());
        return 1;
    }
    Grapher grapher{{pc, *graphics}};
    ShowGrapherTitle(grapher.screen, MonitorName(graphics->DriverInUse()));
    RunGrapherCommands(grapher);
    // The command loop returns only on Q, so the console is put back into text mode after the last
    // drawing.
    pc.console.EnterTextMode();
    return 0;
}

}  // namespace ohmwork::trivane
