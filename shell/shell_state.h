// The shell's share of the program state: the instance and the windows the
// shell keeps, the settings dialog's record, and what the dispatcher, the
// task bar block and the fields' context menu hold between messages.
//
// The program uses these through the names their own headers and source
// files give them (MainWindow, MenuBarWindow, SettingsDialogFields, ...),
// each a reference to its member here.
#pragma once

#include <array>
#include <cstdint>

#include "core/core_state.h"
#include "platform/shell/handheld_shell.h"
#include "platform/windows/handles.h"
#include "settings/remembered_state.h"
#include "settings/settings_fields.h"

namespace wf {

struct ShellState {
    std::uintptr_t programInstance = 0;
    HWND mainWindow{};
    SHACTIVATEINFO shellActivateInfo{};
    HWND menuBarWindow{};
    SettingsFields settingsDialogFields{};
    // The status line's text from before the search dialog opened.
    std::array<char16_t, kStatusTextUnits> savedStatusText{};
    // The task bar whose procedure the block replaced, and that procedure.
    HWND blockedTaskBar{};
    WNDPROC savedTaskBarProc = nullptr;
    // The edit controls' own procedure, and the field that raised the input
    // panel.
    WNDPROC savedEditProc = nullptr;
    HWND inputPanelOwner{};
    bool desktopLayout = false;
    // What the state file said at start, so that a save keeps the layout the
    // user asked for there.
    RememberedState startState{};
    HWND searchBarWindow{};
    bool searchAsYouType = true;
    // The search dialog while it is open, for a look-up that must close it.
    HWND openSearchDialog{};
    // The status line offers the tolerant search (F3).
    bool tolerantSearchOffered = false;
};

extern ShellState ProgramShell;

}  // namespace wf
