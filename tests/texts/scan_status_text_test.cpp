// The status texts of a scan, as the window and wordferret-search show them.
#include "texts/scan_status_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/system/state_reset.h"

namespace wf {
namespace {

// FormatScanOutcome and FormatScanProgress leave their text in the shared StatusText, in the
// language ProfileFlags names at the call. Both are global, hence the reset after each test.
class ScanStatusTextTest : public testing::Test {
  protected:
    void TearDown() override { ResetProgramStateForTests(); }
    // Copies the buffer up to its NUL, so call it before the next formatting overwrites the text.
    static std::u16string Shown() { return StatusText.data(); }
};

TEST_F(ScanStatusTextTest, EveryOutcomeInBothLanguages) {
    struct Case {
        ScanOutcome outcome;
        std::u16string english;
        std::u16string german;
    };
    const std::vector<Case> cases = {
        {ScanOutcome::Ended, u"Search ended: 12 hits of 3456",
         u"Suche beendet: 12 Treffer von 3456"},
        {ScanOutcome::Cancelled, u"Search cancelled: 12 hits of 3456",
         u"Suche abgebrochen: 12 Treffer von 3456"},
        {ScanOutcome::ListFull, u"Search stopped, the list is full: 12 hits of 3456",
         u"Suche beendet, die Liste ist voll: 12 Treffer von 3456"},
        {ScanOutcome::DictionaryMissing, u"Error: Cannot find dictionary file",
         u"Fehler: W\u00F6rterbuchdatei nicht gefunden"},
        {ScanOutcome::InvalidExpression, u"Error: Invalid search expression",
         u"Fehler: Kein Suchbegriff eingegeben"},
    };
    for (const Case& c : cases) {
        ProfileFlags = 0;
        // The counts are passed for each outcome, but the two error texts show neither.
        FormatScanOutcome(c.outcome, 12, 3456);
        EXPECT_EQ(Shown(), c.english) << static_cast<int>(c.outcome);
        ProfileFlags = kGermanUi;
        FormatScanOutcome(c.outcome, 12, 3456);
        EXPECT_EQ(Shown(), c.german) << static_cast<int>(c.outcome);
    }
}

TEST_F(ScanStatusTextTest, ProgressCountsHitsAndLines) {
    // No flags are set first, so the English text relies on the language bit being clear at the
    // start.
    FormatScanProgress(0, 7);
    EXPECT_EQ(Shown(), u"Searching: 0 hits of 7");
    ProfileFlags = kGermanUi;
    // 100000 does not fit in 16 bits; a count cut to that width would show as 34464.
    FormatScanProgress(99, 100000);
    EXPECT_EQ(Shown(), u"Suche l\u00E4uft: 99 Treffer von 100000");
}

}  // namespace
}  // namespace wf
