// A top-level parent window that records what its controls tell it, on a
// fresh headless back end with the test font.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"

namespace wf::test {

struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int notifyCode;  // WM_NOTIFY: the NMHDR code
    int key;         // TCN_KEYDOWN: the key
};

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A child control of the parent window.
    HWND Make(const char16_t* className, const char16_t* text, std::uint32_t style, Rect r, int id);
    std::vector<Notice> Of(UINT message) const;
    // Screen point inside a window, at a fraction of its width and height.
    static Point At(HWND hwnd, double fx = 0.5, double fy = 0.5);
    static std::u16string TextOf(HWND hwnd);
    // Steps a person takes in a nested loop (dialog, menu, drop-down): each
    // runs when the screen has settled and may inject input. A loop still
    // waiting after the last step is a test error (the back end aborts).
    void Script(std::vector<std::function<void()>> steps);
    bool ScriptFinished() const { return nextStep_ == steps_.size(); }
    // The child of the active (top-level) window with that id.
    static HWND Item(int id);

    HWND parent_;

  private:
    std::vector<std::function<void()>> steps_;
    std::size_t nextStep_ = 0;
};

// What every test parent saw, in order.
inline std::vector<Notice> Notices;

}  // namespace wf::test
