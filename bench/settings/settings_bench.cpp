// The settings dialog's store (the splice that moves the last of many
// entries to the top of a nearly full image) and the save (temporary file,
// flush to disk, permissions, rename), in a temporary folder.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/shared_buffers.h"
#include "settings/profile_block_store.h"
#include "settings/program_paths.h"
#include "settings/settings_fields.h"
#include "settings/settings_image.h"
#include "settings/settings_save.h"

namespace {

using namespace wf;

// Blocks of about 60 bytes up to 60 KiB: some 1000 entries.
std::string NearlyFullImage(int* blocks) {
    std::string text = "#!UTF-8\r\n";
    *blocks = 0;
    // The size is tested before a block is added, so the image may pass 60000 by less than one
    // block. Blocks take 50 to 56 bytes, growing with the digits of their number: 1111 blocks give
    // 60005 bytes.
    while (text.size() < 60000) {
        text += "[Dictionary " + std::to_string(*blocks) + "]\r\nDataBase=/d/" +
                std::to_string(*blocks) + ".txt\r\nMaxHits=120\r\n\r\n";
        // The count also numbers the next block, so the last block has the number *blocks - 1.
        ++*blocks;
    }
    return text;
}

SettingsFields FieldsOfEntry(int blocks) {
    SettingsFields fields;
    SetFieldText(fields.name, u"Moved to the top");
    SetFieldText(fields.maxHits, u"120");
    SetFieldText(fields.fontSize, u"12");
    fields.type = fields.encoding = fields.direction = fields.language = 0;
    fields.openDialog = fields.toggleBackground = fields.targetItalics = fields.indentTarget = true;
    // The list gets one row per block of the image and the last row is selected, in line with the
    // EditIndex that the confirm benchmark sets.
    fields.dictionaries.assign(static_cast<std::size_t>(blocks), u"entry");
    fields.listSelection = blocks - 1;
    return fields;
}

void BM_ConfirmLastOfManyEntries(benchmark::State& state) {
    int blocks = 0;
    const std::string image = NearlyFullImage(&blocks);
    SettingsFields fields = FieldsOfEntry(blocks);
    SetFieldText(WorkingProfile.dataBase, u"/d/moved.txt");
    for (auto _ : state) {
        // Storing rearranges the image in place, so image, length and index are set again in every
        // pass; otherwise later passes would work on the result of earlier ones. This copy is part
        // of the measured time.
        std::memcpy(BlockBuffer.data(), image.data(), image.size());
        SettingsImageLength = image.size();
        EditIndex = blocks - 1;
        StoreProfileBlock(fields, kConfirmCommand);
        benchmark::DoNotOptimize(SettingsImageLength);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_ConfirmLastOfManyEntries);

void BM_SaveReplacingTheFile(benchmark::State& state) {
    // mkdtemp writes the folder's real name over the X characters, so the string must be writable
    // and afterwards serves as the path.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wf-settings-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    const std::string file = (folder / "wordferret.ini").string();
    const std::u16string wide(file.begin(), file.end());
    SetFieldText(SettingsPath, wide);
    int blocks = 0;
    const std::string image = NearlyFullImage(&blocks);
    const SettingsFields fields = FieldsOfEntry(blocks);
    WorkingProfile.options = 0x200;  // stored as UTF-8: the image as it is
    SettingsImageCompleteness = SettingsImageState::Whole;
    for (auto _ : state) {
        // Every save starts from the same bytes. In each run the first save finds no file in the
        // new folder, and the later ones replace it.
        std::memcpy(BlockBuffer.data(), image.data(), image.size());
        SettingsImageLength = image.size();
        if (SaveSettingsFile(fields) != 0) {
            // SkipWithError doesn't leave the loop by itself. A break is used instead of a return
            // so that the folder is still removed below.
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveReplacingTheFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
