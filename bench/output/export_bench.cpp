// Exporting a full result list (about 500,000 units of hits with marks,
// the sample's entries repeated) as HTML and as CSV, into /dev/null and
// into a file, through the 64 KiB staging buffer. Bytes per second count
// the export's output.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/csv_export.h"
#include "output/html_export.h"
#include "platform/files/byte_stream.h"
#include "platform/system/state_reset.h"
#include "platform/text/utf_conversion.h"

namespace {

using namespace wf;

// Fills the list as a scan that finds every line would: each sample line
// with its first word marked, until the result buffer takes no more.
void FillResultList() {
    static bool filled = false;
    if (filled) {
        return;
    }
    filled = true;
    ResetProgramStateForTests();
    AppFlags = kToggleBackground | kTargetItalics | kIndentTarget;
    const char16_t expression[] = u"haus";
    std::copy(std::begin(expression), std::end(expression), SearchHistory[0].begin());
    std::ifstream in(WF_SOURCE_DIR "/resources/sample/de-en.txt", std::ios::binary);
    const std::string sample((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    int parity = 0;
    for (;;) {
        std::size_t start = 0;
        while (start < sample.size()) {
            std::size_t end = sample.find('\n', start);
            if (end == std::string::npos) {
                end = sample.size();
            }
            std::string_view line(sample.data() + start, end - start);
            start = end + 1;
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::string marked =
                "\x07" + std::string(line.substr(0, 3)) + "\x07" + std::string(line.substr(3));
            std::copy(marked.begin(), marked.end(), LineBuffer.begin());
            LineBuffer[marked.size()] = 0;
            if (AppendResultEntry(parity, false) == 0) {
                return;
            }
            parity ^= 1;
        }
    }
}

void Export(benchmark::State& state, bool (*writeList)(ByteStream&), const char* target) {
    FillResultList();
    std::string path = target;
    if (path.empty()) {
        char pattern[] = "/tmp/wf-export-bench-XXXXXX";
        const int fd = mkstemp(pattern);
        close(fd);
        path = pattern;
    }
    const std::u16string widePath(path.begin(), path.end());
    // The output's size, from one export into a file.
    std::size_t bytes = 0;
    {
        char pattern[] = "/tmp/wf-export-size-XXXXXX";
        close(mkstemp(pattern));
        const std::string sized = pattern;
        ByteStream file;
        file.Open(std::u16string(sized.begin(), sized.end()).c_str(), OpenMode::Write);
        writeList(file);
        bytes = static_cast<std::size_t>(file.Tell());
        file.Close();
        unlink(pattern);
    }
    for (auto _ : state) {
        ByteStream file;
        file.Open(widePath.c_str(), OpenMode::Write);
        file.SetUnbuffered();
        benchmark::DoNotOptimize(writeList(file));
        file.Close();
    }
    if (std::string_view(target).empty()) {
        unlink(path.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["units"] = static_cast<double>(ResultFillPos);
    state.counters["out_bytes"] = static_cast<double>(bytes);
}

bool Html(ByteStream& file) {
    return WriteHtmlExport(file);
}
bool Csv(ByteStream& file) {
    return WriteCsvExport(file);
}

BENCHMARK_CAPTURE(Export, html_dev_null, Html, "/dev/null")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, csv_dev_null, Csv, "/dev/null")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, html_file, Html, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, csv_file, Csv, "")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
