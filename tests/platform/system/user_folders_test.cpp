/*
 * Checks how the config, data and state folders follow from the environment: an absolute XDG
 * variable wins, otherwise a fixed suffix goes onto the home folder, which comes from the user
 * database when HOME is unset. The environment belongs to the whole process, so the fixture saves
 * the variables before each test and puts them back afterwards. Tests change them through Set and
 * read results through Folder, which also checks the returned length.
 */
#include "platform/system/user_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace wf {
namespace {

// Sets or unsets the three variables for one case and restores them after.
class UserFoldersTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            // getenv points into the environment, which a later setenv may change, so the value is
            // copied. Unset stays distinct from empty, and each entry has the index of its name in
            // kNames, which TearDown relies on.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    static std::string Folder(UserFolderKind kind) {
        std::array<char16_t, 260> folder{};
        const std::size_t length = GetUserFolder(kind, folder.data(), folder.size());
        EXPECT_EQ(length, std::u16string(folder.data()).size());
        return test::ToUtf8(folder.data());
    }

    static constexpr std::array<const char*, 4> kNames = {"HOME", "XDG_CONFIG_HOME",
                                                          "XDG_DATA_HOME", "XDG_STATE_HOME"};
    std::vector<std::optional<std::string>> saved_;
};

std::string Shown(const char* value) {
    return value ? value : "(unset)";
}

struct FolderCase {
    const char* home;
    const char* configHome;
    const char* dataHome;
    const char* stateHome;
    const char* config;
    const char* data;
    const char* state;
};

TEST_F(UserFoldersTest, FollowsTheBaseDirectoryRules) {
    // Trailing slashes are dropped: /st// gives /st, and a home of /home/ann/ leads to no double
    // slash. An empty variable counts as unset. The bytes \xC3\xA4 check that UTF-8 survives the
    // trip through UTF-16.
    const FolderCase cases[] = {
        {"/home/ann", nullptr, nullptr, nullptr, "/home/ann/.config", "/home/ann/.local/share",
         "/home/ann/.local/state"},
        {"/home/ann", "/cfg", "/dat/", "/st//", "/cfg", "/dat", "/st"},
        {"/home/ann", "", "", "", "/home/ann/.config", "/home/ann/.local/share",
         "/home/ann/.local/state"},
        // Relative values count as unset.
        {"/home/ann", "cfg", "./dat", "st", "/home/ann/.config", "/home/ann/.local/share",
         "/home/ann/.local/state"},
        {"/home/ann/", nullptr, "/d\xC3\xA4ten", nullptr, "/home/ann/.config", "/d\xC3\xA4ten",
         "/home/ann/.local/state"},
    };
    for (const FolderCase& c : cases) {
        Set("HOME", c.home);
        Set("XDG_CONFIG_HOME", c.configHome);
        Set("XDG_DATA_HOME", c.dataHome);
        Set("XDG_STATE_HOME", c.stateHome);
        EXPECT_EQ(Folder(UserFolderKind::Config), c.config)
            << Shown(c.home) << " " << Shown(c.configHome);
        EXPECT_EQ(Folder(UserFolderKind::Data), c.data)
            << Shown(c.home) << " " << Shown(c.dataHome);
        EXPECT_EQ(Folder(UserFolderKind::State), c.state)
            << Shown(c.home) << " " << Shown(c.stateHome);
    }
}

TEST_F(UserFoldersTest, WithoutHomeTheUserDatabaseGivesTheHomeFolder) {
    Set("HOME", nullptr);
    Set("XDG_CONFIG_HOME", nullptr);
    Set("XDG_DATA_HOME", "/dat");
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Folder(UserFolderKind::Config), std::string(entry->pw_dir) + "/.config");
    EXPECT_EQ(Folder(UserFolderKind::Data), "/dat");
}

TEST_F(UserFoldersTest, APathThatDoesNotFitGivesNothing) {
    // The path has 21 units and needs 22 with the terminator, but the buffer holds 8. The x put in
    // first shows that the failing call itself empties the buffer.
    Set("XDG_CONFIG_HOME", "/a/rather/long/folder");
    std::array<char16_t, 8> small{};
    small[0] = u'x';
    EXPECT_EQ(GetUserFolder(UserFolderKind::Config, small.data(), small.size()), 0u);
    EXPECT_EQ(small[0], 0);
}

}  // namespace
}  // namespace wf
