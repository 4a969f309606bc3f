// Drives the program's modal dialogs on the headless back end: each time
// the program waits for input while one of its dialogs is active, the next
// step runs with that dialog and injects what a person would do next (or
// only looks). With no step left, the dialog is cancelled once and the test
// fails, rather than hanging; should a dialog still wait after that one
// Cancel, the driver gives up and the headless back end ends the test
// process, instead of cancelling on every idle pass for ever.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/backends/headless.h"
#include "platform/dialogs/dialog.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace wf::test {

class DialogDriver {
  public:
    using Step = std::function<void(HWND dialog)>;

    explicit DialogDriver(std::vector<Step> steps) : steps_(std::move(steps)) {
        SetHeadlessIdleHook([this] { return OnIdle(); });
    }
    ~DialogDriver() { SetHeadlessIdleHook(nullptr); }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    std::size_t StepsRun() const { return next_; }

  private:
    // The active dialog, or the dialog that owns the active window (a
    // tracked pop-up menu of one of its fields).
    static HWND ActiveDialog() {
        HWND window = GetActiveWindow();
        while (window && std::u16string_view(GetClassName(window)) != kDialogClass) {
            window = GetParent(window);
        }
        return window;
    }

    bool OnIdle() {
        const HWND dialog = ActiveDialog();
        if (!dialog) {
            return false;
        }
        if (next_ < steps_.size()) {
            steps_[next_++](dialog);
            return true;
        }
        if (!cancelled_) {
            ADD_FAILURE() << "a dialog waits for input after the last step; cancelling it";
            cancelled_ = true;
            PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
            return true;
        }
        ADD_FAILURE() << "a dialog still waits for input after the Cancel; giving up";
        return false;
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool cancelled_ = false;
};

}  // namespace wf::test
