/*
 * Prepares a list window with a one-line dictionary and lets a test act while the code under test
 * runs its own message loop. Script stores the steps and the headless idle hook runs them one at a
 * time; within a step, Item finds controls in whichever window is active then.
 */
#include "tests/shell/output_window_fixture.h"

#include <algorithm>

#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/files/file_faults.h"
#include "platform/windows/window.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"

namespace wf::test {

void OutputWindowTest::SetUp() {
    ListWindowTest::SetUp();
    const std::u16string dictionary = WidePath(dir_ / "de-en.txt");
    std::copy(dictionary.begin(), dictionary.end(), DictionaryPath.begin());
    WriteFileBytes(dir_ / "de-en.txt", "Haus :: house\n");
    MakeWindow(240, 200);
}

void OutputWindowTest::TearDown() {
    // The hook holds a pointer to this fixture, so it must go before the fixture does.
    SetHeadlessIdleHook(nullptr);
    ListWindowTest::TearDown();
}

void OutputWindowTest::Script(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    SetHeadlessIdleHook([this] {
        if (next_ >= steps_.size()) {
            return false;
        }
        // The index moves on before the step runs, so a step that opens a dialog and idles inside
        // it leads to the next step, not to itself again.
        steps_[next_++]();
        return true;
    });
}

HWND OutputWindowTest::Item(int id) {
    return GetDlgItem(GetActiveWindow(), id);
}

Point OutputWindowTest::CentreOf(HWND window) {
    Rect r;
    GetWindowRect(window, &r);
    return {r.left + r.Width() / 2, r.top + r.Height() / 2};
}

std::u16string OutputWindowTest::TextOf(HWND window) {
    // One extra place for the terminator, dropped again by the resize to the copied length: "Haus"
    // takes 5, then 4.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::u16string OutputWindowTest::Status() {
    return std::u16string(StatusText.data());
}

}  // namespace wf::test
