/*
 * Registers the main window's class and handles its messages. MainWindowProc unpacks the message
 * parameters and passes them to handlers for commands, scrolling, painting, keys and the pen;
 * messages without a case go to DefWindowProc. Creation builds the menu bar and then the view
 * resources, and OnDestroy takes them down again and ends the message loop. The handlers share
 * window handles and layout values such as ScrollBarWindow and StatusLineHeight.
 */
#include "shell/main_window.h"
#include "shell/scan_dictionary.h"

#include <array>

#include "platform/controls/control_classes.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "shell/command_dispatch.h"
#include "shell/edit_context_menu.h"
#include "shell/main_menu_bar.h"
#include "shell/menu_popup.h"
#include "shell/result_list_popup.h"
#include "shell/search_bar.h"
#include "shell/settings_dialog_fields.h"
#include "shell/task_bar_block.h"
#include "shell/view_resources_setup.h"
#include "shell/window_layout.h"
#include "view/list_frame.h"
#include "view/list_keys.h"
#include "view/list_reflow.h"
#include "view/list_scrolling.h"
#include "view/list_wheel.h"
#include "view/paint_handler.h"
#include "view/pen_selection.h"
#include "view/view_state.h"

namespace wf {

namespace {

// Has static lifetime, so the pointer MainWindowClassName returns stays valid after the call. The
// extra unit is for the terminator.
std::array<char16_t, kProgramNameLength + 1> ClassNameBuffer{};

// A result of -1 makes the window's creation fail; 0 lets it go on. CreateViewResources reports
// failure as 0, which is turned round here.
LRESULT OnCreate(HWND window) {
    if (!CreateMainMenuBar(window)) {
        return -1;
    }
    return CreateViewResources(window) == 0 ? -1 : 0;
}

void OnSize(HWND window, WPARAM sizeType, int width, int height) {
    // A minimized window has no client area worth laying out, so the controls keep their last
    // places.
    if (sizeType == SIZE_MINIMIZED) {
        return;
    }
    PlaceDesktopControls(width);
    PlaceScrollBar(width, height);
    FollowListWidth(window);
}

void OnSettingChange(HWND window, WPARAM wParam) {
    // Only a change of the input panel is passed on; for other settings the message simply counts
    // as handled.
    if (wParam == SPI_SETSIPINFO) {
        HandleShellSettingChange(window, static_cast<WPARAM>(-1), 0, &ShellActivateInfo);
    }
}

// In the desktop layout a printable character typed while the list has the
// focus starts a new expression in the search field.
void OnChar(WPARAM character) {
    // Control characters such as Backspace (0x08) and Enter (0x0D) are below 0x20, and 0x7F is
    // Delete; none of them may start an expression.
    if (DesktopLayout && character >= 0x20 && character != 0x7F) {
        TypeIntoSearchField(character);
    }
}

void OnDestroy(HWND window) {
    // Saved first, before the search bar and the view resources are destroyed.
    SaveDesktopState();
    DestroySearchBar();
    DestroyViewResources(window);
    DestroyWindow(MenuBarWindow);
    // Cleared so that FileMenu and ReadButton see that the bar is gone and send nothing to a dead
    // window.
    MenuBarWindow = HWND{};
    ReleaseBackBuffer();
    // Makes the thread's message loop end once it reaches the quit message.
    PostQuitMessage(0);
}

}  // namespace

void PlaceScrollBar(int width, int height) {
    // On the right edge from the status line down; its right column and
    // bottom row fall just outside the client area.
    constexpr int kScrollBarLeftFromRight = 15;
    constexpr int kScrollBarWidth = 16;
    // With a height of 320, a status line of 20 and an inset of 30, the bar is 270 high and covers
    // rows 30 to 299, ending just above the status line.
    if (StatusLineAtBottom) {
        // Between the search bar and the status line.
        SetWindowPos(ScrollBarWindow, HWND{}, width - kScrollBarLeftFromRight, ViewTopInset,
                     kScrollBarWidth, height - StatusLineHeight - ViewTopInset,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // In a client area of 240 by 268 with a status line of 20, the bar covers columns 225 to 240
    // and rows 20 to 268, one past the last visible column and row.
    SetWindowPos(ScrollBarWindow, HWND{}, width - kScrollBarLeftFromRight, StatusLineHeight,
                 kScrollBarWidth, height - StatusLineHeight + 1, SWP_NOZORDER | SWP_NOACTIVATE);
}

const char16_t* MainWindowClassName() {
    // The <= copies the terminating zero as well. Each call writes the same units again, so
    // pointers handed out earlier still read the same name.
    for (int i = 0; i <= kProgramNameLength; ++i) {
        ClassNameBuffer[i] = static_cast<unsigned char>(kProgramName[i]);
    }
    return ClassNameBuffer.data();
}

bool RegisterMainWindowClass() {
    RegisterControlClasses();
    WindowClass windowClass;
    // These styles have the whole client area repainted whenever its width or height changes.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.procedure = MainWindowProc;
    windowClass.background = GetStockObject(WHITE_BRUSH);
    windowClass.className = MainWindowClassName();
    return RegisterClass(windowClass);
}

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(window);
        case WM_DESTROY:
            OnDestroy(window);
            return 0;
        case WM_SIZE:
            // The low word is the width and the high word the height: 0x010C00F0 means 240 by 268.
            OnSize(window, wParam, static_cast<std::int16_t>(LOWORD(lParam)),
                   static_cast<std::int16_t>(HIWORD(lParam)));
            return 0;
        case WM_ACTIVATE:
            HandleShellActivate(window, wParam, lParam, &ShellActivateInfo, 0);
            return 0;
        case WM_PAINT:
            HandleResultListPaint(window);
            return 0;
        case WM_SETTINGCHANGE:
            OnSettingChange(window, wParam);
            return 0;
        case WM_COMMAND:
            // The low word is the command's id and the high word its notification code; the
            // dispatcher's result goes back to the sender.
            return DispatchCommand(window, LOWORD(wParam), lParam, HIWORD(wParam));
        case WM_INITMENUPOPUP:
            HandleMenuPopup(window, HMENU::FromParam(static_cast<std::intptr_t>(wParam)));
            return 0;
        case WM_VSCROLL:
            HandleListScroll(window, HWND::FromParam(lParam), LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_F3) {
                // The status line's offer after a search without hits.
                PostMessage(window, WM_COMMAND, MAKEWPARAM(kTolerantSearchCommand, 0), 0);
                return 0;
            }
            HandleListKeyDown(window, static_cast<int>(wParam), kSearchCommand);
            return 0;
        case WM_MOUSEMOVE:
            HandleListPenMove(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wParam);
            return 0;
        case WM_CHAR:
            OnChar(wParam);
            return 0;
        case WM_LBUTTONDOWN:
            // The focus moves before the pen is handled, and only if the list lacks it.
            if (DesktopLayout && GetFocus() != window) {
                SetFocus(window);  // the list takes the keys from the search bar
            }
            HandleResultListPenDown(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wParam);
            return 0;
        case WM_LBUTTONUP:
            HandleListPenUp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wParam);
            return 0;
        case WM_MOUSEWHEEL:
            HandleListWheel(window, GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace wf
