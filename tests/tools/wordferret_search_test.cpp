/*
 * Runs the search tool as a separate process and checks its exit status and what it writes. The
 * profile tests first put the files they need into the temporary program folder and then call the
 * inherited Run, because the report depends on what lies there; they cover a sample, a missing and
 * a sparse settings file. The other tests need no files and cover help, version and rejected
 * command lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class WordferretSearchTest : public test::ToolFolderTest {
  protected:
    // Ends in a slash so that a file name can be appended to give a path as the tool prints it.
    std::string Folder() const { return dir_.Path().string() + "/"; }
    void CopySample(const char* name) {
        fs::copy_file(fs::path(WF_SOURCE_DIR) / "resources" / "sample" / name, dir_ / name);
    }
};

TEST_F(WordferretSearchTest, ShowsTheSampleProfile) {
    CopySample("wordferret.ini");
    CopySample("de-en.txt");
    const test::ProcessResult result = Run({"--show-profile"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "SettingsPath=" + Folder() + "wordferret.ini\n" +
                              "DictionaryPath=" + Folder() + "de-en.txt\n" +
                              "StatusText=German - English sample dictionary\n"
                              "AppFlags=0x1e40\n"
                              "ProfileFlags=0\n"
                              "FontSize=12\n"
                              "MaxHits=200\n");
}

TEST_F(WordferretSearchTest, MissingSettingsFileGivesTheDefaults) {
    // Naming a settings file that does not exist is no error, and the status text falls back to
    // the dictionary path.
    const std::string missing = Folder() + "no such.ini";
    const test::ProcessResult result = Run({"--show-profile", "--settings", missing});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "SettingsPath=" + missing + "\n" + "DictionaryPath=" + Folder() +
                              "de-en.txt\n" + "StatusText=" + Folder() + "de-en.txt\n" +
                              "AppFlags=0x1cc0\n"  // no dictionary file beside the tool
                              "ProfileFlags=0\n"
                              "FontSize=-12\n"
                              "MaxHits=99\n");
}

TEST_F(WordferretSearchTest, BlockWithoutDataBaseHasNoDictionary) {
    // The dictionary is there, so the empty DictionaryPath below comes from the missing DataBase
    // key and not from a missing file.
    CopySample("de-en.txt");
    test::WriteFileBytes(dir_ / "other.ini", "[Nothing]\nStartMessage=Leer\nMaxHits=17\n");
    const test::ProcessResult result =
        Run({"--show-profile", "--settings=" + Folder() + "other.ini"});
    EXPECT_EQ(result.exitStatus, 0);
    // The file sets MaxHits but no font size: that gives 12, where no file at all gives -12.
    EXPECT_EQ(result.out, "SettingsPath=" + Folder() + "other.ini\n" +
                              "DictionaryPath=\n"
                              "StatusText=Leer\n"
                              "AppFlags=0x1cc0\n"
                              "ProfileFlags=0\n"
                              "FontSize=12\n"
                              "MaxHits=17\n");
}

TEST_F(WordferretSearchTest, HelpAndVersion) {
    const test::ProcessResult help = Run({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--show-profile"), std::string::npos);
    // It must read in an 80-column terminal without wrapping.
    std::size_t lineStart = 0;
    for (std::size_t end; (end = help.out.find('\n', lineStart)) != std::string::npos;
         lineStart = end + 1) {
        EXPECT_LT(end - lineStart, 80u) << help.out.substr(lineStart, end - lineStart);
    }
    const test::ProcessResult version = Run({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, std::string("wordferret-search ") + WF_VERSION + "\n");
}

TEST_F(WordferretSearchTest, BadUsageExitsWithTwoAndOneLine) {
    // Besides unknown, repeated and incomplete options, these include --settings with nothing to
    // do, a line feed that must not split the message, and the byte 0xFF, which never occurs in
    // UTF-8.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--bogus"},
        {"-x"},
        {"one", "two"},
        {"--show-profile", "--settings"},
        {"--show-profile", "--settings="},
        {"--show-profile", "--settings", "a", "--settings", "b"},
        {"--settings", "a"},
        {"--show-profile=1"},
        {"--show-profile", "--evil\nsecond line"},
        {"--show-profile", "--settings", "bad\xFFname"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        const test::ProcessResult result = Run(arguments);
        const std::string shown = testing::PrintToString(arguments);
        EXPECT_EQ(result.exitStatus, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        // Has to come before the next check: for an empty text size() - 1 wraps round to npos,
        // which find would return as well, and the two would agree.
        ASSERT_FALSE(result.err.empty()) << shown;
        // The first line feed must also be the last character. A text "a\nb\n" has its first at 1,
        // not at 3, and fails.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << shown << result.err;
        EXPECT_EQ(result.err.rfind("wordferret-search: ", 0), 0u) << shown;
    }
}

}  // namespace
}  // namespace wf
