/*
 * Connects the scan engine to the main window: ScanDictionary hands RunDictionaryScan a sink and
 * returns the summary that the sink kept. StoreHit notes where an entry begins and ShowHit lays
 * out and paints from there, so ShowHit relies on the StoreHit before it. ScanStopped undoes what
 * ScanStarted did to the menu bar and task bar.
 */
#include "shell/scan_dictionary.h"

#include <algorithm>

#include "core/result_buffer.h"
#include "core/scan_engine.h"
#include "core/scan_sink.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "settings/program_paths.h"
#include "shell/main_menu_bar.h"
#include "shell/message_pump.h"
#include "shell/task_bar_block.h"
#include "texts/scan_status_text.h"
#include "view/list_metrics.h"
#include "view/list_scroll_bar.h"
#include "view/result_layout.h"
#include "view/result_painting.h"
#include "view/status_line.h"
#include "view/view_state.h"

namespace wf {

namespace {

class MainWindowScanSink final : public ScanSink {
  public:
    explicit MainWindowScanSink(HWND window) : window_(window) {}

    void ScanStarted() override {
        SetMenuBarState(kMenuBarSearchCancels);
        SetMenuBarState(kMenuBarFileDisabled);
        BlockTaskBar();
    }

    ScanAnswer StoreHit(const HitLine& hit) override {
        // Read before the append, so that it marks the start of this entry.
        entryStart_ = ResultFillPos;
        return AppendHitEntry(hit);
    }

    void ShowHit() override {
        // A negative RowCount counts as 0: from -1, a first entry of three rows gives 3, not 2.
        RowCount = std::max(RowCount, 0) + LayOutResultText(window_, entryStart_, widths_);
        SetListScrollRange(PaintResultList(window_, entryStart_), true);
    }

    void ShowProgress(int hits, int lines) override {
        FormatScanProgress(hits, lines);
        ShowStatusText(window_, nullptr);
    }

    // Without the qualifier the member would call itself endlessly.
    void PumpMessages() override { wf::PumpMessages(); }

    void ShowOutcome(ScanOutcome outcome, int hits, int lines) override {
        summary_ = {outcome, hits, lines};
        // With AllowedErrors at 1, a scan that ends with 0 hits gets the plain outcome text
        // instead.
        TolerantSearchOffered = outcome == ScanOutcome::Ended && hits == 0 && AllowedErrors == 0;
        if (TolerantSearchOffered) {
            FormatTolerantSearchOffer();
        } else {
            FormatScanOutcome(outcome, hits, lines);
        }
        ShowStatusText(window_, nullptr);
    }

    void ScanStopped() override {
        UnblockTaskBar();
        SetMenuBarState(kMenuBarFileEnabled);
        SetMenuBarState(kMenuBarSearchIdle);
    }

    // Until ShowOutcome has run, this is the default: DictionaryMissing with both counts 0.
    ScanSummary Summary() const { return summary_; }

  private:
    HWND window_;
    ScanSummary summary_;
    std::int32_t entryStart_ = 0;
    // The fonts stay the same while a scan runs.
    UnitWidthCache widths_;
};

}  // namespace

ScanSummary ScanDictionary(HWND window) {
    MainWindowScanSink sink(window);
    RunDictionaryScan(DictionaryPath.data(), sink);
    return sink.Summary();
}

}  // namespace wf
