/*
 * Leads the user from the title through the main menu and submenus into the forms, and decides
 * where each form's end leads. Function key numbers carry the control flow: in RunSubmenu, 0 shows
 * the submenu, 9 leaves it and other numbers run a form. A form can finish, fail with a RunError
 * or be abandoned for another key, and each outcome is turned into the next number. The armed keys
 * in the shared Laboratory must be set before a form runs, since its prompts consult them.
 */
#include "lumaro/main_menu.h"

#include <array>

#include "lumaro/form_menu.h"
#include "lumaro/title_screen.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::lumaro {
namespace {

// Function keys, by number.
constexpr int kNoKey = 0;
constexpr int kExitLumaroKey = 7;
constexpr int kMainMenuKey = 9;
// Bits 1 to 10 are set. Bit 0 stays clear because keys that aren't function keys have number 0 and
// must not count as a choice.
constexpr FunctionKeys kEveryKey{0b111'1111'1110};

struct MainKey {
    std::string_view text;
    // Null only for the entry on F7, which ends the program before the pointer would be followed.
    const Submenu* submenu;
};

constexpr std::array kLumaroMainKeys{
    MainKey{"Signal Processing", &kSignalProcessingMenu},
    MainKey{"Waveform Generation", &kWaveformGenerationMenu},
    MainKey{"Waveform Acquisition", &kWaveformAcquisitionMenu},
    MainKey{"Waveform Arithmetic", &kWaveformArithmeticMenu},
    MainKey{"Display information", &kWaveformInformationMenu},
    MainKey{"Control of the program", &kProgramControlMenu},
    MainKey{"System", nullptr},
};

template <typename Items>
void ShowItems(Pc& pc, const Items& items, int first_row, int column, int gap) {
    for (int i = 0; i < std::ssize(items); ++i) {
        // Items stand two rows apart: with a first row of 5, F3 is on row 9.
        pc.console.WriteAt(column, first_row + 2 * i, "[F", i + 1, ']', Repeated(' ', gap),
                           items[i].text);
    }
}

int ReadArmedKey(Pc& pc, FunctionKeys armed) {
    for (;;) {
        const int number = FunctionKeyNumber(pc.keyboard.ReadKey());
        if (armed[number]) return number;
    }
}

// A submenu of three forms arms F1, F2, F3 and F9.
FunctionKeys ArmedKeysOf(const Submenu& menu) {
    FunctionKeys keys;
    for (std::size_t number = 1; number <= menu.keys.size(); ++number) keys.set(number);
    return keys.set(kMainMenuKey);
}

int ChooseInMainMenu(Pc& pc) {
    EnterTextScreen(pc);
    Show(pc, {2, 20, "MAIN MENU.D.S.P."});
    Show(pc, {3, 20, Repeated('=', 44)});
    ShowItems(pc, kLumaroMainKeys, 5, 20, 10);
    Show(pc, {21, 15, "Make selection"});
    return ReadArmedKey(pc, kEveryKey);
}

int ChooseInSubmenu(Pc& pc, const Submenu& menu) {
    EnterTextScreen(pc);
    Show(pc, menu.title);
    pc.console.WriteLine();
    Show(pc, {3, 1, Repeated('*', menu.rule_length)});
    ShowItems(pc, menu.keys, menu.first_item_row, 25, 7);
    Show(pc, menu.way_back);
    return ReadArmedKey(pc, ArmedKeysOf(menu));
}

void ErrorHandler(Laboratory& lab, ErrorCode code) {
    // In text mode the form stays in sight and the error is written at the cursor; only a graphics
    // screen is replaced.
    if (lab.pc.screen.in_graphics) EnterTextScreen(lab.pc);
    lab.pc.console.WriteLine("\n\nerror code nº"_cp, FormatFree(Number(code)), ' ', Describe(code));
    lab.pc.console.WriteLine(kPressAnyKey);
    // An armed key pressed here throws FormAbandoned out of RunForm's own handler. RunSubmenu
    // catches it, so the key still takes the user where it says.
    WaitForAnyKey(lab);
}

// Gives the key of what comes next: none for the form's own submenu.
int RunForm(Laboratory& lab, Form form) {
    try {
        // Each call is one whole attempt, with all its questions asked again.
        while (form(lab) == FormEnd::kStartOver) {
        }
        return kNoKey;
    } catch (const RunError& error) {
        ErrorHandler(lab, error.code);
        // After a run error the user lands in the main menu, not in the submenu the form came
        // from.
        return kMainMenuKey;
    }
}

void RunSubmenu(Laboratory& lab, const Submenu& menu) {
    for (int key = kNoKey; key != kMainMenuKey;) {
        if (key == kNoKey) {
            key = ChooseInSubmenu(lab.pc, menu);
            continue;
        }
        // The running form's own key is disarmed, so pressing it again doesn't restart the form.
        // While F2 runs in a menu of three, F1, F3 and F9 stay armed.
        lab.armed_keys = ArmedKeysOf(menu).reset(key);
        try {
            // The index is in range because the key was armed: besides F9, which ends the loop,
            // only the numbers of existing entries are.
            key = RunForm(lab, menu.keys[key - 1].form);
        } catch (const FormAbandoned& abandoned) {
            key = abandoned.function_key;
        }
    }
}

}  // namespace

int LumaroMain(Pc& pc) {
    // One Laboratory serves the whole session, so waveforms stored by one form are there for later
    // ones.
    Laboratory lab{pc};
    ShowTitle(lab);
    for (;;) {
        const int key = ChooseInMainMenu(pc);
        if (key == kExitLumaroKey) return 0;
        // F8, F9 and F10 match neither test and simply bring up the main menu again.
        if (key < kExitLumaroKey) RunSubmenu(lab, *kLumaroMainKeys[key - 1].submenu);
    }
}

}  // namespace ohmwork::lumaro
