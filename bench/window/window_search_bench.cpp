// wf_window_search_bench: a search in the real main window, as a person makes
// it, against the scan that `wordferret-search --count` runs, in one process.
//
//   wf_window_search_bench DICTIONARY EXPRESSION [RUNS]
//
// The window runs on the headless back end with the system fonts (DejaVu
// Sans), a 480x640 screen and a settings file of its own (MaxHits 9999,
// font size 12, the search dialog at start). Each round, in turn:
//   window: the search dialog is open and idle; Return is pressed in it;
//           timed until the window's scan has ended ("Search ended");
//   count:  the same scan with the sink `wordferret-search --count` uses
//           (counts, no hit text, no window);
//   text:   the same scan storing every hit's text into ResultBuffer as the
//           window does, but without laying it out or drawing it: the least
//           any window can take;
//   first:  as window, with MaxHits 1: the time until the first hit is laid
//           out and drawn in the list (the scan then stops).
// Printed: per kind the median, min and max of wall and processor time, the
// median of the per-round ratio window/count, and the final status texts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/window/window_bench_support.h"
#include "core/result_buffer.h"
#include "core/scan_engine.h"
#include "core/scan_sink.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "settings/program_paths.h"
#include "view/status_line.h"

namespace {

using namespace wf;
using namespace wf::bench;
namespace fs = std::filesystem;

// The sink of `wordferret-search --count`: it counts and wants no text.
class CountingSink final : public ScanSink {
  public:
    bool WantsHitText() const override { return false; }
    ScanAnswer StoreHit(const HitLine&) override { return ScanAnswer::Continue; }
    void ShowOutcome(ScanOutcome, int found, int) override { hits = found; }
    int hits = 0;
};

// Stores every hit as the window does, and nothing more.
class StoringSink final : public ScanSink {
  public:
    ScanAnswer StoreHit(const HitLine& hit) override { return AppendHitEntry(hit); }
    void ShowOutcome(ScanOutcome, int, int) override {}
};

Times CountScan() {
    CountingSink sink;
    Stopwatch watch;
    RunDictionaryScan(DictionaryPath.data(), sink);
    const Times taken = watch.Read();
    if (sink.hits < 0) {
        std::abort();
    }
    return taken;
}

Times TextScan() {
    StoringSink sink;
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    Stopwatch watch;
    RunDictionaryScan(DictionaryPath.data(), sink);
    return watch.Read();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DICTIONARY EXPRESSION [RUNS]\n", argv[0]);
        return 2;
    }
    const fs::path dictionary = fs::absolute(argv[1]);
    const std::u16string expression = Wide(argv[2]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;

    const fs::path folder = StartBenchWindow(dictionary);
    if (folder.empty()) {
        return 1;
    }

    std::vector<Times> window;
    std::vector<Times> count;
    std::vector<Times> text;
    std::vector<Times> first;
    std::vector<double> ratio;
    std::string windowStatus;
    std::string firstStatus;
    SearchInWindow(expression, true);  // warm-up: types the expression, fills the caches
    CountScan();
    for (int i = 0; i < runs; ++i) {
        MaxHits = 9999;
        window.push_back(SearchInWindow(expression, false));
        windowStatus = Narrow(StatusText.data());
        count.push_back(CountScan());
        text.push_back(TextScan());
        MaxHits = 1;
        first.push_back(SearchInWindow(expression, false));
        firstStatus = Narrow(StatusText.data());
        ratio.push_back(window.back().wallMs / count.back().wallMs);
    }
    std::printf("window search of \"%s\" in %s, %d rounds, median (min-max)\n", argv[2],
                dictionary.filename().c_str(), runs);
    Print("window", window);
    Print("count", count);
    Print("text", text);
    Print("first", first);
    std::printf("window/count wall, median of the rounds' ratios: %.2f\n", Median(ratio));
    std::printf("window: %s\nfirst:  %s\n", windowStatus.c_str(), firstStatus.c_str());

    StopBenchWindow(folder);
    return 0;
}
