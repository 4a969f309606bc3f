/*
 * Decides between the handheld and the desktop layout, arranges the window for the desktop one,
 * and carries its state from one run to the next. ChooseStartLayout runs before the main window
 * exists and only sets DesktopLayout; ApplyDesktopLayout then needs the window and may still
 * withdraw that choice. The other functions test DesktopLayout, so in the handheld layout they do
 * nothing.
 */
#include "shell/window_layout.h"

#include <cstdlib>
#include <cstring>

#include "core/search_options.h"
#include "platform/backends/backend.h"
#include "platform/menubar/menu_bar.h"
#include "platform/windows/window.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "shell/search_bar.h"
#include "shell/shell_state.h"
#include "view/list_frame.h"

namespace wf {

namespace {

// What the state file said at start; kept so that a save keeps the layout
// the user asked for there.
RememberedState& StartState = ProgramShell.startState;

void TakeRememberedSearch(const RememberedState& state) {
    SearchHistory = state.history;
    if (state.hasSearchOptions) {
        // Only the bits under the mask change. With a mask of 0x0F, flags of 0x35 and remembered
        // options of 0x0A, the result is 0x30 | 0x0A = 0x3A.
        AppFlags = (AppFlags & ~kSearchOptionsMask) | (state.searchOptions & kSearchOptionsMask);
        MaxHits = state.maxHits;
    }
    AllowedErrors = state.allowedErrors;
    SearchAsYouType = state.asYouType;
}

}  // namespace

LayoutChoice LayoutAskedByEnvironment() {
    const char* asked = std::getenv("WF_LAYOUT");
    if (asked != nullptr && std::strcmp(asked, "handheld") == 0) {
        return LayoutChoice::Handheld;
    }
    if (asked != nullptr && std::strcmp(asked, "desktop") == 0) {
        return LayoutChoice::Desktop;
    }
    // Unset or any other value, including different letter case, leaves the choice open.
    return LayoutChoice::ByWindowWidth;
}

void ChooseStartLayout() {
    PathBuffer path{};
    // Starting from defaults gives the code below usable values when there is no state file path.
    StartState = RememberedState{};
    if (GetStateFilePath(path)) {
        LoadRememberedState(path.data(), &StartState);
    }
    LayoutChoice choice = LayoutAskedByEnvironment();
    // The environment wins over the state file, and the file is asked only when the environment
    // left the choice open.
    if (choice == LayoutChoice::ByWindowWidth) {
        choice = StartState.layout;
    }
    // A screen size named for the session stands; otherwise the desktop
    // window opens as large as it was left.
    if (choice != LayoutChoice::Handheld && std::getenv("WF_SCREEN_SIZE") == nullptr) {
        // Width and height count only as a pair: if either is missing, both first-start sizes are
        // used.
        const bool kept = StartState.windowWidth > 0 && StartState.windowHeight > 0;
        ActiveBackend().ResizeDesktopWindow({kept ? StartState.windowWidth : kFirstDesktopWidth,
                                             kept ? StartState.windowHeight : kFirstDesktopHeight});
    }
    // The screen width is read after the resize above, so a remembered window size can decide the
    // layout.
    DesktopLayout =
        choice == LayoutChoice::Desktop ||
        (choice == LayoutChoice::ByWindowWidth && GetScreenSize().cx >= kDesktopLayoutMinWidth);
    if (DesktopLayout) {
        TakeRememberedSearch(StartState);
    }
}

void ApplyDesktopLayout(HWND window) {
    // Without a search bar the desktop layout is given up before anything has been moved.
    if (!DesktopLayout || !CreateSearchBar(window)) {
        DesktopLayout = false;
        return;
    }
    StatusLineAtBottom = true;
    if (MenuBarWindow) {
        SetMenuBarOnTop(MenuBarWindow, true);
    }
    // Stays all zero without a menu bar, so the window then starts at the top. With a bar ending
    // at 26 on a screen 600 high, the window gets 574.
    Rect bar{};
    if (MenuBarWindow) {
        GetWindowRect(MenuBarWindow, &bar);
    }
    const Size screen = GetScreenSize();
    MoveWindow(window, 0, bar.bottom, screen.cx, screen.cy - bar.bottom, true);
    Rect client;
    GetClientRect(window, &client);
    PlaceDesktopControls(client.Width());
    FocusSearchField();
}

void PlaceDesktopControls(int width) {
    if (DesktopLayout) {
        // The space the search bar takes becomes the list's top inset, so this must follow each
        // change of width.
        ViewTopInset = PlaceSearchBar(width);
    }
}

void SaveDesktopState() {
    if (!DesktopLayout) {
        return;
    }
    PathBuffer path{};
    if (!GetStateFilePath(path)) {
        return;
    }
    RememberedState state;
    // The layout from the file is written back, not the one in use: a desktop layout chosen by
    // WF_LAYOUT or by the width stays a choice for this run.
    state.layout = StartState.layout;
    const Size screen = GetScreenSize();
    state.windowWidth = screen.cx;
    state.windowHeight = screen.cy;
    state.history = CommittedSearchHistory();
    state.hasSearchOptions = true;
    state.searchOptions = AppFlags & kSearchOptionsMask;
    state.maxHits = MaxHits;
    state.allowedErrors = AllowedErrors;
    state.asYouType = SearchAsYouType;
    SaveRememberedState(path.data(), state);
}

}  // namespace wf
