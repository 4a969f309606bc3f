#include "shell/command_dispatch.h"

#include <optional>

#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "shell/about_dialog.h"
#include "shell/export_command.h"
#include "shell/getting_started.h"
#include "shell/lookup_command.h"
#include "shell/main_window.h"
#include "shell/modal_guard.h"
#include "shell/scan_dictionary.h"
#include "shell/scratchpad_commands.h"
#include "shell/search_bar.h"
#include "shell/search_dialog.h"
#include "shell/settings_dialog.h"
#include "shell/shell_state.h"
#include "shell/view_resources_setup.h"
#include "shell/window_layout.h"
#include "view/result_painting.h"
#include "view/status_line.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf {

namespace {

// The status line's text from before the search dialog opened; a cancelled
// dialog puts it back.
auto& SavedStatusText = ProgramShell.savedStatusText;

enum class Refusal { Never, WhileScanning, WhileDialogOpen, WhileScanningOrDialogOpen };

using CommandHandler = void (*)(HWND window, int id);

struct CommandRoute {
    int id;
    Refusal refusedWhen;
    // The modal guard is set for the handler's time (a dialog of its own).
    bool holdsModalGuard;
    CommandHandler handler;
};

bool ScanRunning() {
    return ScanState != kScanIdle;
}

bool DialogOpen() {
    return (AppFlags & kModalGuard) != 0;
}

bool IsRefused(Refusal refusal) {
    switch (refusal) {
        case Refusal::Never:
            return false;
        case Refusal::WhileScanning:
            return ScanRunning();
        case Refusal::WhileDialogOpen:
            return DialogOpen();
        case Refusal::WhileScanningOrDialogOpen:
            return ScanRunning() || DialogOpen();
    }
    return true;
}

void CloseProgram(HWND window, int /*id*/) {
    // Posted: during a scan the scan's message pump turns it into a stop
    // request and posts it again, so the window closes after the scan.
    PostMessage(window, WM_CLOSE, 0, 0);
}

// Shows `dialogText` (unless empty) while the search dialog is open; a
// confirmed dialog empties the list and scans, a cancelled one leaves the
// old status text for the next paint.
void RunSearchDialog(HWND window, const char16_t* dialogText) {
    SavedStatusText = StatusText;
    if (dialogText[0] != 0) {
        ShowStatusText(window, dialogText);
    }
    const ModalGuard guard;
    if (DialogBoxParam(kSearchDialogId, window, SearchDialogProc, 0) == 1) {
        ClearResultList(window, 0);
        ScanDictionary(window);
    } else {
        StatusText = SavedStatusText;
    }
}

// The Search button reads "Cancel" while a scan runs.
void SearchCommand(HWND window, int /*id*/) {
    if (ScanRunning()) {
        ScanState = kScanStopRequested;
        return;
    }
    if (DialogOpen()) {
        return;
    }
    if (DesktopLayout) {
        FocusSearchField();
        return;
    }
    // A missing dictionary shows its path, so the user sees which file it is.
    const bool dictionaryExists = FileExists(DictionaryPath.data(), false);
    RunSearchDialog(window, dictionaryExists ? StartMessageText.data() : DictionaryPath.data());
}

// F3 takes up the status line's offer: the search just made, with one error.
void TolerantSearchCommand(HWND window, int /*id*/) {
    if (!TolerantSearchOffered || ResultFillPos != 0) {
        return;  // no offer, or the list shows something else by now
    }
    const std::int32_t errors = AllowedErrors;
    AllowedErrors = 1;
    ClearResultList(window, 0);
    ScanDictionary(window);
    AllowedErrors = errors;
}

void ActivationCommand(HWND window, int id);

void LookupCommand(HWND window, int /*id*/) {
    RunLookupCommand(window);
}

// The search bar's searches: during a scan a new request stops it, and the
// loop below starts the request once the scan has ended. The modal guard is
// held while a scan runs, as for a scan from the search dialog.
void SearchBarCommand(HWND window, int /*id*/) {
    if (ScanRunning()) {
        if (SearchBarRequestPending()) {
            ScanState = kScanStopRequested;
        }
        return;
    }
    if (DialogOpen()) {
        DropSearchBarRequest();
        return;
    }
    while (TakeSearchBarRequest(window)) {
        const ModalGuard guard;
        ClearResultList(window, 0);
        ScanDictionary(window);
    }
    SaveDesktopState();
}

void CreateScratchpadCommand(HWND window, int /*id*/) {
    CreateScratchpad(window);
}

void ShowScratchpadCommand(HWND window, int /*id*/) {
    ShowScratchpad(window);
}

void ClearScratchpadCommand(HWND window, int /*id*/) {
    EmptyScratchpad(window);
}

void DeleteScratchpadCommand(HWND window, int /*id*/) {
    DeleteScratchpad(window);
}

// One row per command: when it is refused, whether the modal guard is held
// around it, and its handler. A new command is one more row; an id without
// a row (or with a null handler) takes the default window procedure.
constexpr CommandRoute kCommandRoutes[] = {
    {IDOK, Refusal::Never, false, CloseProgram},
    {kExitCommand, Refusal::Never, false, CloseProgram},
    {kExportHtmlCommand, Refusal::WhileScanningOrDialogOpen, true, ExportResultList},
    {kExportCsvCommand, Refusal::WhileScanningOrDialogOpen, true, ExportResultList},
    {kAboutCommand, Refusal::WhileDialogOpen, true, ShowAboutBox},
    {kGettingStartedCommand, Refusal::WhileScanning, false, GettingStartedCommand},
    {kSearchCommand, Refusal::Never, false, SearchCommand},
    {kTolerantSearchCommand, Refusal::WhileScanningOrDialogOpen, true, TolerantSearchCommand},
    {kActivateCommand, Refusal::WhileDialogOpen, false, ActivationCommand},
    // The modal guard is set by RunSettingsCommand, which also rebuilds the view.
    {kSettingsCommand, Refusal::WhileScanningOrDialogOpen, false, OpenSettingsDialog},
    {kCreateScratchpadCommand, Refusal::WhileScanning, false, CreateScratchpadCommand},
    {kShowScratchpadCommand, Refusal::WhileScanning, false, ShowScratchpadCommand},
    {kClearScratchpadCommand, Refusal::WhileScanning, false, ClearScratchpadCommand},
    {kDeleteScratchpadCommand, Refusal::WhileScanning, false, DeleteScratchpadCommand},
    // Decides itself what a dialog or a menu in the way means.
    {kLookupCommand, Refusal::Never, false, LookupCommand},
    {kSearchBarCommand, Refusal::Never, false, SearchBarCommand},
};

const CommandRoute* FindRoute(int id) {
    for (const CommandRoute& route : kCommandRoutes) {
        if (route.id == id && route.handler != nullptr) {
            return &route;
        }
    }
    return nullptr;
}

void ShowGettingStartedText(HWND window) {
    if (const CommandRoute* route = FindRoute(kGettingStartedCommand)) {
        route->handler(window, kGettingStartedCommand);
    }
}

// A second start's hand-over, and the start action after the settings
// dialog: a dictionary that disappeared shows the Getting Started text; a
// user with a selection in the list is left alone; otherwise the search
// dialog opens when the profile asks for it at start-up.
void ActivationCommand(HWND window, int /*id*/) {
    if (FileExists(DictionaryPath.data(), false)) {
        AppFlags &= ~kNoDictionary;
        if (SelectionLength >= 0) {
            return;
        }
    } else {
        AppFlags |= kNoDictionary;
        ShowGettingStartedText(window);
    }
    if ((AppFlags & (kOpenDialog | kNoDictionary)) != kOpenDialog) {
        return;
    }
    if (DesktopLayout) {
        ShowStatusText(window, StartMessageText.data());
        FocusSearchField();
        return;
    }
    RunSearchDialog(window, StartMessageText.data());
}

}  // namespace

