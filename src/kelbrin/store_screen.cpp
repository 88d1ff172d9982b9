/*
 * Keeps the calculator's nine polynomial slots on disk and runs the commands that fill, read and
 * list them. OpenStore loads the file into calculator.store, the commands work on that copy in
 * memory, and WriteBackStore saves it whole. Trouble while loading is noted in
 * calculator.store_damage before a RunError is thrown, and WriteBackStore consults that note
 * before it replaces the file.
 */
#include "kelbrin/store_screen.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/store_file.h"
#include "platform/console/line_input.h"
#include "platform/numbers/number_text.h"
#include "platform/system/files.h"

namespace ohmwork::kelbrin {
namespace {

// POLSZTOR.BAD, then POLSZTOR.BAD2 and so on: an earlier one is not replaced either.
std::string UnusedNameForDamagedStore() {
    const std::string first = Concat(WithoutExtension(kPolynomialStoreFile), ".BAD");
    std::string name = first;
    // The number is added to the first name and not to the latest one: with POLSZTOR.BAD and
    // POLSZTOR.BAD2 taken, the next try is POLSZTOR.BAD3. A directory of that name counts as taken
    // too.
    for (int number = 2; FileExists(name) || DirectoryExists(name); ++number)
        name = Concat(first, number);
    return name;
}

[[noreturn]] void SetStoreAside(Calculator& calculator, std::string_view reason) {
    const std::string name = UnusedNameForDamagedStore();
    const FileError error = RenameFile(kPolynomialStoreFile, name);
    // The new name is noted only if the renaming worked, since otherwise the damaged file still
    // stands under its own name and must not be saved over.
    calculator.store_damage = {std::string(reason), error ? "" : name};
    throw RunError{ErrorCode::kDiskRead};
}

// A directory, say, is no damaged store: it is not ours to move, and nothing is saved over it.
[[noreturn]] void LeaveStoreUnread(Calculator& calculator, ErrorCode error) {
    const std::string reason =
        Concat(kPolynomialStoreFile, " could not be read. ", Describe(error));
    calculator.store_damage = {reason, "", true};
    throw RunError{error};
}

// Returns a number from 1 to 9 as the user counts, so callers subtract 1 to index the store.
int AskSlotNumber(Pc& pc, std::string_view prompt) {
    pc.console.Clear();
    pc.console.WriteLine("    There are ", kStoreSlots, " temporary stores for polynomials");
    return PromptIntegerInRange(pc, prompt, 1, kStoreSlots);
}

}  // namespace

void OpenStore(Calculator& calculator) {
    const auto bytes = ReadFile(kPolynomialStoreFile);
    // A missing file is no error: the store as it stands in memory is written out to create it.
    if (!bytes && bytes.error() == ErrorCode::kFileNotFound) return WriteBackStore(calculator);
    // This helper and SetStoreAside do not return, so the dereferences below are reached only with
    // a value present.
    if (!bytes) LeaveStoreUnread(calculator, bytes.error());
    const auto store = StoreFromBytes(*bytes);
    if (!store) SetStoreAside(calculator, store.error());
    // Assigned after the whole file has been decoded, so a damaged one leaves the store in memory
    // as it was.
    calculator.store = *store;
}

void WriteBackStore(const Calculator& calculator) {
    // Damage without a set-aside name means that the old file is still in place, so saving is
    // refused. After a successful renaming the name is free and saving goes ahead.
    if (calculator.store_damage && calculator.store_damage->set_aside_as.empty()) {
        throw RunError{ErrorCode::kAccessDenied};
    }
    if (const auto error = SaveFile(kPolynomialStoreFile, StoreToBytes(calculator.store))) {
        throw RunError{*error};
    }
}

void StorePolynomialCommand(Pc& pc, Calculator& calculator) {
    const int number = AskSlotNumber(pc, "     Which store do you wish to use? ");
    const ChosenRegister source = ChooseSourceRegister(pc, calculator);
    pc.console.WriteLine("\nEnter (optional) name for stored item - up to 15 characters\n");
    StoreSlot& slot = calculator.store[number - 1];
    // Cut to the 15 characters that the name field in the file can hold; StoreToBytes pads by the
    // difference and relies on this limit.
    slot.name = ReadLine(pc).substr(0, kLongestName);
    slot.Fill(OrZero(source.polynomial));
    pc.console.WriteLine("\n  polynomial ", source.letter, " copied to store ", number);
    pc.console.WriteLine("       remember where you put it !!!  ");
    PressAnyKeyPause(pc);
}

void RetrievePolynomialCommand(Pc& pc, Calculator& calculator) {
    const int number = AskSlotNumber(pc, "From which store ?");
    const StoreSlot& slot = calculator.store[number - 1];
    const ChosenRegister target = ChooseSourceRegister(pc, calculator);
    const bool confirmed = ConfirmOverwrite(pc, target);
    WriteIn(pc, target.colour, "\n\n\n\n");
    // A refusal is dealt with before the slot is looked at, so cancelling reports the same for an
    // empty store as for a full one.
    if (!confirmed) {
        pc.console.WriteLine("  command cancelled ");
    } else if (slot.Empty()) {
        pc.console.WriteLine("  store ", number, " is empty: polynomial ", target.letter,
                             " is unchanged");
    } else {
        target.polynomial = slot.Contents();
        pc.console.WriteLine("  polynomial retrieved from store ", number, " copied to ",
                             target.letter);
    }
    PressAnyKeyPause(pc);
}

void StoreStatusCommand(Pc& pc, Calculator& calculator) {
    pc.console.Clear();
    pc.console.WriteLine("                   State of Polynomial Store");
    for (int number = 1; number <= kStoreSlots; ++number) {
        const StoreSlot& slot = calculator.store[number - 1];
        const std::string state =
            slot.Empty() ? " is empty"
                         : " contains a polynomial of degree " + FormatInteger(slot.degree, 2);
        WriteIn(pc, ColourScheme::kB, " location ", number, state, " and is called ");
        WriteIn(pc, ColourScheme::kHighlight, slot.name, '\n');
    }
    pc.console.SetTextColour(ColourScheme::kA);
    PressAnyKeyPause(pc);
}

void QuitCalculatorCommand(Pc& pc, Calculator& calculator) {
    pc.console.WriteLine(" Number of commands executed so far during this run is ",
                         FormatInteger(calculator.command_count, 3));
    pc.console.SetTextColour(ColourScheme::kWarning);
    // The store is saved whether the answer is yes or no. The answer is kept first, so it stands
    // even if saving raises an error.
    calculator.quit = ReadYesNoKey(pc, "      Really quit polynomial calculator (Y/N) ? ");
    WriteBackStore(calculator);
}

}  // namespace ohmwork::kelbrin
