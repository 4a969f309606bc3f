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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/result_buffer.h"
#include "core/scan_engine.h"
#include "core/scan_sink.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/fonts/font_face.h"
#include "platform/shell/single_instance.h"
#include "platform/text/utf_conversion.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "settings/program_paths.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "view/status_line.h"

namespace {

using namespace wf;
namespace fs = std::filesystem;

struct Times {
    double wallMs = 0;
    double cpuMs = 0;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Stopwatch {
    double wall = WallMs();
    double cpu = CpuMs();
    Times Read() const { return {WallMs() - wall, CpuMs() - cpu}; }
};

std::u16string Wide(const std::string& utf8) {
    std::u16string wide(utf8.size() + 1, u'\0');
    wide.resize(Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                            wide.data(), wide.size()));
    return wide;
}

std::string Narrow(const char16_t* wide) {
    std::string utf8(std::char_traits<char16_t>::length(wide) * 3 + 1, '\0');
    utf8.resize(Utf16ToUtf8(wide, std::char_traits<char16_t>::length(wide),
                            reinterpret_cast<std::uint8_t*>(utf8.data()), utf8.size()));
    return utf8;
}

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

// Opens the search dialog and, once it waits for input, presses Return in
// it (typing the expression first the first time); returns the time from
// the key press to the end of the scan.
Times SearchInWindow(const std::u16string& expression, bool typeExpression) {
    PostMessage(MainWindow, WM_COMMAND, MAKEWPARAM(kSearchCommand, 0), 0);
    Stopwatch watch;
    int waits = 0;
    SetHeadlessIdleHook([&] {
        ++waits;
        if (waits == 1 && typeExpression) {
            InjectText(expression.c_str());
            return true;
        }
        if (waits <= 2) {
            watch = Stopwatch{};
            InjectKeyPress(VK_RETURN);
            return true;
        }
        return false;
    });
    RunUntilIdle();
    const Times taken = watch.Read();
    SetHeadlessIdleHook(nullptr);
    return taken;
}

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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Print(const char* name, const std::vector<Times>& times) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Times& t : times) {
        wall.push_back(t.wallMs);
        cpu.push_back(t.cpuMs);
    }
    std::printf("%-7s wall ms %7.2f (%.2f-%.2f)   processor ms %7.2f (%.2f-%.2f)\n", name,
                Median(wall), *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()), Median(cpu),
                *std::min_element(cpu.begin(), cpu.end()),
                *std::max_element(cpu.begin(), cpu.end()));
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

    // A folder of its own for the settings and the second-start socket.
    std::string folderName = (fs::temp_directory_path() / "wf-window-bench-XXXXXX").string();
    if (mkdtemp(folderName.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path folder = folderName;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    const fs::path settings = folder / "bench.ini";
    std::ofstream(settings) << "[Bench]\nDataBase=" << dictionary.string()
                            << "\nMaxHits=9999\nFontSize=12\nOpenDialog=0\n";

    StartHeadless({480, 640});
    SetFontSource(FontSourceKind::System);
    const std::u16string commandLine = Wide(settings.string());
    if (StartWordferret(1, commandLine.c_str(), SW_SHOWNORMAL) != kStartRunLoop) {
        std::fprintf(stderr, "the main window did not start\n");
        return 1;
    }
    RunUntilIdle();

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

    StopListeningForSecondStart();
    fs::remove_all(folder);
    return 0;
}