LRESULT DispatchCommand(HWND window, int id, LPARAM lParam, int notificationCode) {
    const CommandRoute* route = FindRoute(id);
    if (route == nullptr) {
        return DefWindowProc(window, WM_COMMAND, MAKEWPARAM(id, notificationCode), lParam);
    }
    if (IsRefused(route->refusedWhen)) {
        return 0;
    }
    std::optional<ModalGuard> guard;
    if (route->holdsModalGuard) {
        guard.emplace();
    }
    route->handler(window, id);
    return 0;
}

void RunSettingsCommand(HWND window, DLGPROC settingsDialogProc, bool (*startActionRequested)()) {
    INT_PTR result = kSettingsCancelled;
    {
        const ModalGuard guard;
        result = DialogBoxParam(kSettingsDialogId, window, settingsDialogProc, 0);
    }
    // A cancelled dialog leaves the hits and the fonts as they were.
    if (result == kSettingsConfirmed) {
        RebuildViewAfterSettings(window);
    }
    if (startActionRequested != nullptr && startActionRequested()) {
        PostMessage(window, WM_COMMAND, MAKEWPARAM(kActivateCommand, 0), 0);
    }
}

void RebuildViewAfterSettings(HWND window) {
    DestroyViewResources(window);
    CreateViewResources(window);
    ClearResultList(window, 0);
    ShowStatusText(window, nullptr);
    Rect frame;
    GetWindowRect(window, &frame);
    ShowSearchBarOptions();
    PlaceDesktopControls(frame.Width());
    PlaceScrollBar(frame.Width(), frame.Height());
    InvalidateRect(window, nullptr, true);
}

}  // namespace wf
