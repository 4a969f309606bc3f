/*
 * Turns scan counts and outcomes into a status text by passing an interface text as the format to
 * FormatWide. All results go to the shared StatusText, so each call replaces the text before it,
 * and a caller must show or copy it first.
 */
#include "texts/scan_status_text.h"

#include "core/shared_buffers.h"
#include "platform/text/formatting.h"
#include "texts/interface_texts.h"

namespace wf {

namespace {

void FormatCounts(TextId text, int hits, int lines) {
    FormatWide(StatusText.data(), StatusText.size(), SelectText(text), hits, lines);
}

// The text serves as the format here too, but without arguments, so texts used this way must not
// contain a conversion such as %d.
void CopyText(TextId text) {
    FormatWide(StatusText.data(), StatusText.size(), SelectText(text));
}

}  // namespace

void FormatScanProgress(int hits, int lines) {
    FormatCounts(TextId::SearchingStatus, hits, lines);
}

void FormatScanOutcome(ScanOutcome outcome, int hits, int lines) {
    switch (outcome) {
        case ScanOutcome::Ended:
            FormatCounts(TextId::SearchEndedStatus, hits, lines);
            break;
        case ScanOutcome::Cancelled:
            FormatCounts(TextId::SearchCancelledStatus, hits, lines);
            break;
        case ScanOutcome::ListFull:
            FormatCounts(TextId::SearchStoppedListFullStatus, hits, lines);
            break;
        case ScanOutcome::DictionaryMissing:
            CopyText(TextId::DictionaryNotFound);
            break;
        case ScanOutcome::InvalidExpression:
            CopyText(TextId::InvalidSearchExpression);
            break;
    }
}

void FormatTolerantSearchOffer() {
    CopyText(TextId::TolerantSearchOffer);
}

}  // namespace wf
