// The headless back end: memory only, driven by tests.
//
// Injected input is a script: each item is handed to the program only when
// its queue is empty and nothing waits to be painted, as a person's next
// tap would come after the screen settled. A pause item moves the virtual
// clock on; the clock also moves on by itself when the program waits for a
// timer and no input is left. Waiting with no input, no timer and no idle
// hook is a test error: it is reported on stderr and the process aborts
// rather than hang.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/drawing/color.h"
#include "platform/drawing/geometry.h"

namespace wf {

// Starts (or restarts) the headless back end with the given screen size and
// the test font source.
void StartHeadless(Size screen = {480, 640});

void InjectPenDown(Point screenPoint);
void InjectRightButtonDown(Point screenPoint);
void InjectPenMove(Point screenPoint);
void InjectPenUp(Point screenPoint);
void InjectTap(Point screenPoint);  // down and up
// delta in WHEEL_DELTA units a notch, positive away from the user.
void InjectMouseWheel(Point screenPoint, int delta);
void InjectKeyDown(int virtualKey);
void InjectKeyUp(int virtualKey);
void InjectKeyPress(int virtualKey);  // down and up
void InjectText(const char16_t* text);
void InjectPause(std::uint32_t ms);
void InjectCloseRequest();
void InjectScreenResize(Size size);
int PendingInjectedInput();

// Called when the program would wait with nothing left to deliver; it may
// inject more input. Returning false (or no hook) means the wait is an error.
void SetHeadlessIdleHook(std::function<bool()> hook);

// Gets, translates and dispatches until nothing is left: no message, no
// damage, no injected input, no due timer. A pause item does not stop it:
// the clock moves on, the timers due by then run, then the input after the
// pause is delivered. It stops before a WM_QUIT, which stays for the
// caller's loop. Returns how many were dispatched.
int RunUntilIdle();

std::uint32_t HeadlessClock();
void AdvanceHeadlessClock(std::uint32_t ms);

COLORREF ReadScreenPixel(int x, int y);  // composes first
// PNG of the composed screen; false when the file cannot be written.
bool WriteScreenshotPng(const std::string& path);

// The text last offered as the X primary selection (this back end only
// records it); empty when none was.
std::u16string HeadlessPrimarySelection();

}  // namespace wf
