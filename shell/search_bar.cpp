#include "shell/search_bar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_control.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/dialog_manager.h"
#include "platform/drawing/device_context.h"
#include "platform/system/state_reset.h"
#include "platform/text/utf_conversion.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "settings/active_profile.h"
#include "shell/dialog_controls.h"
#include "shell/edit_context_menu.h"
#include "shell/search_controls.h"
#include "texts/interface_texts.h"
#include "view/result_painting.h"
#include "view/status_line.h"

namespace wf {

namespace {

constexpr char16_t kSearchBarClass[] = u"WordferretSearchBar";
constexpr int kNoRequest = -1;
constexpr int kNotWalking = -1;

struct BarState {
    // The search asked for and not started yet: kNoRequest, or whether it
    // commits the expression to the history.
    int request = kNoRequest;
    // The history as it was before the first search as the user types: such
    // a search puts its expression in front of this, and the next one
    // replaces it there, so that only the expression the user settles on
    // stays. Empty while no such search is open.
    std::optional<std::array<HistoryEntry, kHistoryEntries>> uncommittedBase;
    // The history entry Up and Down have put into the field.
    int walked = kNotWalking;
    // A change of the field made by the bar itself searches only when asked.
    bool quietChange = false;
    // The change comes from Up or Down: the walk goes on from there.
    bool walkChange = false;
    WNDPROC fieldProc = nullptr;
};

BarState Bar;

// The bar's own state stays beside the code that alone uses it; the one
// reset still reaches it.
[[maybe_unused]] const bool kSearchBarRegistered =
    RegisterStateReset(StateLayer::Shell, [] { Bar = BarState{}; });

HWND Control(int id) {
    return GetDlgItem(SearchBarWindow, id);
}

HWND MainWindowOfBar() {
    return GetParent(SearchBarWindow);
}

const std::array<HistoryEntry, kHistoryEntries>& CommittedHistory() {
    return CommittedSearchHistory();
}

void SetFieldQuietly(const char16_t* text) {
    Bar.quietChange = true;
    SetDlgItemText(SearchBarWindow, kSearchFieldId, text);
    Bar.quietChange = false;
    SendMessage(Control(kSearchFieldId), EM_SETSEL, 0, -1);
}

void FillHistoryBox() {
    const HWND box = Control(kHistoryBoxId);
    SendMessage(box, CB_RESETCONTENT, 0, 0);
    for (const HistoryEntry& entry : CommittedHistory()) {
        if (entry[0] == 0) {
            break;
        }
        SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.data()));
    }
    SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

// The search as the user types has ended in this expression: it stays in
// the history.
void CommitUncommittedEntry() {
    if (Bar.uncommittedBase) {
        Bar.uncommittedBase.reset();
        FillHistoryBox();
    }
}

void DropUncommittedEntry() {
    if (Bar.uncommittedBase) {
        SearchHistory = *Bar.uncommittedBase;
        Bar.uncommittedBase.reset();
    }
}

// Up goes back to older expressions, Down towards the newest and then to
// an empty field.
void WalkHistory(bool older) {
    const auto& history = CommittedHistory();
    int next = Bar.walked + (older ? 1 : -1);
    if (Bar.walked == kNotWalking && older) {
        // The field already showing the newest entry starts at the one
        // before it.
        std::array<char16_t, kHistoryEntryUnits> field{};
        GetDlgItemText(SearchBarWindow, kSearchFieldId, field.data(), kHistoryEntryUnits);
        if (std::u16string_view(field.data()) == std::u16string_view(history[0].data())) {
            next = 1;
        }
    }
    if (next >= kHistoryEntries || (next >= 0 && history[static_cast<std::size_t>(next)][0] == 0)) {
        return;
    }
    next = std::max(next, kNotWalking);
    if (next == Bar.walked) {
        return;
    }
    Bar.walked = next;
    const char16_t* text =
        next == kNotWalking ? u"" : history[static_cast<std::size_t>(next)].data();
    Bar.walkChange = true;
    SetDlgItemText(SearchBarWindow, kSearchFieldId, text);
    Bar.walkChange = false;
    SendMessage(Control(kSearchFieldId), EM_SETSEL, 0, -1);
}

LRESULT SearchFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        WalkHistory(wParam == VK_UP);
        return 0;
    }
    return CallWindowProc(Bar.fieldProc, field, message, wParam, lParam);
}

