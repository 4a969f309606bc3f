// The state file: where it lies, that what is saved comes back, and that a
// damaged, strange or missing file gives the defaults without waiting.
#include "settings/remembered_state.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/system/executable_path.h"
#include "settings/active_profile.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/scoped_environment.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// The zero fill clears what a longer earlier text left behind, so the entry reads as a
// zero-terminated string. The copy has no bounds check: the text must be shorter than the entry,
// or the terminating zero is lost.
void SetEntry(HistoryEntry& entry, std::u16string_view text) {
    entry.fill(0);
    std::copy(text.begin(), text.end(), entry.begin());
}

// Serves in two ways: as the state that must survive a save and a load, and as a filled target
// that a failed load has to reset. For the second use it must differ from a default
// RememberedState.
RememberedState SampleState() {
    RememberedState state;
    state.layout = LayoutChoice::Desktop;
    state.windowWidth = 1024;
    state.windowHeight = 700;
    SetEntry(state.history[0], u"Gebäude");
    // The backslash and the line break would break a format of one key and value per line if they
    // were stored raw, and the "=" also stands between key and value. This entry therefore
    // exercises the escaping in both directions.
    SetEntry(state.history[1], u"a\\b\nc=d");
    SetEntry(state.history[2], u"haus");
    state.hasSearchOptions = true;
    state.searchOptions = kDirectionTargetSide | kWordBegin | kCaseSensitive;
    state.maxHits = 9999;
    state.allowedErrors = 2;
    state.asYouType = false;
    return state;
}

// Points the environment variables that can decide a path into the test's own folder, so no test
// reads or writes the real user's state.
class RememberedStateTest : public test::SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        environment_.Set("HOME", (dir_ / "home").string());
        environment_.Set("XDG_STATE_HOME", (dir_ / "state").string());
        environment_.Set("XDG_CONFIG_HOME", (dir_ / "config").string());
        environment_.Set("XDG_DATA_HOME", (dir_ / "data").string());
    }
    std::u16string Path() const { return test::WidePath(dir_ / "wordferret.state"); }

    // As a member it lasts as long as the fixture, so what SetUp sets holds through the test body,
    // and a test can still change a single variable.
    test::ScopedEnvironment environment_;
};

TEST_F(RememberedStateTest, LiesBesideTheSettingsFileOrInTheUsersStateFolder) {
    // A build tree's copy: beside whatever settings file it uses.
    fs::create_directories(dir_ / "elsewhere");
    // Only the folder of this path matters for the state file: mine.ini is never created, and its
    // name doesn't show in the result.
    InitSettings(test::WidePath(dir_ / "elsewhere/mine.ini").c_str());
    PathBuffer path{};
    ASSERT_TRUE(GetStateFilePath(path));
    EXPECT_EQ(std::u16string(path.data()), test::WidePath(dir_ / "elsewhere/wordferret.state"));

    // An installed copy: the user's state folder, whatever the settings.
    fs::create_directories(dir_ / "prefix/bin");
    fs::create_directories(dir_ / "prefix/share/wordferret");
    // InitSettings isn't called again, so elsewhere/mine.ini is still the settings file. The
    // result must now ignore it and follow the executable's place instead.
    SetExecutablePathForTests(test::WidePath(dir_ / "prefix/bin/wordferret").c_str());
    ASSERT_TRUE(GetStateFilePath(path));
    EXPECT_EQ(std::u16string(path.data()),
              test::WidePath(dir_ / "state/wordferret/wordferret.state"));
    // Null takes the variable away, and the path then falls back to .local/state below HOME.
    environment_.Set("XDG_STATE_HOME", nullptr);
    ASSERT_TRUE(GetStateFilePath(path));
    EXPECT_EQ(std::u16string(path.data()),
              test::WidePath(dir_ / "home/.local/state/wordferret/wordferret.state"));
}

