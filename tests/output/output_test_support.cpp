/*
 * Fills the program's global search state by hand and runs the exporters on it, so a test controls
 * the input and compares the bytes that reach the disk. The storing helpers write ResultBuffer and
 * ResultFillPos, and each export goes through one template that writes a file in the fixture's
 * folder and reads it back. The state is reset around each test, so flags and text must be set
 * after SetUp.
 */
#include "tests/output/output_test_support.h"

#include <algorithm>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/csv_export.h"
#include "output/html_export.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_faults.h"
#include "platform/system/state_reset.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"

namespace wf::test {

namespace {

template <typename Writer>
std::string WriteExport(const std::filesystem::path& path, Writer write) {
    // EXPECT is used because gtest's ASSERT macros return no value, which a function returning a
    // string cannot do. The file is closed before it is read back, so that all written bytes are
    // in it.
    ByteStream file;
    EXPECT_TRUE(file.Open(WidePath(path).c_str(), OpenMode::Write));
    EXPECT_TRUE(write(file));
    EXPECT_TRUE(file.Close());
    return ReadFileBytes(path);
}

}  // namespace

void OutputTest::SetUp() {
    ResetProgramStateForTests();
    AppFlags = 0;
    ProfileFlags = 0;
}

void OutputTest::TearDown() {
    ResetProgramStateForTests();
}

void OutputTest::StoreHits(std::initializer_list<std::string_view> lines) {
    StoreHits(std::vector<std::string_view>(lines));
}

void OutputTest::StoreHits(const std::vector<std::string_view>& lines) {
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    int parity = 0;
    for (const std::string_view line : lines) {
        // AppendResultEntry takes its line from LineBuffer, so the text and its terminator must
        // fit there; the length is not checked.
        std::copy(line.begin(), line.end(), LineBuffer.begin());
        LineBuffer[line.size()] = 0;
        ASSERT_EQ(AppendResultEntry(parity, false), 1);
        parity ^= 1;
    }
}

void OutputTest::StoreText(std::u16string_view text, std::int32_t mode) {
    std::copy(text.begin(), text.end(), ResultBuffer.begin());
    ResultBuffer[text.size()] = 0;
    ResultFillPos = mode != 0 ? mode : static_cast<std::int32_t>(text.size());
}

void OutputTest::SetExpression(std::u16string_view expression) {
    // The zero fill ends the new expression and leaves no tail of a longer earlier one.
    SearchHistory[0].fill(0);
    std::copy(expression.begin(), expression.end(), SearchHistory[0].begin());
}

void OutputTest::SetDictionaryIn(const char* name) {
    const std::u16string path = WidePath(dir_ / name);
    DictionaryPath.fill(0);
    std::copy(path.begin(), path.end(), DictionaryPath.begin());
}

std::string OutputTest::ExportHtml() {
    return WriteExport(dir_ / "export.htm", [](ByteStream& f) { return WriteHtmlExport(f); });
}

std::string OutputTest::ExportCsv() {
    return WriteExport(dir_ / "export.csv", [](ByteStream& f) { return WriteCsvExport(f); });
}

std::string OutputTest::ExportHtml(std::span<std::uint8_t> staging) {
    return WriteExport(dir_ / "export.htm",
                       [staging](ByteStream& f) { return WriteHtmlExport(f, staging); });
}

std::string OutputTest::ExportCsv(std::span<std::uint8_t> staging) {
    return WriteExport(dir_ / "export.csv",
                       [staging](ByteStream& f) { return WriteCsvExport(f, staging); });
}

}  // namespace wf::test
