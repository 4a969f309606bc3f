// The program's entry: one running instance, the settings, the main window
// fitted above the menu bar, the start action and the message loop.
#pragma once

#include <cstdint>

#include "platform/shell/lookup_messages.h"
#include "platform/windows/handles.h"
#include "resources/command_ids.h"

namespace wf {

inline constexpr int kExitActivatedRunningInstance = 0;
inline constexpr int kExitStartFailed = 1;
// What StartWordferret answers when the message loop is to run.
inline constexpr int kStartRunLoop = -1;

// Everything up to the message loop. Returns kStartRunLoop with the window
// shown and the start action posted, else the exit code: 0 after handing
// over to a running instance, 1 when the class could not be registered or
// the window not created. With a look-up, the window searches for it at
// once instead of the start action.
int StartWordferret(std::uintptr_t instance, const char16_t* commandLine, int showCommand,
                    const LookupRequest* lookup = nullptr);

// Gets, translates and dispatches until the quit message; returns its code.
int RunMessageLoop();

// StartWordferret, then the loop: the program's exit code.
int RunWordferret(std::uintptr_t instance, const char16_t* commandLine, int showCommand,
                  const LookupRequest* lookup = nullptr);

// Shortens the window by the menu bar's height when its bottom edge lies
// below the bar's top edge.
void FitAboveMenuBar(HWND window);
// Posts Getting Started when the dictionary is missing, else Search when the
// profile asks for the search dialog at start-up.
void PostStartAction(HWND window);

}  // namespace wf
