/*
 * Gives the settings tests a program folder of their own and one settings image in shared memory.
 * The program state is reset before and after each test, and in between the program path points
 * into the temporary folder. SetImage fills BlockBuffer and records the length in
 * SettingsImageLength; ImageText reads both back, so it shows what the code under test left there.
 */
#include "tests/settings/settings_test_support.h"

#include <stdlib.h>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/files/file_faults.h"
#include "platform/system/executable_path.h"
#include "platform/system/state_reset.h"
#include "settings/active_profile.h"
#include "settings/settings_image.h"
#include "settings/settings_save.h"

namespace wf::test {

void SettingsTest::SetUp() {
    ResetProgramStateForTests();
    SetExecutablePathForTests(WidePath(dir_ / "wordferret-search").c_str());
}

void SettingsTest::TearDown() {
    ResetProgramStateForTests();
}

std::u16string SettingsTest::Folder() const {
    return WidePath(dir_.Path()) + u"/";
}

// Text that is too long fails the test but does not stop it, so the copy is cut to the buffer's
// size. No terminating zero is added: only the returned length marks the end.
std::size_t SettingsTest::LoadImage(std::string_view text) {
    EXPECT_LE(text.size(), BlockBuffer.size());
    const std::size_t length = text.size() < BlockBuffer.size() ? text.size() : BlockBuffer.size();
    std::memcpy(BlockBuffer.data(), text.data(), length);
    return length;
}

SettingsFields DefaultFields(std::u16string_view name) {
    SettingsFields fields;
    SetFieldText(fields.name, name);
    fields.type = 0;
    fields.encoding = 0;
    fields.direction = kDirectionBothSides;
    fields.language = 0;
    fields.openDialog = true;
    fields.toggleBackground = true;
    fields.targetItalics = true;
    fields.indentTarget = true;
    SetFieldText(fields.maxHits, u"99");
    SetFieldText(fields.fontSize, u"12");
    return fields;
}

void SettingsEditTest::SetUp() {
    SettingsTest::SetUp();
    const char* lang = getenv("LC_ALL");
    // Copied into a string because setenv may invalidate getenv's pointer. An empty optional means
    // the variable was unset, which TearDown restores with unsetenv rather than an empty value.
    savedLcAll_ = lang != nullptr ? std::optional<std::string>(lang) : std::nullopt;
    setenv("LC_ALL", "en_US.UTF-8", 1);
}

void SettingsEditTest::TearDown() {
    if (savedLcAll_) {
        setenv("LC_ALL", savedLcAll_->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    SettingsTest::TearDown();
}

void SettingsEditTest::SetImage(std::string_view text) {
    SettingsImageLength = LoadImage(text);
}

std::string SettingsEditTest::ImageText() {
    return std::string(reinterpret_cast<const char*>(BlockBuffer.data()), SettingsImageLength);
}

void SettingsEditTest::SetWorkingPath(std::u16string_view path) {
    SetFieldText(WorkingProfile.dataBase, path);
}

std::vector<std::string> SettingsEditTest::FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace wf::test
