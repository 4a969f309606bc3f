/*
 * Moves the search settings between the global options and a window's controls, which it reaches
 * only by id below the given holder. Showing and reading share WideScratch, so each text has to be
 * used up before the next one is fetched. Reading ends with the expression and the pattern,
 * because the pattern depends on the options read before it.
 */
#include "shell/search_controls.h"

#include "core/pattern.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/text/formatting.h"
#include "platform/text/number_reading.h"
#include "platform/windows/messages.h"
#include "resources/dialog_ids.h"
#include "shell/dialog_controls.h"
#include "shell/search_history.h"
#include "texts/interface_texts.h"

namespace wf {

namespace {

constexpr int kWideScratchRoom = static_cast<int>(kWideScratchUnits);

struct ControlText {
    int id;
    TextId text;
};

constexpr ControlText kOptionTexts[] = {
    {kCaseSensitiveBoxId, TextId::CaseSensitive},
    {kWordBeginBoxId, TextId::BeginningOfWord},
    {kWordEndBoxId, TextId::EndOfWord},
    {kLineBeginBoxId, TextId::BeginningOfLine},
    {kMaxHitsLabelId, TextId::MaximumNumberOfHits},
};

// An empty field skips the parse, but the limits below still apply to the value kept. With the
// range 1 to 9999, "0" parses and then falls back to the default, while "12000" is cut to 9999.
void ReadMaxHits(HWND holder) {
    GetDlgItemText(holder, kMaxHitsFieldId, WideScratch.data(), kWideScratchRoom);
    if (WideScratch[0] != 0 && !ReadDecimal(WideScratch.data(), &MaxHits)) {
        MaxHits = kDefaultMaxHits;
    }
    if (MaxHits < kMinMaxHits) {
        MaxHits = kDefaultMaxHits;
    }
    if (MaxHits > kMaxMaxHits) {
        MaxHits = kMaxMaxHits;
    }
}

}  // namespace

void ShowMaxHits(HWND holder, int value) {
    FormatWide(WideScratch.data(), WideScratch.size(), u"%d", value);
    SetDlgItemText(holder, kMaxHitsFieldId, WideScratch.data());
}

void ShowSearchControls(HWND holder) {
    for (const ControlText& control : kOptionTexts) {
        SetDlgItemText(holder, control.id, SelectText(control.text));
    }
    ShowMaxHits(holder, MaxHits);
    // Emptied first, so that filling the same holder again does not list the directions twice.
    SendDlgItemMessage(holder, kDirectionBoxId, CB_RESETCONTENT, 0, 0);
    for (const char16_t* direction : kSearchDirectionNames) {
        SendDlgItemMessage(holder, kDirectionBoxId, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(direction));
    }
    // The direction bits serve directly as the list index, so kSearchDirectionNames must stay in
    // the order of their values.
    SendDlgItemMessage(holder, kDirectionBoxId, CB_SETCURSEL, AppFlags & kSearchDirectionMask, 0);
    // UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word.
    SendDlgItemMessage(holder, kMaxHitsSpinId, UDM_SETRANGE, 0,
                       MAKELPARAM(kMaxMaxHits, kMinMaxHits));
    SendDlgItemMessage(holder, kMaxHitsSpinId, UDM_SETPOS, 0,
                       MAKELPARAM(static_cast<unsigned>(MaxHits) & 0xFFFF, 0));
    SetOptionChecks(holder, AppFlags, kSearchDialogOptionRow);
}

void ReadSearchControls(HWND holder) {
    // The old bits are cleared first because the direction is only ORed in; a leftover bit would
    // mix two directions.
    AppFlags &= ~kSearchOptionsMask;
    ReadSearchOptions(holder);
    const LRESULT direction = SendDlgItemMessage(holder, kDirectionBoxId, CB_GETCURSEL, 0, 0);
    // Without a selection the result is CB_ERR, which is -1 and would set every bit of AppFlags;
    // the direction bits then stay 0.
    if (direction != CB_ERR) {
        AppFlags |= static_cast<std::uint32_t>(direction);
    }
    ReadMaxHits(holder);
    GetDlgItemText(holder, kSearchFieldId, WideScratch.data(), kHistoryEntryUnits);
    // Must come before PreparePattern, which is passed only the case choice and takes the
    // expression from what is stored here.
    PutExpressionFirst(WideScratch.data());
    PreparePattern((AppFlags & kCaseSensitive) != 0);
}

}  // namespace wf
