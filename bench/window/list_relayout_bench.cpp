// wf_list_relayout_bench: the result list laid out again after the window's
// width changed, on a full list store of the real word list.
//
//   wf_list_relayout_bench DICTIONARY EXPRESSION [RUNS]
//
// The main window runs on the headless back end with the system fonts
// (DejaVu Sans, font size 12) on a 480x640 screen; one search of the
// expression with MaxHits 9999 fills the store (up to 9,999 hits, or until
// the store is full). Then, each round, the screen alternates between 1200
// and 480 pixels wide, timed two ways:
//   relayout: LayOutResultTextAgain alone, the text laid out at the other
//             width just before;
//   resize:   the whole resize as the window gets it, until it is idle
//             again: WM_SIZE, the new layout and the repaint.
// Printed: the store's hits and units, per kind and width the median, min
// and max of wall and processor time.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/window/window_bench_support.h"
#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "shell/main_window.h"
#include "view/result_layout.h"
#include "view/status_line.h"
#include "view/view_state.h"

namespace {

using namespace wf;
using namespace wf::bench;
namespace fs = std::filesystem;

constexpr std::array<int, 2> kWidths{1200, 480};

void ResizeTo(int width) {
    InjectScreenResize({width, 640});
    RunUntilIdle();
}

int OtherWidth(int width) {
    return width == kWidths[0] ? kWidths[1] : kWidths[0];
}

void MoveMainWindowTo(int width) {
    Rect r;
    GetWindowRect(MainWindow, &r);
    MoveWindow(MainWindow, r.left, r.top, width, r.Height(), false);
}

Times RelayoutOnly(int width) {
    ResizeTo(OtherWidth(width));
    // The window's own WM_SIZE must not lay the text out first.
    LayoutWidth = width;
    MoveMainWindowTo(width);
    std::array<std::int32_t, 1> fill{ResultFillPos};
    Stopwatch watch;
    const RelaidText relaid = LayOutResultTextAgain(MainWindow, TopRowPos, fill);
    const Times taken = watch.Read();
    if (relaid.rows <= 0) {
        std::abort();
    }
    ResultFillPos = fill[0];
    RowCount = relaid.rows;
    TopRowPos = relaid.topLine;
    TopRowNumber = relaid.rowsAboveTopLine;
    // Back to the screen's width, laid out again there by the window.
    MoveMainWindowTo(OtherWidth(width));
    return taken;
}

Times WholeResize(int width) {
    ResizeTo(OtherWidth(width));
    Stopwatch watch;
    ResizeTo(width);
    return watch.Read();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DICTIONARY EXPRESSION [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const fs::path folder = StartBenchWindow(argv[1]);
    if (folder.empty()) {
        return 1;
    }
    MaxHits = 9999;
    SearchInWindow(Wide(argv[2]), true);
    std::printf("list of \"%s\" in %s: %s\n", argv[2], fs::path(argv[1]).filename().c_str(),
                Narrow(StatusText.data()).c_str());
    std::printf("store: %d of %zu units, %d rows at 480 pixels\n", ResultFillPos,
                kResultBufferUnits, RowCount);

    for (const int width : kWidths) {
        std::vector<Times> relayout;
        std::vector<Times> resize;
        for (int i = 0; i < runs; ++i) {
            relayout.push_back(RelayoutOnly(width));
            resize.push_back(WholeResize(width));
        }
        std::printf("to %d pixels (%d rows), %d rounds, median (min-max)\n", width, RowCount, runs);
        Print("relayout", relayout);
        Print("resize", resize);
    }
    StopBenchWindow(folder);
    return 0;
}