void OnFieldChanged() {
    if (!Bar.walkChange) {
        Bar.walked = kNotWalking;  // typed: the next Up starts at the newest
    }
    if (Bar.quietChange) {
        return;
    }
    if (SearchAsYouType) {
        RequestSearchBarSearch(false);
    }
}

void OnCommand(WPARAM wParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
        case IDOK:
            RequestSearchBarSearch(true);
            return;
        case IDCANCEL:
            // Escape stops a running scan, as the Cancel button does.
            PostMessage(MainWindowOfBar(), WM_COMMAND, MAKEWPARAM(kSearchCommand, 0), 0);
            return;
        case kSearchButtonId:
            if (code == BN_CLICKED) {
                // The button reads "Cancel" during a scan and is then the
                // Search command's cancel; otherwise it searches.
                if (ScanState != kScanIdle) {
                    PostMessage(MainWindowOfBar(), WM_COMMAND, MAKEWPARAM(kSearchCommand, 0), 0);
                } else {
                    RequestSearchBarSearch(true);
                }
            }
            return;
        case kSearchFieldId:
            if (code == EN_CHANGE) {
                OnFieldChanged();
            } else if (code == EN_KILLFOCUS) {
                CommitUncommittedEntry();
            }
            return;
        case kAsYouTypeBoxId:
            SearchAsYouType = IsDlgButtonChecked(SearchBarWindow, kAsYouTypeBoxId) == BST_CHECKED;
            return;
        case kHistoryBoxId:
            if (code == CBN_SELCHANGE) {
                const LRESULT chosen = SendMessage(Control(kHistoryBoxId), CB_GETCURSEL, 0, 0);
                const auto& history = CommittedHistory();
                if (chosen >= 0 && chosen < kHistoryEntries) {
                    SetFieldQuietly(history[static_cast<std::size_t>(chosen)].data());
                    SetFocus(Control(kSearchFieldId));
                    RequestSearchBarSearch(true);
                }
            }
            return;
        default:
            SyncSpinFromEdit(SearchBarWindow, wParam, kMaxHitsFieldId, kMaxHitsSpinId);
    }
}

void Paint(HWND bar) {
    const ControlPaint paint(bar, GetUiFont());
    const Rect& c = paint.Client();
    FillColor(paint.Dc(), c, GetSysColor(COLOR_BTNFACE));
    FillColor(paint.Dc(), {c.left, c.bottom - 1, c.right, c.bottom}, GetSysColor(COLOR_BTNSHADOW));
}

LRESULT SearchBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(bar);
            return 0;
        case WM_COMMAND:
            OnCommand(wParam);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // Labels and check boxes on the bar's grey.
            return static_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE).value);
        case WM_VSCROLL:
            // The up-down control moved: its new position into the field.
            ShowMaxHits(bar, HIWORD(wParam));
            return 0;
        default:
            return DefWindowProc(bar, message, wParam, lParam);
    }
}

struct BarControl {
    const char16_t* className;
    int id;
    std::uint32_t style;
};

