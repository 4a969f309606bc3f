// The real main window on the headless back end with the test font, in a
// process whose second-start socket lives in a private folder, so that a
// program running beside the tests is never found.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/windows/handles.h"
#include "tests/support/temp_dir.h"

namespace wf::test {

// Six lines, four of them hits for "haus" (one in each place a word can
// hold it), for the tests that search in the window.
inline constexpr char kFourHits[] =
    "Haus :: house\n"
    "Boot :: boat\n"
    "Hausboot :: houseboat\n"
    "Haustür :: front door\n"
    "Baum :: tree\n"
    "Rathaus :: town hall\n";

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window as the entry point does (default size: the
    // whole screen) and runs the queue until idle.
    HWND CreateMainWindow();

    // Writes `text` as the dictionary and makes it the active one.
    void UseDictionary(std::string_view text);
    // The search dialog's part of a search: expression, pattern, empty list.
    void PrepareSearch(std::u16string_view expression);

    std::u16string Status() const;

    std::unique_ptr<TempDir> folder_;
    HWND window_;
};

}  // namespace wf::test
