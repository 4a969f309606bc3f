#include "shell/lookup_command.h"

#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/menus/track_popup.h"
#include "platform/shell/clipboard.h"
#include "platform/shell/single_instance.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "settings/program_paths.h"
#include "shell/handed_search.h"
#include "shell/lookup_text.h"
#include "shell/scan_dictionary.h"
#include "shell/search_dialog.h"
#include "shell/startup.h"
#include "shell/window_layout.h"
#include "texts/scan_status_text.h"

namespace wf {

namespace {

// A dialog (the modal guard, or a window disabled under a message box) or
// a tracked menu is in the middle of something the user does.
bool WindowBusy(HWND window) {
    return (AppFlags & kModalGuard) != 0 || !IsWindowEnabled(window) || IsMenuTracking();
}

LookupAnswer AnswerFor(const ScanSummary& summary) {
    switch (summary.outcome) {
        case ScanOutcome::Ended:
        case ScanOutcome::Cancelled:
        case ScanOutcome::ListFull:
            return summary.hits > 0 ? LookupAnswer::Hits : LookupAnswer::NoHits;
        case ScanOutcome::DictionaryMissing:
        case ScanOutcome::InvalidExpression:
            break;
    }
    return LookupAnswer::Failed;
}

}  // namespace

void RunLookupCommand(HWND window) {
    if (CancelOpenSearchDialog()) {
        // Its loop ends after this message; the look-up waits in its queue.
        PostMessage(window, WM_COMMAND, MAKEWPARAM(kLookupCommand, 0), 0);
        return;
    }
    LookupRequest request;
    int ticket = -1;
    if (!TakeHandedLookup(&request, &ticket)) {
        return;
    }
    if (WindowBusy(window)) {
        AnswerHandedLookup(ticket, LookupAnswer::Busy, u"");
        return;
    }
    const std::u16string expression = request.fromSelection
                                          ? ExpressionFromSelection(SelectedDesktopText())
                                          : CutToSearchField(request.expression);
    if (expression.empty()) {
        AnswerHandedLookup(ticket, LookupAnswer::NothingSelected, u"");
        // A window that opened for this look-up does what it does at
        // start-up instead.
        if (ticket < 0) {
            PostStartAction(window);
        }
        return;
    }
    // As the activation does: the File menu's scratchpad entries follow
    // whether the dictionary is there now.
    if (FileExists(DictionaryPath.data(), false)) {
        AppFlags &= ~kNoDictionary;
    } else {
        AppFlags |= kNoDictionary;
    }
    const ScanSummary summary = RunHandedSearch(window, expression);
    if (TolerantSearchOffered) {
        // The caller gets the count line, as from wordferret-search; the
        // status line keeps its offer.
        FormatScanOutcome(summary.outcome, summary.hits, summary.lines);
        AnswerHandedLookup(ticket, AnswerFor(summary), StatusText.data());
        FormatTolerantSearchOffer();
    } else {
        AnswerHandedLookup(ticket, AnswerFor(summary), StatusText.data());
    }
    // The history changed; the state file is written after the answer, so
    // that the waiting start does not wait for the disk as well.
    SaveDesktopState();
}

}  // namespace wf
