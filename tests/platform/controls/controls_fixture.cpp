/*
 * Gives a control test a reset platform, the registered control classes and a 480x640 parent
 * window whose procedure appends what it is told to the shared Notices list. Make adds a child and
 * then empties that list, so a test reads through Of what came after creation. Script hands its
 * steps to the headless idle hook, which runs one each time it is called, so it has to be set
 * before the modal call that the steps drive.
 */
#include "controls_fixture.h"

#include "platform/backends/headless.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/tab_control.h"
#include "platform/dialogs/dialog_template.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/menubar/menu_bar_resource.h"
#include "platform/menus/menu.h"
#include "platform/shell/clipboard.h"
#include "platform/system/state_reset.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace wf::test {

namespace {

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND || message == WM_VSCROLL || message == WM_INITMENUPOPUP) {
        Notices.push_back({message, wParam, lParam, 0, 0});
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // wVKey exists only in the longer NMTCKEYDOWN, so the code is checked before the cast;
        // behind a plain NMHDR the read would go past the structure.
        const int key =
            header->code == TCN_KEYDOWN ? reinterpret_cast<const NMTCKEYDOWN*>(lParam)->wVKey : 0;
        Notices.push_back({message, wParam, lParam, header->code, key});
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void ControlsTest::SetUp() {
    ResetProgramStateForTests();
    RegisterControlClasses();
    Notices.clear();
    ASSERT_TRUE(RegisterClass({0, ParentProc, GetStockObject(WHITE_BRUSH), u"TestParent"}));
    parent_ = CreateWindow(u"TestParent", u"", WS_VISIBLE, 0, 0, 480, 640, {}, 0);
    ASSERT_TRUE(parent_);
    RunUntilIdle();
}

void ControlsTest::Script(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    nextStep_ = 0;
    SetHeadlessIdleHook([this] {
        if (nextStep_ >= steps_.size()) {
            return false;
        }
        // The index moves on before the step runs, so a step that opens a nested loop of its own
        // is followed there by the next step and not by itself again.
        steps_[nextStep_++]();
        return true;
    });
}

HWND ControlsTest::Item(int id) {
    return GetDlgItem(GetActiveWindow(), id);
}

void ControlsTest::TearDown() {
    // The hook holds a pointer to this fixture, so it goes before the last idle run and before the
    // fixture ends.
    SetHeadlessIdleHook(nullptr);
    DestroyWindow(parent_);
    RunUntilIdle();
}

HWND ControlsTest::Make(const char16_t* className, const char16_t* text, std::uint32_t style,
                        Rect r, int id) {
    const HWND hwnd = CreateWindow(className, text, style | WS_CHILD | WS_VISIBLE, r.left, r.top,
                                   r.Width(), r.Height(), parent_, id);
    EXPECT_TRUE(hwnd);
    RunUntilIdle();
    Notices.clear();
    return hwnd;
}

std::vector<Notice> ControlsTest::Of(UINT message) const {
    std::vector<Notice> out;
    for (const Notice& n : Notices) {
        if (n.message == message) {
            out.push_back(n);
        }
    }
    return out;
}

Point ControlsTest::At(HWND hwnd, double fx, double fy) {
    Rect r;
    GetWindowRect(hwnd, &r);
    return {r.left + static_cast<int>(r.Width() * fx), r.top + static_cast<int>(r.Height() * fy)};
}

std::u16string ControlsTest::TextOf(HWND hwnd) {
    // One unit more than the length leaves room for the closing null; the resize then cuts the
    // text to the count that was copied.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, u'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace wf::test
