/*
 * Takes the program from its entry to its exit code. StartWordferret either ends early with an
 * exit code or leaves a shown window and one posted command, which RunMessageLoop then delivers.
 * The steps are ordered: a running instance is looked for before a window of the same class exists
 * here, and the layout is chosen before the window is created and fitted to it.
 */
#include "shell/startup.h"

#include "core/search_options.h"
#include "platform/backends/backend.h"
#include "platform/menubar/menu_bar.h"
#include "platform/shell/single_instance.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
#include "resources/application_icon.h"
#include "settings/active_profile.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "shell/search_bar.h"
#include "shell/window_layout.h"

namespace wf {

namespace {

// Brings the running instance forward (with its owned windows) and hands it
// the activation command; the new process does not wait for it.
void HandOverTo(HWND running) {
    // The low bit set in the handle asks for the window's owned windows too, so an open dialog
    // comes up with its owner.
    SetForegroundWindow(HWND{running.value | 1u});
    PostMessage(running, WM_COMMAND, MAKEWPARAM(kActivateCommand, 0), 0);
}

}  // namespace

int StartWordferret(std::uintptr_t instance, const char16_t* commandLine, int showCommand,
                    const LookupRequest* lookup) {
    EnableSingleInstance(kActivateCommand);
    EnableHandedLookups(kLookupCommand);
    const char16_t* className = MainWindowClassName();
    const HWND running = FindWindow(className, nullptr);
    if (running) {
        HandOverTo(running);
        return kExitActivatedRunningInstance;
    }
    if (!RegisterMainWindowClass()) {
        return kExitStartFailed;
    }
    ProgramInstance = instance;
    InitSettings(commandLine);
    ChooseStartLayout();
    MainWindow = CreateWindow(className, className, WS_VISIBLE | WS_SYSMENU, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, HWND{}, 0);
    if (!MainWindow) {
        return kExitStartFailed;
    }
    ListenForSecondStart(MainWindow);
    // The class name is the program's name; the desktop window shows it.
    ActiveBackend().SetDesktopTitle(className);
    ActiveBackend().SetDesktopIcon(DrawApplicationIcon());
    // DesktopLayout was set by ChooseStartLayout above; the handheld layout only needs the window
    // kept clear of the menu bar.
    if (DesktopLayout) {
        ApplyDesktopLayout(MainWindow);
    } else {
        FitAboveMenuBar(MainWindow);
    }
    ShowWindow(MainWindow, showCommand);
    UpdateWindow(MainWindow);
    // A look-up that cannot be queued falls back to the normal start action.
    if (lookup != nullptr && QueueOwnLookup(*lookup)) {
        PostMessage(MainWindow, WM_COMMAND, MAKEWPARAM(kLookupCommand, 0), 0);
    } else {
        PostStartAction(MainWindow);
    }
    return kStartRunLoop;
}

void FitAboveMenuBar(HWND window) {
    if (!MenuBarWindow) {
        return;
    }
    Rect windowRect;
    Rect barRect;
    if (!GetWindowRect(window, &windowRect) || !GetWindowRect(MenuBarWindow, &barRect)) {
        return;
    }
    // A window from 26 to 320 with a bar from 294 to 320 gets the height 294 - 26 = 268 and so
    // ends at 294, where the bar begins. The full bar height is taken off, not just the overlap.
    if (windowRect.bottom > barRect.top) {
        MoveWindow(window, windowRect.left, windowRect.top, windowRect.Width(),
                   windowRect.Height() - barRect.Height(), false);
    }
}

void PostStartAction(HWND window) {
    // Posting instead of sending lets the command wait until the message loop runs, after start-up
    // has finished.
    if ((AppFlags & kNoDictionary) != 0) {
        PostMessage(window, WM_COMMAND, MAKEWPARAM(kGettingStartedCommand, 0), 0);
    } else if ((AppFlags & kOpenDialog) != 0) {
        PostMessage(window, WM_COMMAND, MAKEWPARAM(kSearchCommand, 0), 0);
    }
}

int RunMessageLoop() {
    MSG msg;
    while (GetMessage(&msg) != 0) {
        // The menu bar gets the first look, then the search bar. A message either one takes must
        // not be dispatched as well, or it would be handled twice.
        if (TranslateMenuBarKey(&msg) || IsSearchBarMessage(&msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // GetMessage answered 0 for the quit message, whose wParam carries the exit code.
    return static_cast<int>(msg.wParam);
}

int RunWordferret(std::uintptr_t instance, const char16_t* commandLine, int showCommand,
                  const LookupRequest* lookup) {
    const int started = StartWordferret(instance, commandLine, showCommand, lookup);
    if (started != kStartRunLoop) {
        // The early exits come before ListenForSecondStart, so there is no listening to stop.
        return started;
    }
    const int exitCode = RunMessageLoop();
    StopListeningForSecondStart();
    return exitCode;
}

}  // namespace wf
