// Shared set-up for the settings tests: a temporary program folder, the
// settings image in BlockBuffer, and a fake settings dialog.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/dictionary_list_sink.h"
#include "settings/settings_fields.h"
#include "tests/support/temp_dir.h"

namespace wf::test {

// Resets all global state and puts the program into a fresh temporary
// folder: the program path is <folder>/wordferret.
class SettingsTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder as UTF-16, with its trailing "/".
    std::u16string Folder() const;
    // Puts `text` into BlockBuffer and returns its length.
    static std::size_t LoadImage(std::string_view text);

    TempDir dir_;
};

class FakeDictionaryList : public DictionaryListSink {
  public:
    void AppendDictionaryName(std::u16string_view name) override { names.emplace_back(name); }
    void SetNameField(std::u16string_view name) override { nameField = name; }
    void SelectDictionary(int index) override { selections.push_back(index); }

    std::vector<std::u16string> names;
    std::u16string nameField;
    std::vector<int> selections;
};

// The fields as the dialog shows an entry with default values.
SettingsFields DefaultFields(std::u16string_view name);

// For the editing and saving tests: the image and the working profile.
// The device speaks English, so that new profiles have English texts.
class SettingsEditTest : public SettingsTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void SetImage(std::string_view text);
    static std::string ImageText();
    static void SetWorkingPath(std::u16string_view path);
    // The names in the program folder, sorted.
    std::vector<std::string> FolderEntries() const;

  private:
    std::optional<std::string> savedLcAll_;
};

}  // namespace wf::test