TEST_F(RememberedStateTest, WhatIsSavedComesBack) {
    const RememberedState saved = SampleState();
    // The folder of an installed copy's state file may not exist yet.
    const fs::path nested = dir_ / "state/wordferret/wordferret.state";
    ASSERT_TRUE(SaveRememberedState(test::WidePath(nested).c_str(), saved));
    // The mask drops bits such as set-group-ID, which a new folder can inherit, and compares just
    // the nine permission bits with 0700.
    EXPECT_EQ(fs::status(dir_ / "state/wordferret").permissions() & fs::perms::all,
              fs::perms::owner_all);
    RememberedState loaded;
    ASSERT_TRUE(LoadRememberedState(test::WidePath(nested).c_str(), &loaded));
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(std::u16string(loaded.history[1].data()), u"a\\b\nc=d");

    // A second save replaces the file and leaves no temporary one behind.
    RememberedState changed = saved;
    SetEntry(changed.history[0], u"zeit");
    ASSERT_TRUE(SaveRememberedState(test::WidePath(nested).c_str(), changed));
    // The target still holds the first state, so this load has to replace it: "zeit" is shorter
    // than "Gebäude" and must leave none of its tail.
    ASSERT_TRUE(LoadRememberedState(test::WidePath(nested).c_str(), &loaded));
    EXPECT_EQ(loaded, changed);
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "state/wordferret")) {
        EXPECT_EQ(entry.path().filename(), "wordferret.state");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(RememberedStateTest, ADamagedFileGivesTheDefaults) {
    // Text that loads by itself. Where a case appends one bad line to it, that line alone can be
    // the reason for the refusal.
    const std::string sound = FormatRememberedState(SampleState());
    struct Case {
        const char* what;
        std::string text;
    };
    // The bad values lie close to good ones where there is a limit: 64 units of history fail while
    // 63 are accepted in the next test. In the UTF-8 case, C3 announces a second byte that 28
    // can't be. The junk needs its explicit length of 4, because it begins with a zero byte and
    // would otherwise be an empty string.
    const Case cases[] = {
        {"empty", ""},
        {"no header", "Layout=desktop\n"},
        {"another header", "# Something else\nLayout=desktop\n"},
        {"a line without =", sound + "garbage\n"},
        {"a direction out of range", sound + "SearchDirection=3\n"},
        {"a maximum of 0", sound + "MaxHits=0\n"},
        {"too many errors", sound + "Errors=4\n"},
        {"a negative number", sound + "MaxHits=-5\n"},
        {"a window too small", sound + "WindowSize=10x10\n"},
        {"a size without x", sound + "WindowSize=800\n"},
        {"an unknown layout", sound + "Layout=tablet\n"},
        {"a bad escape", sound + "History1=a\\q\n"},
        {"invalid UTF-8", sound + "History2=\xC3\x28\n"},
        {"a history entry too long", sound + "History1=" + std::string(64, 'x') + "\n"},
        {"binary junk", std::string("\0\1\2\3", 4)},
    };
    for (const Case& c : cases) {
        test::WriteFileBytes(dir_ / "wordferret.state", c.text);
        // Filled anew for each case: a load that fails but leaves its target untouched, or half
        // changed, is caught by the comparison with the defaults.
        RememberedState loaded = SampleState();
        EXPECT_FALSE(LoadRememberedState(Path().c_str(), &loaded)) << c.what;
        EXPECT_EQ(loaded, RememberedState{}) << c.what;
    }
}

TEST_F(RememberedStateTest, SoundVariationsAreRead) {
    // CR LF line ends, empty lines, keys of a later version, a 63-unit entry.
    const std::string text =
        "# Wordferret state\r\nLayout=handheld\r\n\r\nFutureKey=whatever\r\nHistory1=" +
        std::string(63, 'x') + "\r\nAsYouType=0\r\n";
    test::WriteFileBytes(dir_ / "wordferret.state", text);
    RememberedState loaded;
    ASSERT_TRUE(LoadRememberedState(Path().c_str(), &loaded));
    EXPECT_EQ(loaded.layout, LayoutChoice::Handheld);
    // The keys count from 1 and the array from 0, so History1 arrives in history[0]. Its 63 units
    // are the longest accepted text.
    EXPECT_EQ(std::u16string(loaded.history[0].data()), std::u16string(63, u'x'));
    EXPECT_FALSE(loaded.asYouType);
    EXPECT_FALSE(loaded.hasSearchOptions) << "without them the profile's options stand";
    // The text has no WindowSize line, and a missing key leaves its field at the default instead
    // of making the file unsound.
    EXPECT_EQ(loaded.windowWidth, 0);
}

TEST_F(RememberedStateTest, MissingStrangeAndHugeFilesGiveTheDefaultsWithoutWaiting) {
    RememberedState loaded = SampleState();
    EXPECT_FALSE(LoadRememberedState(Path().c_str(), &loaded)) << "missing";
    EXPECT_EQ(loaded, RememberedState{});

    // A FIFO would block an ordinary open until someone writes to it.
    ASSERT_EQ(mkfifo((dir_ / "wordferret.state").c_str(), 0600), 0);
    // The failed load before this has already reset the target, so it is filled again to make the
    // next check mean something.
    loaded = SampleState();
    EXPECT_FALSE(LoadRememberedState(Path().c_str(), &loaded)) << "FIFO";
    EXPECT_EQ(loaded, RememberedState{});
    // The next object takes the same name, so the FIFO has to go first.
    fs::remove(dir_ / "wordferret.state");

    fs::create_directory(dir_ / "wordferret.state");
    EXPECT_FALSE(LoadRememberedState(Path().c_str(), &loaded)) << "folder";
    fs::remove(dir_ / "wordferret.state");

    // The header line is 19 bytes long, so the file exceeds the limit by just that. Empty lines
    // are valid, which leaves the size as the only reason to refuse it.
    test::WriteFileBytes(dir_ / "wordferret.state",
                         "# Wordferret state\n" + std::string(kMaxStateFileBytes, '\n'));
    EXPECT_FALSE(LoadRememberedState(Path().c_str(), &loaded)) << "too large";

    // An unreadable file (as long as the tests do not run as root).
    test::WriteFileBytes(dir_ / "wordferret.state", FormatRememberedState(SampleState()));
    fs::permissions(dir_ / "wordferret.state", fs::perms::none);
    // Root can open the file in spite of its missing permission bits, so the load would succeed
    // there.
    if (geteuid() != 0) {
        EXPECT_FALSE(LoadRememberedState(Path().c_str(), &loaded)) << "unreadable";
        EXPECT_EQ(loaded, RememberedState{});
    }
}

TEST_F(RememberedStateTest, AFailedSaveKeepsTheOldFile) {
    const std::string old = FormatRememberedState(SampleState());
    test::WriteFileBytes(dir_ / "wordferret.state", old);
    // A path whose folder cannot be made: a file stands where it would be.
    test::WriteFileBytes(dir_ / "blocker", "x");
    EXPECT_FALSE(SaveRememberedState(test::WidePath(dir_ / "blocker/wordferret.state").c_str(),
                                     RememberedState{}));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "wordferret.state"), old);
}

}  // namespace
}  // namespace wf