// In tab order.
constexpr BarControl kControls[] = {
    {kEditClass, kSearchFieldId, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {kComboBoxClass, kHistoryBoxId, WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL},
    {kComboBoxClass, kDirectionBoxId, WS_TABSTOP | CBS_DROPDOWNLIST},
    {kButtonClass, kSearchButtonId, WS_TABSTOP | BS_PUSHBUTTON},
    {kButtonClass, kCaseSensitiveBoxId, WS_TABSTOP | BS_AUTOCHECKBOX},
    {kButtonClass, kLineBeginBoxId, WS_TABSTOP | BS_AUTOCHECKBOX},
    {kButtonClass, kWordBeginBoxId, WS_TABSTOP | BS_AUTOCHECKBOX},
    {kButtonClass, kWordEndBoxId, WS_TABSTOP | BS_AUTOCHECKBOX},
    {kStaticClass, kMaxHitsLabelId, SS_LEFT},
    {kEditClass, kMaxHitsFieldId, WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL},
    {kUpDownClass, kMaxHitsSpinId, UDS_ARROWKEYS | UDS_SETBUDDYINT},
    {kStaticClass, kAllowedErrorsLabelId, SS_LEFT},
    {kComboBoxClass, kAllowedErrorsBoxId, WS_TABSTOP | CBS_DROPDOWNLIST},
    {kButtonClass, kAsYouTypeBoxId, WS_TABSTOP | BS_AUTOCHECKBOX},
};

int TextWidth(HDC dc, const char16_t* text) {
    Size size;
    GetTextExtentPoint32(dc, text, static_cast<int>(WideLength(text)), &size);
    return size.cx;
}

int ControlTextWidth(HDC dc, int id) {
    std::array<char16_t, 128> text{};
    GetDlgItemText(SearchBarWindow, id, text.data(), static_cast<int>(text.size()));
    return TextWidth(dc, text.data());
}

struct Placed {
    int id;
    int width;
};

}  // namespace

