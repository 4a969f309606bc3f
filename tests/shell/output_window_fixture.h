// A headless list window for the export and scratchpad commands, with the
// dictionary in a temporary folder and a script of the steps a person takes
// in the dialogs and message boxes the commands open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"
#include "tests/support/temp_dir.h"
#include "tests/view/list_window_fixture.h"

namespace wf::test {

class OutputWindowTest : public ListWindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Each step runs once the screen has settled inside a nested loop; a
    // loop still waiting after the last step stops the test.
    void Script(std::vector<std::function<void()>> steps);
    bool ScriptFinished() const { return next_ == steps_.size(); }

    static HWND Item(int id);  // in the active window
    static Point CentreOf(HWND window);
    static std::u16string TextOf(HWND window);
    static std::u16string Status();

    std::filesystem::path Pad() const { return dir_ / "de-en_pad.txt"; }

    TempDir dir_;

  private:
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
};

}  // namespace wf::test
