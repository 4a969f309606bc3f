// Post, send, get, peek, translate, dispatch, quit and timers.
#include "platform/windows/message_queue.h"

#include "platform/backends/backend.h"
#include "platform/shell/stop_signals.h"
#include "platform/windows/paint.h"
#include "platform/windows/queue_state.h"
#include "platform/windows/remote_windows.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

using detail::Queue;

namespace {

// Index 0 is the oldest message. The modulo wraps the ring: with head 4095, index 1 is ring entry
// 0.
MSG& Slot(int i) {
    return Queue.ring[(Queue.head + i) % kMessageQueueCapacity];
}

// Closes the gap from the front so that the order of the rest is kept. Removing index 2 from A B C
// D moves B and A up one place, then advances head past the spare copy, leaving A B D. Removing
// the front message moves nothing.
void RemoveAt(int i) {
    for (int k = i; k > 0; --k) {
        Slot(k) = Slot(k - 1);
    }
    Queue.head = (Queue.head + 1) % kMessageQueueCapacity;
    --Queue.count;
}

bool InRange(UINT message, UINT min, UINT max) {
    return (min == 0 && max == 0) || (message >= min && message <= max);
}

bool Matches(const MSG& m, HWND filter, UINT min, UINT max) {
    // A null filter accepts every window, and thread messages with a null hwnd too.
    if (filter && !(m.hwnd == filter || IsChild(filter, m.hwnd))) {
        return false;
    }
    return InRange(m.message, min, max);
}

// The key and button state follows the input the program has taken out.
void NoteInputState(const MSG& m) {
    if (m.message == WM_KEYDOWN || m.message == WM_KEYUP) {
        Queue.keyDown[m.wParam & 0xFF] = m.message == WM_KEYDOWN;
    } else if (m.message >= WM_MOUSEMOVE && m.message <= WM_MOUSELAST) {
        // Each pen message carries the full button state, so both entries are rewritten. The
        // release is posted without button bits and so clears them.
        Queue.keyDown[VK_LBUTTON] = (m.wParam & MK_LBUTTON) != 0;
        Queue.keyDown[VK_RBUTTON] = (m.wParam & MK_RBUTTON) != 0;
    }
}

bool PushFront(const MSG& m) {
    if (Queue.count == kMessageQueueCapacity) {
        return false;
    }
    // Adding the capacity before subtracting keeps the index from going negative: head 0 steps
    // back to 4095.
    Queue.head = (Queue.head + kMessageQueueCapacity - 1) % kMessageQueueCapacity;
    ++Queue.count;
    Slot(0) = m;
    return true;
}

bool TakeDueTimer(MSG* msg, HWND filter, bool remove) {
    const std::uint32_t now = GetTickCount();
    for (auto& t : Queue.timers) {
        // The signed difference survives the clock's wrap. With now 5 and dueMs 0xFFFFFFFB the
        // difference is 10, so the timer is due; a plain comparison would call it far in the
        // future.
        if (!t.inUse || static_cast<std::int32_t>(now - t.dueMs) < 0) {
            continue;
        }
        if (filter && !(t.hwnd == filter || IsChild(filter, t.hwnd))) {
            continue;
        }
        *msg = MSG{t.hwnd, WM_TIMER, t.id, 0, now};
        if (remove) {
            // The next turn counts from now, not from the old due time, so missed intervals are
            // not made up. A peek without removal leaves the timer due.
            t.dueMs = now + t.intervalMs;
        }
        return true;
    }
    return false;
}

}  // namespace

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Remote handles are sorted out first; the local window check and queue limit below do not
    // apply to them.
    if (IsRemoteWindow(hwnd)) {
        return PostToRemoteWindow(hwnd, message, wParam, lParam);
    }
    if ((hwnd && !IsWindow(hwnd)) || Queue.count == kMessageQueueCapacity) {
        return false;
    }
    // Index count is the first free slot behind the newest message; the capacity check above
    // guarantees that it exists.
    Slot(Queue.count) = MSG{hwnd, message, wParam, lParam, GetTickCount()};
    ++Queue.count;
    return true;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC procedure = GetWindowProc(hwnd);
    return procedure != nullptr ? procedure(hwnd, message, wParam, lParam) : 0;
}

void PostQuitMessage(int exitCode) {
    Queue.quitPending = true;
    Queue.quitCode = exitCode;
}

// Tries the sources in a fixed order: queue, quit, paint, timers. The filters apply to each of
// them.
bool PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove) {
    if (msg == nullptr) {
        return false;
    }
    const bool take = (remove & PM_REMOVE) != 0;
    // The outside sources are polled before the scan, so that whatever they post now can be handed
    // out by this same call.
    ActiveBackend().PollEvents();
    DeliverRemoteMessages();
    DeliverPendingStopRequest();
    for (int i = 0; i < Queue.count; ++i) {
        if (Matches(Slot(i), hwnd, min, max)) {
            *msg = Slot(i);
            if (take) {
                // The message is copied out first, because closing the gap can overwrite its slot.
                RemoveAt(i);
                NoteInputState(*msg);
            }
            return true;
        }
    }
    // Quit and paint wait for a truly empty queue. Even a queued message that the filter skipped
    // holds them back.
    if (Queue.count == 0) {
        // Quit belongs to the thread, so a window filter never sees it. It stays pending until a
        // call removes it.
        if (Queue.quitPending && !hwnd && InRange(WM_QUIT, min, max)) {
            *msg = MSG{{}, WM_QUIT, static_cast<WPARAM>(Queue.quitCode), 0, GetTickCount()};
            if (take) {
                Queue.quitPending = false;
            }
            return true;
        }
        if (InRange(WM_PAINT, min, max)) {
            if (const HWND damaged = detail::FirstDamagedWindow(hwnd)) {
                // Painting is not queued: it stays due until the damage is gone.
                *msg = MSG{damaged, WM_PAINT, 0, 0, GetTickCount()};
                return true;
            }
        }
    }
    // This stands outside the empty-queue test, so a due timer can be handed out while messages
    // the filter rejected are still queued.
    if (InRange(WM_TIMER, min, max) && TakeDueTimer(msg, hwnd, take)) {
        return true;
    }
    ActiveBackend().Present();
    return false;
}

int GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max) {
    for (;;) {
        if (PeekMessage(msg, hwnd, min, max, PM_REMOVE)) {
            return msg->message == WM_QUIT ? 0 : 1;
        }
        // The wait may end without a message that passes the filter, so the loop peeks again each
        // time.
        ActiveBackend().WaitEvents(detail::MillisecondsToNextTimer());
    }
}

void WaitMessage() {
    MSG msg;
    if (!PeekMessage(&msg, {}, 0, 0, PM_NOREMOVE)) {
        ActiveBackend().WaitEvents(detail::MillisecondsToNextTimer());
    }
}

bool TranslateMessage(const MSG* msg) {
    if (msg == nullptr || msg->message != WM_KEYDOWN) {
        return false;
    }
    const int vk = static_cast<int>(msg->wParam & 0xFF);
    int unit = 0;
    if (vk == VK_RETURN || vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE) {
        unit = vk;
    } else if (GetKeyState(VK_CONTROL) < 0 && vk >= 'A' && vk <= 'Z') {
        unit = vk - 'A' + 1;
    }
    if (unit == 0) {
        return false;
    }
    // The character comes next, ahead of anything posted meanwhile.
    return PushFront(MSG{msg->hwnd, WM_CHAR, static_cast<WPARAM>(unit), msg->lParam, msg->time});
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr || !IsWindow(msg->hwnd)) {
        return 0;
    }
    // The count, not the damage, shows whether the procedure painted. One that painted and then
    // invalidated again has fresh damage, which must be kept.
    const std::uint64_t paintsBefore = detail::BeginPaintCount;
    const LRESULT result = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (msg->message == WM_PAINT && detail::BeginPaintCount == paintsBefore) {
        // A procedure that ignored WM_PAINT must not get it forever.
        ValidateRect(msg->hwnd, nullptr);
    }
    return result;
}

// An id of 0 is refused because 0 is the failure result.
UINT SetTimer(HWND hwnd, UINT id, UINT intervalMs) {
    if ((hwnd && !IsWindow(hwnd)) || id == 0) {
        return 0;
    }
    detail::Timer* freeSlot = nullptr;
    for (auto& t : Queue.timers) {
        // The search goes on past a free slot, since a later entry may already hold this window
        // and id. Reusing that entry keeps each pair unique, which lets KillTimer stop at its
        // first match.
        if (t.inUse && t.hwnd == hwnd && t.id == id) {
            freeSlot = &t;
            break;
        }
        if (!t.inUse && freeSlot == nullptr) {
            freeSlot = &t;
        }
    }
    if (freeSlot == nullptr) {
        return 0;
    }
    *freeSlot = detail::Timer{true, hwnd, id, intervalMs, GetTickCount() + intervalMs};
    return id;
}

bool KillTimer(HWND hwnd, UINT id) {
    for (auto& t : Queue.timers) {
        if (t.inUse && t.hwnd == hwnd && t.id == id) {
            t = detail::Timer{};
            return true;
        }
    }
    return false;
}

std::int16_t GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) {
        return 0;
    }
    // -32768 is the 16-bit value with only the high bit set, so callers can test for a negative
    // result.
    return Queue.keyDown[virtualKey] ? static_cast<std::int16_t>(-32768) : 0;
}

std::uint32_t GetTickCount() {
    return ActiveBackend().NowMs();
}

namespace detail {

void KillWindowTimers(HWND hwnd) {
    for (auto& t : Queue.timers) {
        if (t.inUse && t.hwnd == hwnd) {
            t = Timer{};
        }
    }
}

// Returns -1 when no timer is in use and 0 when one is overdue. At time 1000, timers due at 1250
// and 1040 give 40; another due at 980 makes it 0.
int MillisecondsToNextTimer() {
    const std::uint32_t now = GetTickCount();
    int best = -1;
    for (const auto& t : Queue.timers) {
        if (!t.inUse) {
            continue;
        }
        const std::int32_t left = static_cast<std::int32_t>(t.dueMs - now);
        const int wait = left < 0 ? 0 : left;
        if (best < 0 || wait < best) {
            best = wait;
        }
    }
    return best;
}

bool QueueIsEmpty() {
    return Queue.count == 0;
}

// Drops queued messages, timers, a pending quit and the key state together.
void ResetQueueState() {
    Queue = QueueState{};
}

}  // namespace detail

}  // namespace wf