HWND CreateSearchBar(HWND window) {
    RegisterControlClasses();
    RegisterClass(WindowClass{0, SearchBarProc, HBRUSH{}, kSearchBarClass});
    SearchBarWindow = CreateWindow(kSearchBarClass, nullptr, WS_CHILD, 0, 0, 0, 0, window, 0);
    if (!SearchBarWindow) {
        return {};
    }
    std::vector<HWND> made;
    // A drop-down list takes the room of its open list from the height it
    // is created with.
    const int listRoom = UiFontPixelHeight() * 10;
    for (const BarControl& entry : kControls) {
        const bool dropDown = entry.className == kComboBoxClass;
        const HWND control =
            CreateWindow(entry.className, u"", WS_CHILD | WS_VISIBLE | entry.style, 0, 0, 0,
                         dropDown ? listRoom : 0, SearchBarWindow, entry.id);
        SendMessage(control, WM_SETFONT, static_cast<WPARAM>(GetUiFont().value), 0);
        made.push_back(control);
    }
    // Earlier controls lie over later ones, so that the tab order is the
    // order above.
    for (const HWND control : made) {
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    for (int errors = 0; errors <= kMaxAllowedErrors; ++errors) {
        const char16_t digit[2] = {static_cast<char16_t>(u'0' + errors), 0};
        SendMessage(Control(kAllowedErrorsBoxId), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(digit));
    }
    // The desktop field has the dialogs' edit menu (with the history), and
    // Up and Down on top of it.
    InstallEditMenu(SearchBarWindow, kSearchEditFields.data(),
                    static_cast<int>(kSearchEditFields.size()));
    Bar.fieldProc = SetWindowProc(Control(kSearchFieldId), SearchFieldProc);
    ShowSearchBarOptions();
    return SearchBarWindow;
}

void DestroySearchBar() {
    if (SearchBarWindow) {
        DestroyWindow(SearchBarWindow);
    }
    SearchBarWindow = HWND{};
    Bar = BarState{};
}

int PlaceSearchBar(int width) {
    if (!SearchBarWindow) {
        return 0;
    }
    const HDC dc = CreateCompatibleDC(HDC{});
    const HGDIOBJ oldFont = SelectObject(dc, GetUiFont());
    const int line = LineHeightOf(dc);
    const int height = line + 6;  // a drop-down list's box
    const int margin = 4;
    const int gap = 6;
    const int box = line + 16;  // a check box's square and its gaps
    const int arrow = height;   // a drop-down's arrow

    // First row: the field takes what the others leave.
    const int buttonWidth = std::max(TextWidth(dc, SelectText(TextId::Search)),
                                     TextWidth(dc, SelectText(TextId::Cancel))) +
                            2 * line;
    const int directionWidth = TextWidth(dc, u"<>") + arrow + 12;
    const int historyWidth = std::max(arrow + 12, width / 6);
    const int fieldWidth = std::max(
        6 * line, width - 2 * margin - 3 * gap - historyWidth - directionWidth - buttonWidth);
    int x = margin;
    int y = margin;
    const Placed firstRow[] = {{kSearchFieldId, fieldWidth},
                               {kHistoryBoxId, historyWidth},
                               {kDirectionBoxId, directionWidth},
                               {kSearchButtonId, buttonWidth}};
    for (const Placed& p : firstRow) {
        MoveWindow(Control(p.id), x, y, p.width, height, false);
        x += p.width + gap;
    }

    // Then the options, each group kept on one row.
    const std::vector<std::vector<Placed>> groups = {
        {{kCaseSensitiveBoxId, ControlTextWidth(dc, kCaseSensitiveBoxId) + box}},
        {{kLineBeginBoxId, ControlTextWidth(dc, kLineBeginBoxId) + box}},
        {{kWordBeginBoxId, ControlTextWidth(dc, kWordBeginBoxId) + box}},
        {{kWordEndBoxId, ControlTextWidth(dc, kWordEndBoxId) + box}},
        {{kMaxHitsLabelId, ControlTextWidth(dc, kMaxHitsLabelId) + 4},
         {kMaxHitsFieldId, TextWidth(dc, u"99999") + 10},
         {kMaxHitsSpinId, height * 2 / 3}},
        {{kAllowedErrorsLabelId, ControlTextWidth(dc, kAllowedErrorsLabelId) + 4},
         {kAllowedErrorsBoxId, TextWidth(dc, u"0") + arrow + 12}},
        {{kAsYouTypeBoxId, ControlTextWidth(dc, kAsYouTypeBoxId) + box}},
    };
    x = margin;
    y += height + gap / 2;
    for (const auto& group : groups) {
        int groupWidth = 0;
        for (const Placed& p : group) {
            groupWidth += p.width + 2;
        }
        if (x > margin && x + groupWidth > width - margin) {
            x = margin;
            y += height + gap / 2;
        }
        for (const Placed& p : group) {
            // Labels stand on the line of the text beside them.
            const bool label = p.id == kMaxHitsLabelId || p.id == kAllowedErrorsLabelId;
            MoveWindow(Control(p.id), x, label ? y + 3 : y, p.width, label ? line : height, false);
            x += p.width + 2;
        }
        x += gap * 2 - 2;
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    const int barHeight = y + height + margin + 1;
    MoveWindow(SearchBarWindow, 0, 0, width, barHeight, true);
    ShowWindow(SearchBarWindow, SW_SHOWNA);
    InvalidateRect(SearchBarWindow, nullptr, true);
    return barHeight;
}

void ShowSearchBarOptions() {
    if (!SearchBarWindow) {
        return;
    }
    ShowSearchControls(SearchBarWindow);
    SetDlgItemText(SearchBarWindow, kAllowedErrorsLabelId, SelectText(TextId::AllowedErrorsLabel));
    SetDlgItemText(SearchBarWindow, kAsYouTypeBoxId, SelectText(TextId::SearchAsYouType));
    CheckDlgButton(SearchBarWindow, kAsYouTypeBoxId, SearchAsYouType ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessage(SearchBarWindow, kAllowedErrorsBoxId, CB_SETCURSEL,
                       static_cast<WPARAM>(std::clamp(AllowedErrors, 0, kMaxAllowedErrors)), 0);
    ShowSearchBarScanning(false);
    FillHistoryBox();
}

void FocusSearchField() {
    if (!SearchBarWindow) {
        return;
    }
    const HWND field = Control(kSearchFieldId);
    SetFocus(field);
    SendMessage(field, EM_SETSEL, 0, -1);
}

void ShowSearchBarScanning(bool scanning) {
    if (SearchBarWindow) {
        SetDlgItemText(SearchBarWindow, kSearchButtonId,
                       SelectText(scanning ? TextId::Cancel : TextId::Search));
    }
}

bool IsSearchBarMessage(const MSG* msg) {
    if (!SearchBarWindow || !IsWindowVisible(SearchBarWindow) || msg == nullptr ||
        !IsChild(SearchBarWindow, msg->hwnd)) {
        return false;
    }
    // The window's own Control keys work from the bar as from the list;
    // the field keeps Ctrl+A, C, X and V.
    if (msg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 &&
        (msg->wParam == 'Q' || msg->wParam == 'F')) {
        if (msg->wParam == 'Q') {
            PostMessage(MainWindowOfBar(), WM_CLOSE, 0, 0);
        } else {
            FocusSearchField();
        }
        return true;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F3) {
        PostMessage(MainWindowOfBar(), WM_COMMAND, MAKEWPARAM(kTolerantSearchCommand, 0), 0);
        return true;
    }
    return IsDialogMessage(SearchBarWindow, msg);
}

void TypeIntoSearchField(WPARAM character) {
    FocusSearchField();
    SendMessage(Control(kSearchFieldId), WM_CHAR, character, 0);
}

void SetSearchFieldText(const char16_t* expression) {
    if (SearchBarWindow) {
        // A search from elsewhere settles what was being typed.
        Bar.uncommittedBase.reset();
        SetFieldQuietly(expression);
        FillHistoryBox();
    }
}

void RequestSearchBarSearch(bool commits) {
    if (!SearchBarWindow) {
        return;
    }
    const int code = commits ? kSearchBarCommits : kSearchBarAsYouType;
    const bool posted = Bar.request != kNoRequest;
    Bar.request = std::max(Bar.request, code);
    if (!posted) {
        PostMessage(MainWindowOfBar(), WM_COMMAND, MAKEWPARAM(kSearchBarCommand, code), 0);
    }
}

bool SearchBarRequestPending() {
    return Bar.request != kNoRequest;
}

void DropSearchBarRequest() {
    Bar.request = kNoRequest;
}

bool TakeSearchBarRequest(HWND window) {
    while (Bar.request != kNoRequest) {
        const bool commits = Bar.request == kSearchBarCommits;
        Bar.request = kNoRequest;
        SearchAsYouType = IsDlgButtonChecked(SearchBarWindow, kAsYouTypeBoxId) == BST_CHECKED;
        if (!commits && GetWindowTextLength(Control(kSearchFieldId)) == 0) {
            DropUncommittedEntry();
            ClearResultList(window, 0);
            ShowStatusText(window, StartMessageText.data());
            continue;
        }
        if (Bar.uncommittedBase) {
            SearchHistory = *Bar.uncommittedBase;
        } else if (!commits) {
            Bar.uncommittedBase = SearchHistory;
        }
        ReadSearchControls(SearchBarWindow);
        const LRESULT errors =
            SendDlgItemMessage(SearchBarWindow, kAllowedErrorsBoxId, CB_GETCURSEL, 0, 0);
        AllowedErrors = errors == CB_ERR ? 0 : static_cast<std::int32_t>(errors);
        if (commits) {
            Bar.uncommittedBase.reset();
            FillHistoryBox();
        }
        return true;
    }
    return false;
}

const std::array<HistoryEntry, kHistoryEntries>& CommittedSearchHistory() {
    return Bar.uncommittedBase ? *Bar.uncommittedBase : SearchHistory;
}

}  // namespace wf
