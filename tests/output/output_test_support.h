// Shared set-up for the export and scratchpad tests: fresh global state, a
// temporary folder, result text stored as a scan stores it, and exports
// written into files of that folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

namespace wf::test {

class OutputTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Stores each dictionary line (bytes; "\x07" encloses a match) as one
    // entry, parity alternating from 0, exactly as a scan stores its hits.
    static void StoreHits(std::initializer_list<std::string_view> lines);
    static void StoreHits(const std::vector<std::string_view>& lines);
    // Replaces the list with raw result text (see result_text_notation.h
    // for a readable way to write it) and sets ResultFillPos to `mode`, or
    // to the text's end when mode is 0.
    static void StoreText(std::u16string_view text, std::int32_t mode = 0);
    static void SetExpression(std::u16string_view expression);
    void SetDictionaryIn(const char* name);

    // The bytes an export writes, with BlockBuffer or another staging area.
    std::string ExportHtml();
    std::string ExportCsv();
    std::string ExportHtml(std::span<std::uint8_t> staging);
    std::string ExportCsv(std::span<std::uint8_t> staging);

    std::filesystem::path Path(const char* name) const { return dir_ / name; }

    TempDir dir_;
};

// Bytes of a UTF-8 or ISO-8859-1 text, for readable expectations.
inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

}  // namespace wf::test
