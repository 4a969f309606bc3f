// The scan engine without file reads: the fast byte loop against the plain
// reference loop, counting and with hit texts, on a dictionary held in
// memory and read in 64 KiB blocks.
//
// The dictionary is $WF_BENCH_DICTIONARY when set (for instance Debian's
// /usr/share/trans/de-en), else the bundled sample repeated to about 25 MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "core/pattern.h"
#include "core/result_buffer.h"
#include "core/scan_engine.h"
#include "core/search_options.h"
#include "platform/system/state_reset.h"

namespace {

using namespace wf;

// Read once, on the first call, which Scan makes before its timed loop, so file reading never
// counts. The string lives until the program ends, so the reference stays valid.
const std::string& Dictionary() {
    static const std::string text = [] {
        const char* named = std::getenv("WF_BENCH_DICTIONARY");
        std::ifstream in(named != nullptr ? named : WF_SOURCE_DIR "/resources/sample/de-en.txt",
                         std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string repeated = bytes;
        // Without the empty test, a file that can't be read would append nothing forever. Only
        // whole copies are added, so the size may pass the limit by less than one copy: 10,000,000
        // bytes become 30,000,000.
        while (!bytes.empty() && repeated.size() < 25'000'000) {
            repeated += bytes;
        }
        return repeated;
    }();
    return text;
}

class CountingSink final : public ScanSink {
  public:
    explicit CountingSink(bool wantsText) : wantsText_(wantsText) {}
    bool WantsHitText() const override { return wantsText_; }
    ScanAnswer StoreHit(const HitLine& hit) override {
        if (!wantsText_) {
            // With no text wanted, a hit costs only this call, so the time is the byte loop's own.
            return ScanAnswer::Continue;
        }
        // Like the terminal: format the entry, then reuse the buffer.
        ResultFillPos = 0;
        // The fill position is back at 0 for each hit, so entries overwrite one another and the
        // buffer doesn't fill up over a long scan.
        return AppendHitEntry(hit);
    }
    void ShowOutcome(ScanOutcome, int found, int) override { hits = found; }
    int hits = 0;

  private:
    bool wantsText_;
};

// The reset goes first, so that the limit and expression set after it stand, and the pattern is
// prepared last, from the finished expression. The copy includes the closing zero (Haus: 5 units,
// 10 bytes) and checks no bound, so an expression must fit a history entry.
void Prepare(const char16_t* expression) {
    ResetProgramStateForTests();
    MaxHits = kNoHitLimit;
    std::memcpy(SearchHistory[0].data(), expression,
                (std::char_traits<char16_t>::length(expression) + 1) * sizeof(char16_t));
    PreparePattern(false);
}

void Scan(benchmark::State& state, const char16_t* expression, ScanMethod method, bool text) {
    const std::string& dictionary = Dictionary();
    Prepare(expression);
    int hits = 0;
    for (auto _ : state) {
        // Each iteration needs a new source, to begin again at the first block, and a new sink;
        // the hit count is copied out before the sink goes away.
        CountingSink sink(text);
        MemoryDictionarySource source(reinterpret_cast<const std::uint8_t*>(dictionary.data()),
                                      dictionary.size(), 65536);
        ScanDictionarySource(source, sink, method);
        hits = sink.hits;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(dictionary.size()));
    state.counters["hits"] = hits;
}

void BM_FastCount(benchmark::State& state, const char16_t* expression) {
    Scan(state, expression, ScanMethod::Fast, false);
}
void BM_FastText(benchmark::State& state, const char16_t* expression) {
    Scan(state, expression, ScanMethod::Fast, true);
}
// Takes hit texts, so its counterpart is BM_FastText, not BM_FastCount.
void BM_Plain(benchmark::State& state, const char16_t* expression) {
    Scan(state, expression, ScanMethod::Plain, true);
}

// One use registers three benchmarks, such as BM_FastCount/Haus, BM_FastText/Haus and
// BM_Plain/Haus. The last semicolon is left to the caller.
#define WF_SCAN_BENCHMARKS(name, expression)                                          \
    BENCHMARK_CAPTURE(BM_FastCount, name, expression)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_FastText, name, expression)->Unit(benchmark::kMillisecond);  \
    BENCHMARK_CAPTURE(BM_Plain, name, expression)->Unit(benchmark::kMillisecond)

WF_SCAN_BENCHMARKS(Haus, u"Haus");
WF_SCAN_BENCHMARKS(no_hit, u"zzyzxq");
WF_SCAN_BENCHMARKS(Groesse, u"Größe");
WF_SCAN_BENCHMARKS(to_be, u"to be");

}  // namespace

BENCHMARK_MAIN();
