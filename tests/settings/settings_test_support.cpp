#include "tests/settings/settings_test_support.h"

#include <cstring>

#include "core/core_state_reset.h"
#include "core/shared_buffers.h"
#include "platform/files/file_faults.h"
#include "platform/system/executable_path.h"
#include "settings/active_profile.h"

namespace wf::test {

void SettingsTest::SetUp() {
    ResetCoreStateForTests();
    ResetSettingsStateForTests();
    ResetFilesStateForTests();
    SetExecutablePathForTests(WidePath(dir_ / "wordferret-search").c_str());
}

void SettingsTest::TearDown() {
    ResetSystemStateForTests();
    ResetFilesStateForTests();
    ResetSettingsStateForTests();
    ResetCoreStateForTests();
}

std::u16string SettingsTest::Folder() const {
    return WidePath(dir_.path()) + u"/";
}

std::size_t SettingsTest::LoadImage(std::string_view text) {
    EXPECT_LE(text.size(), BlockBuffer.size());
    const std::size_t length = text.size() < BlockBuffer.size() ? text.size() : BlockBuffer.size();
    std::memcpy(BlockBuffer.data(), text.data(), length);
    return length;
}

}  // namespace wf::test
