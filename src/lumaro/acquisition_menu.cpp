/*
 * Offers two forms that move waveforms between the laboratory and .DAT text files. Storing fetches
 * a waveform by name and writes it to the current directory; acquiring lists the matching files,
 * reads and parses the chosen one, and passes it on to be stored and plotted under a new name.
 * Unsuitable names are refused within the form, while disk errors and unreadable contents leave it
 * as a RunError.
 */
#include <array>

#include "lumaro/form_menu.h"
#include "lumaro/waveform_file.h"
#include "lumaro/waveform_plot.h"
#include "platform/system/files.h"

namespace ohmwork::lumaro {
namespace {

constexpr std::string_view kExtension = ".DAT";
constexpr int kLongestFileName = 255;  // bytes, as the disk spells it
constexpr int kListingColumnWidth = 18;

void RaiseAny(FileError error) {
    if (error) throw RunError{*error};
}

template <typename Value>
Value ValueOrRaise(Result<Value, ErrorCode> result) {
    if (!result) throw RunError{result.error()};
    return std::move(*result);
}

FormEnd StoreSignalOnDiskForm(Laboratory& lab) {
    StartForm(lab, {2, 3, "Press QUIT to sacape"});
    const auto name = PromptNameOrQuit(lab, {5, 5, "Name to store signal"});
    if (!name) return FormEnd::kBackToMenu;
    const auto waveform = FetchWaveform(lab, *name);
    if (!waveform) return Refuse(lab, "Signal to store doesn't exist");
    if (name->find_first_of("/\\") != std::string::npos) {
        return Refuse(lab,
                      "The file goes in the current directory, so the name must have no / or \\");
    }
    const std::string file = Concat(*name, kExtension);
    // Measured on the native spelling with the extension included. The four characters of .DAT
    // leave 251 for the name itself.
    if (std::ssize(ToNativeName(file)) > kLongestFileName) {
        return Refuse(lab, Concat("The name is too long for a file name: it may have at most ",
                                  kLongestFileName - Length(kExtension), " characters"));
    }
    RaiseAny(SaveTextFile(file, WaveformDataFile(*waveform)));
    return FormEnd::kBackToMenu;
}

void ListWaveformFiles(Console& console, std::string_view prefix) {
    auto files = ValueOrRaise(FindFiles(Concat(prefix, '*', kExtension)));
    // A directory can match the pattern too. Removing those before the test for an empty list
    // makes a lone directory count as no file found.
    std::erase_if(files, [](const DirectoryEntry& entry) { return entry.is_directory; });
    if (files.empty()) throw RunError{ErrorCode::kFileNotFound};
    for (const DirectoryEntry& file : files) {
        // Two blanks and the name are rounded up to whole columns of 18. A name of 16 characters
        // fills one exactly, (16 + 1) / 18 + 1 = 1, and one of 17 takes two.
        const int columns = (Length(file.name) + 1) / kListingColumnWidth + 1;
        const std::string entry = LeftAligned("  " + file.name, columns * kListingColumnWidth);
        if (console.Column() + Length(entry) > kTextColumns) console.WriteLine();
        console.Write(entry);
    }
    console.Write("\n\n");
}

FormEnd AcquireSignalFromDiskForm(Laboratory& lab) {
    // The row is read when a prompt is made, because the listing above it may take any number of
    // lines.
    const auto next_line = [&lab](std::string_view prompt) {
        return Caption{lab.pc.console.Row(), 3, prompt};
    };
    StartForm(lab, {2, 3, kEscapeHint});
    const std::string prefix = PromptInput(lab, {4, 3, R"(Path of file (c/b:\xxx\[*.DAT]))"});
    ListWaveformFiles(lab.pc.console, prefix);
    const auto file = PromptNameOrQuit(lab, next_line("File name to acquire.(*.DAT)"));
    if (!file) return FormEnd::kBackToMenu;
    const std::string name = PromptInput(lab, next_line("Name asigned to waveform"));
    if (!PromptYes(lab, next_line(kAllCorrect))) return FormEnd::kStartOver;

    // The prefix is joined to the file name as typed, just as it was for the listing. After the
    // prefix SI, which lists SI*.DAT, the answer NE reads SINE.DAT.
    const std::string text = ValueOrRaise(ReadTextFile(Concat(prefix, *file, kExtension)));
    Waveform waveform = ValueOrRaise(ParseWaveformDataFile(text));
    waveform.name = name;
    return StoreAndPlot(lab, waveform);
}

constexpr std::array kWaveformAcquisitionKeys{
    FormKey{"Store signal on disk", StoreSignalOnDiskForm},
    FormKey{"Acquire signal from disk", AcquireSignalFromDiskForm},
};

}  // namespace

constexpr Submenu kWaveformAcquisitionMenu{
    .title{2, 7, "Submenu: Waveform Acquisition"},
    .rule_length = 79,
    .first_item_row = 6,
    .keys = kWaveformAcquisitionKeys,
    .way_back{11, 15, kWayBack},
};

}  // namespace ohmwork::lumaro
