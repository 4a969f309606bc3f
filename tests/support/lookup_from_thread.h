// A second start's look-up made from a thread of the test process, while
// the test's own queue runs, so that the listener, the window and the
// answer are all seen in one process.
#pragma once

#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/backends/headless.h"
#include "platform/shell/single_instance.h"

namespace wf::test {

// Sends the look-up to the instance listening under the class name and
// runs the queue until the answer (or the end of waiting) has come back.
inline LookupReply LookUpFromThread(const char16_t* className, const LookupRequest& request,
                                    int waitMs = 5000) {
    std::atomic<bool> done{false};
    LookupReply reply;
    std::thread second([&] {
        reply = SendLookupRequest(className, request, waitMs);
        done = true;
    });
    while (!done) {
        RunUntilIdle();
        usleep(2000);
    }
    second.join();
    RunUntilIdle();
    return reply;
}

}  // namespace wf::test
