// Inside the windows room: the queue, timers and key state.
#pragma once

#include <array>
#include <cstdint>

#include "platform/windows/message_queue.h"

namespace wf::detail {

inline constexpr int kMaxTimers = 64;

struct Timer {
    bool inUse = false;
    HWND hwnd;
    UINT id = 0;
    UINT intervalMs = 0;
    std::uint32_t dueMs = 0;
};

struct QueueState {
    std::array<MSG, kMessageQueueCapacity> ring{};
    int head = 0;
    int count = 0;
    bool quitPending = false;
    int quitCode = 0;
    std::array<Timer, kMaxTimers> timers{};
    std::array<bool, 256> keyDown{};
};

inline QueueState Queue;

void KillWindowTimers(HWND hwnd);
// Milliseconds until the next timer is due (0 when one is due), -1 when none.
int MillisecondsToNextTimer();
bool QueueIsEmpty();
void ResetQueueState();

}  // namespace wf::detail
