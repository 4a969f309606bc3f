// Runs a copy of wordferret-search placed in a temporary program folder, so
// that the settings and dictionary it finds are the ones a test writes there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process_runner.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace wf::test {

class ToolFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        tool_ = dir_ / "wordferret-search";
        std::filesystem::copy_file(WF_SEARCH_TOOL, tool_);
    }
    ProcessResult Run(const std::vector<std::string>& arguments) {
        return RunProcess(tool_.string(), arguments);
    }

    TempDir dir_;
    std::filesystem::path tool_;
};

// The same, with the tool's texts in English (they follow the device
// language) and its settings file beside it.
class EnglishToolFolderTest : public ToolFolderTest {
  protected:
    void SetUp() override {
        ToolFolderTest::SetUp();
        environment_.Set("LC_ALL", "en_US.UTF-8");
    }
    std::string Folder() const { return dir_.Path().string() + "/"; }
    std::filesystem::path SettingsFile() const { return dir_ / "wordferret.ini"; }

  private:
    ScopedEnvironment environment_;
};

}  // namespace wf::test
