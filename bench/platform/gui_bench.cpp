// What the result list costs on this layer: one screen of text rows drawn
// with cached glyphs, and one composed (and, with a display, presented)
// screen.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/gui.h"
#include "platform/shell/gui_reset.h"

namespace {

using namespace wf;

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 640;
constexpr char16_t kRow[] = u"Wörterbuch {n} :: dictionary, lexicon; Sprichwort — proverb";

HWND MakeWindow() {
    RegisterClass({0, DefWindowProc, GetStockObject(WHITE_BRUSH), u"BenchWindow"});
    const HWND hwnd = CreateWindow(u"BenchWindow", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, {}, 0);
    RunUntilIdle();
    return hwnd;
}

HFONT ListFont(int index) {
    FontDescription d;
    d.height = -12;
    d.weight = (index & 1) != 0 ? FW_SEMIBOLD : FW_NORMAL;
    d.italic = (index & 2) != 0;
    return CreateFontIndirect(d);
}

// Rows as the result list draws them: background fill, then transparent
// text, alternating regular and italic fonts.
void BM_DrawScreenOfTextRows(benchmark::State& state) {
    ResetGuiStateForTests({kScreenWidth, kScreenHeight});
    SetFontSource(state.range(0) == 0 ? FontSourceKind::Test : FontSourceKind::System);
    const HWND hwnd = MakeWindow();
    const HFONT fonts[2] = {ListFont(0), ListFont(2)};
    HDC hdc = GetDC(hwnd);
    SetBkMode(hdc, TRANSPARENT);
    Size cell;
    SelectObject(hdc, fonts[0]);
    GetTextExtentPoint32(hdc, u" ", 1, &cell);
    const int rows = kScreenHeight / cell.cy;
    long glyphs = 0;
    for (auto _ : state) {
        for (int r = 0; r < rows; ++r) {
            const Rect row{0, r * cell.cy, kScreenWidth, (r + 1) * cell.cy};
            FillSolidRect(hdc, &row, (r & 2) != 0 ? RGB(222, 222, 222) : RGB(255, 255, 255));
            SelectObject(hdc, fonts[r & 1]);
            ExtTextOut(hdc, cell.cx, row.top, 0, nullptr, kRow, -1);
            glyphs += static_cast<long>(std::size(kRow)) - 1;
        }
    }
    state.counters["rows"] = rows;
    state.counters["glyphs/s"] =
        benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsRate);
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    ReleaseDC(hwnd, hdc);
}
BENCHMARK(BM_DrawScreenOfTextRows)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("system_font")
    ->Unit(benchmark::kMicrosecond);

// The screen composed from the main window and a dialog-sized pop-up.
void BM_ComposeScreenHeadless(benchmark::State& state) {
    ResetGuiStateForTests({kScreenWidth, kScreenHeight});
    const HWND hwnd = MakeWindow();
    CreateWindow(u"BenchWindow", u"", WS_POPUP | WS_VISIBLE, 20, 100, 440, 400, hwnd, 0);
    RunUntilIdle();
    for (auto _ : state) {
        MarkScreenDirty();
        benchmark::DoNotOptimize(ComposeScreen().Row(0));
    }
}
BENCHMARK(BM_ComposeScreenHeadless)->Unit(benchmark::kMicrosecond);

// Composing plus handing the frame to SDL2; needs a display.
void BM_ComposeAndPresentSdl(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr || !StartBackend(BackendKind::Sdl)) {
        state.SkipWithError("no display for SDL2");
        return;
    }
    const HWND hwnd = MakeWindow();
    for (auto _ : state) {
        MarkScreenDirty();
        ActiveBackend().WaitEvents(0);  // presents at once, then polls
    }
    DestroyWindow(hwnd);
    StartBackend(BackendKind::Headless);
}
BENCHMARK(BM_ComposeAndPresentSdl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
