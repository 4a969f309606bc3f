// The one message queue of the program's one thread.
//
// Posted messages are queued first in, first out; sent messages call the
// procedure directly. Get and peek hand out, in this order: posted messages
// (back-end input is posted as it arrives), the quit message once the queue
// is empty, WM_PAINT for a window with damage, then due timers. Get waits on
// the back end while there is nothing to hand out; that wait uses no CPU.
//
// The queue is re-entrant: a handler may run a nested loop (modal dialog,
// tracked menu, the scan's pump) with get/peek/dispatch of its own.
#pragma once

#include <cstdint>

#include "platform/windows/messages.h"

namespace wf {

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// Room for posted messages; a post into a full queue fails.
inline constexpr int kMessageQueueCapacity = 4096;

// Fails (false) for a stale handle or a full queue. To a running instance's
// handle (see FindWindow) only the activation command goes, synchronously. A null hwnd posts a
// thread message that dispatch ignores.
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure at once; 0 for a stale handle.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Filters: a non-null hwnd takes only that window's messages (and its
// children's); min/max 0/0 takes every message number. Get returns 0 when it
// hands out WM_QUIT, else 1.
int GetMessage(MSG* msg, HWND hwnd = nullptr, UINT min = 0, UINT max = 0);
bool PeekMessage(MSG* msg, HWND hwnd = nullptr, UINT min = 0, UINT max = 0,
                 UINT remove = PM_REMOVE);
// WM_KEYDOWN of Return, Backspace, Tab, Escape and Ctrl+letter posts the
// matching WM_CHAR (13, 8, 9, 27, 1-26). Printable characters arrive as typed
// text from the back end, already as WM_CHAR. Returns true when it posted.
bool TranslateMessage(const MSG* msg);
// Calls the procedure of msg->hwnd; dropped (0) for a stale or null handle.
LRESULT DispatchMessage(const MSG* msg);

// Waits until a message is queued or damage or a due timer appears.
void WaitMessage();

// ---- Timers --------------------------------------------------------------------
// WM_TIMER (wParam = id) is handed out when due and nothing else is pending.
// Setting an existing (window, id) restarts it. Returns the id, 0 on failure.
UINT SetTimer(HWND hwnd, UINT id, UINT intervalMs);
bool KillTimer(HWND hwnd, UINT id);

// ---- Input state ---------------------------------------------------------------
// High bit set (negative) while the key is down, as of the last key message
// handed out.
std::int16_t GetKeyState(int virtualKey);
// Back-end clock in milliseconds (virtual in the headless back end).
std::uint32_t GetTickCount();

}  // namespace wf
