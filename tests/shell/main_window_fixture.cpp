/*
 * Gives each test a fresh program state, a private runtime folder and, on request, a real main
 * window. SetUp resets the shared globals first; a test then sets its flags, creates the window
 * and fills the global dictionary path and search buffers through the helpers. TearDown ends the
 * second-start listener before the window goes, and resets the globals again for the next test.
 */
#include "tests/shell/main_window_fixture.h"

#include <cstdlib>

#include "core/pattern.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/shell/single_instance.h"
#include "platform/system/state_reset.h"
#include "platform/windows/window.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "shell/main_window.h"
#include "view/result_painting.h"
#include "view/view_state.h"

namespace wf::test {

void MainWindowTest::SetUp() {
    folder_ = std::make_unique<TempDir>();
    setenv("XDG_RUNTIME_DIR", folder_->Path().c_str(), 1);
    // The start-up tests drive the handheld layout unless a test asks for
    // the desktop one.
    setenv("WF_LAYOUT", "handheld", 0);
    ResetProgramStateForTests();
    // Comes after the reset, which could otherwise undo it.
    FontSize = 12;
}

void MainWindowTest::TearDown() {
    StopListeningForSecondStart();
    // A test may have closed the window itself, as the close request test does.
    if (IsWindow(window_)) {
        DestroyWindow(window_);
    }
    ResetProgramStateForTests();
}

HWND MainWindowTest::CreateMainWindow() {
    EXPECT_TRUE(RegisterMainWindowClass());
    window_ = CreateWindow(MainWindowClassName(), MainWindowClassName(), WS_VISIBLE | WS_SYSMENU,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, HWND{}, 0);
    EXPECT_TRUE(window_);
    MainWindow = window_;
    RunUntilIdle();
    return window_;
}

void MainWindowTest::UseDictionary(std::string_view text) {
    const std::filesystem::path path = *folder_ / "dictionary.txt";
    WriteFileBytes(path, text);
    const std::u16string wide = WidePath(path);
    // The path and its terminator must fit DictionaryPath. The terminator also cuts off the rest
    // of a longer path set earlier.
    std::copy(wide.begin(), wide.end(), DictionaryPath.begin());
    DictionaryPath[wide.size()] = 0;
}

void MainWindowTest::PrepareSearch(std::u16string_view expression) {
    // PreparePattern is given no expression, so entry 0 must be filled before it is called. Older
    // entries are not moved down.
    std::copy(expression.begin(), expression.end(), SearchHistory[0].begin());
    SearchHistory[0][expression.size()] = 0;
    PreparePattern(false);
    ClearResultList(window_, 0);
}

std::u16string MainWindowTest::Status() const {
    return std::u16string(StatusText.data());
}

}  // namespace wf::test
