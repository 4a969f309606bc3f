/*
 * Runs a text field: each message arrives with the field's EditState, changes the text model,
 * caret or scroll position, and asks for a repaint where the picture changes. The rows are a
 * cached layout, so code that reads them calls EnsureRows first, and a change of text, font or
 * size drops the cache. Changed follows an edit and Moved a caret move; both bring the caret into
 * view, and Changed then tells the parent. Single-line fields have one row and scroll by pixels,
 * multi-line ones scroll by rows. Read-only is tested by the callers of Insert, not by Insert
 * itself.
 */
#include "platform/controls/edit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_state.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit_clipboard.h"
#include "platform/controls/edit_text.h"
#include "platform/controls/scroll_bar.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

// In UTF-16 units, and in force until EM_LIMITTEXT sets another. Insert applies it to typing and
// pasting.
inline constexpr int kDefaultLimit = 30000;
inline constexpr int kPadding = 2;

// What one field remembers between messages. The rows may be read only while rowsValid is true.
// The style bits are not copied here but read from the window each time, so a style change takes
// effect at once.
struct EditState {
    EditText model;
    // Passed through ControlFont wherever it is selected, so it may be null until WM_SETFONT.
    HFONT font;
    bool focused = false;
    // True from a left press until the release or a focus change; mouse moves extend the selection
    // only while it is set.
    bool selecting = false;
    int limit = kDefaultLimit;
    int scrollX = 0;  // single-line: pixels scrolled off to the left
    int topRow = 0;   // multi-line: first row shown
    std::vector<EditRow> rows;
    bool rowsValid = false;
    // Null unless the field is multi-line and was created with WS_VSCROLL; its presence also
    // narrows the text area.
    HWND bar;
};

bool HasStyle(HWND hwnd, unsigned style) {
    return (GetWindowStyle(hwnd) & style) != 0;
}
bool IsMultiLine(HWND hwnd) {
    return HasStyle(hwnd, ES_MULTILINE);
}
bool IsReadOnly(HWND hwnd) {
    return HasStyle(hwnd, ES_READONLY);
}

// Pixel width of count units in the font selected into hdc. The text goes by its length, so a
// piece from the middle of the string can be measured in place.
int Measure(HDC hdc, const char16_t* text, int count) {
    Size size;
    GetTextExtentPoint32(hdc, text, count, &size);
    return size.cx;
}

Rect TextArea(HWND hwnd, const EditState& s) {
    Rect r;
    GetClientRect(hwnd, &r);
    // A client 100 wide with a border has an inset of 3, so the text runs from 3 to 97. A bar 13
    // wide then moves the right edge to 97 - 13 + 2 = 86, as the padding is not needed beside the
    // bar.
    const int inset = (HasStyle(hwnd, WS_BORDER) ? 1 : 0) + kPadding;
    r = {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
    if (s.bar) {
        r.right = std::max(r.left, r.right - ScrollBarWidth() + kPadding);
    }
    return r;
}

void EnsureRows(HWND hwnd, EditState& s) {
    if (s.rowsValid) {
        return;
    }
    if (!IsMultiLine(hwnd)) {
        // One row over the whole text lets painting and hit testing treat both kinds of field
        // alike.
        s.rows = {{0, s.model.Length()}};
    } else {
        ControlFontContext dc(hwnd, s.font);
        const HDC hdc = dc.Get();
        // The wrap width depends on the font, the client size and the bar, which is why a change
        // of font or size drops the rows. It is kept at 1 or more for a field narrower than its
        // insets. The lambda copies the context handle, which stays open until this block ends.
        s.rows = s.model.WrapRows(std::max(TextArea(hwnd, s).Width(), 1),
                                  [hdc](const char16_t* t, int n) { return Measure(hdc, t, n); });
    }
    s.rowsValid = true;
}

int VisibleRows(HWND hwnd, const EditState& s) {
    // Counts whole rows only: a height of 100 with 15-pixel lines gives 6, though painting also
    // shows the part of the seventh. The floor of 1 keeps paging moving in a very low field.
    return std::max(1, TextArea(hwnd, s).Height() / ControlLineHeight(hwnd, s.font));
}

void UpdateBar(HWND hwnd, EditState& s) {
    if (!s.bar) {
        return;
    }
    EnsureRows(hwnd, s);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    // nMax is the last row's index, not the row count. With 20 rows and 6 in view the bar's
    // highest position is 19 - 6 + 1 = 14, the same limit that ScrollRows computes.
    info.nMax = static_cast<int>(s.rows.size()) - 1;
    info.nPage = static_cast<UINT>(VisibleRows(hwnd, s));
    info.nPos = s.topRow;
    SetScrollInfo(s.bar, SB_CTL, &info, true);
}

void ScrollToCaret(HWND hwnd, EditState& s) {
    EnsureRows(hwnd, s);
    const Rect area = TextArea(hwnd, s);
    if (IsMultiLine(hwnd)) {
        // Scrolls no further than needed. With topRow 3, 6 rows in view and the caret in row 12,
        // topRow becomes 7 and the caret's row is the last one shown. Afterwards topRow is not
        // past the caret's row.
        const int row = RowOfPosition(s.rows, s.model.Caret());
        const int visible = VisibleRows(hwnd, s);
        if (row < s.topRow) {
            s.topRow = row;
        } else if (row >= s.topRow + visible) {
            s.topRow = row - visible + 1;
        }
        UpdateBar(hwnd, s);
        return;
    }
    ControlFontContext dc(hwnd, s.font);
    const int caretX = Measure(dc.Get(), s.model.Text().data(), s.model.Caret());
    // One pixel is held back so that the caret still shows at the right edge.
    const int width = std::max(area.Width() - 1, 1);
    if (caretX - s.scrollX < 0) {
        // Going left, the caret lands a third of the way in, so that some text before it can be
        // seen. With width 90, scrollX 80 and caretX 50, scrollX becomes 20. Going right, the
        // caret stops at the edge: caretX 200 gives 110.
        s.scrollX = std::max(0, caretX - width / 3);
    } else if (caretX - s.scrollX > width) {
        s.scrollX = caretX - width;
    }
    // Without ES_AUTOHSCROLL the text stays at its left edge; Insert refuses text that would not
    // fit.
    if (!HasStyle(hwnd, ES_AUTOHSCROLL)) {
        s.scrollX = 0;
    }
}

// The caret is drawn by Paint, so a move shows only after a repaint. The parent is not told, as
// the text is the same.
void Moved(HWND hwnd, EditState& s) {
    ScrollToCaret(hwnd, s);
    Repaint(hwnd);
}

void Changed(HWND hwnd, EditState& s) {
    // The rows go first, because ScrollToCaret needs a layout of the new text. The parent is told
    // last: its handler may read the text or set it again, and should find the field settled.
    s.rowsValid = false;
    Moved(hwnd, s);
    NotifyParent(hwnd, EN_CHANGE);
}

// The text position nearest to a point in client coordinates.
int PositionFromPoint(HWND hwnd, EditState& s, Point p) {
    EnsureRows(hwnd, s);
    const Rect area = TextArea(hwnd, s);
    int row = 0;
    int x0 = area.left - s.scrollX;
    if (IsMultiLine(hwnd)) {
        const int line = ControlLineHeight(hwnd, s.font);
        // The clamp needs at least one row to index. A point above or below the text ends up in
        // the first or last row.
        row =
            std::clamp(s.topRow + (p.y - area.top) / line, 0, static_cast<int>(s.rows.size()) - 1);
        x0 = area.left;
    }
    const EditRow r = s.rows[static_cast<std::size_t>(row)];
    ControlFontContext dc(hwnd, s.font);
    const char16_t* text = s.model.Text().data();
    int x = x0;
    for (int i = r.start; i < r.end; ++i) {
        const int w = Measure(dc.Get(), text + i, 1);
        // The middle of a character divides the positions: for one 8 wide starting at x 10, a
        // point at 13 gives the position before it and a point at 14 the one after. Past the row's
        // last character the answer is the row's end.
        if (p.x < x + w / 2) {
            return i;
        }
        x += w;
    }
    return r.end;
}

void DrawRow(HDC hdc, const EditState& s, const EditRow& r, int x, int y, const Rect& clip,
             COLORREF textColor) {
    const char16_t* text = s.model.Text().data();
    // Clamping cuts the selection to this row. For row 10 to 20 and selection 15 to 30 the pieces
    // are 10-15, 15-20 and an empty one. A selection wholly outside the row leaves the middle
    // piece empty, so nothing is highlighted.
    const int selStart = std::clamp(s.model.SelectionStart(), r.start, r.end);
    const int selEnd = std::clamp(s.model.SelectionEnd(), r.start, r.end);
    const int pieces[4] = {r.start, selStart, selEnd, r.end};
    for (int k = 0; k < 3; ++k) {
        const int count = pieces[k + 1] - pieces[k];
        if (count <= 0) {
            continue;
        }
        const bool selected = k == 1;
        SetTextColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
        // The highlight is the opaque background of the selected text itself; the other pieces are
        // drawn transparent over the field's own background.
        SetBkMode(hdc, selected ? OPAQUE : TRANSPARENT);
        ExtTextOut(hdc, x, y, ETO_CLIPPED, &clip, text + pieces[k], count);
        // Each piece starts where the one before it ended, so x moves on by the width just drawn.
        x += Measure(hdc, text + pieces[k], count);
    }
}

void Paint(HWND hwnd, EditState& s) {
    EnsureRows(hwnd, s);
    const ControlPaint paint(hwnd, s.font);
    const HDC hdc = paint.Dc();
    Rect client = paint.Client();
    // A field that cannot be edited asks the parent for the colours of static text instead.
    const bool plain = IsReadOnly(hwnd) || !IsWindowEnabled(hwnd);
    const HBRUSH background =
        RequestControlColors(hwnd, hdc, plain ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, COLOR_WINDOW);
    // Read after the colour request, since the parent may have changed it, and kept in a variable
    // because DrawRow sets the context's text colour for each piece.
    const COLORREF textColor =
        IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    // Covers the whole client area, so the outline and the text have to come after it.
    FillRect(hdc, &client, background);
    if (HasStyle(hwnd, WS_BORDER)) {
        DrawOutline(hdc, client, GetSysColor(COLOR_BTNSHADOW));
    }
    const Rect area = TextArea(hwnd, s);
    const int line = LineHeightOf(hdc);
    const int first = IsMultiLine(hwnd) ? s.topRow : 0;
    const int caretRow = RowOfPosition(s.rows, s.model.Caret());
    // A single line sits in the middle of the control.
    const int singleTop = area.top + std::max(0, (area.Height() - line) / 2);
    for (int row = first; row < static_cast<int>(s.rows.size()); ++row) {
        const int y = IsMultiLine(hwnd) ? area.top + (row - first) * line : singleTop;
        // Stops at the first row that starts below the area. A row that is only partly inside is
        // still drawn, cut off by the clip rectangle.
        if (y >= area.bottom) {
            break;
        }
        const int x = area.left - (IsMultiLine(hwnd) ? 0 : s.scrollX);
        const EditRow& r = s.rows[static_cast<std::size_t>(row)];
        DrawRow(hdc, s, r, x, y, area, textColor);
        // The caret shows only with the focus and without a selection. It is one pixel wide and is
        // cut to the text area, so it cannot run over the border when the line is higher than the
        // field.
        if (s.focused && row == caretRow && !s.model.HasSelection()) {
            const int cx =
                x + Measure(hdc, s.model.Text().data() + r.start, s.model.Caret() - r.start);
            const Rect caret = Intersect({cx, y, cx + 1, y + line}, area);
            FillColor(hdc, caret, textColor);
        }
    }
}

bool ShiftDown() {
    // GetKeyState sets the high bit while the key is down, which makes the value negative.
    return GetKeyState(VK_SHIFT) < 0;
}

bool ControlDown() {
    return GetKeyState(VK_CONTROL) < 0;
}

// Caret position one row up or down at about the same x.
int VerticalNeighbour(HWND hwnd, EditState& s, int direction) {
    EnsureRows(hwnd, s);
    const int row = RowOfPosition(s.rows, s.model.Caret());
    const int target = row + direction;
    // In the first row going up, or the last going down, the caret stays where it is.
    if (target < 0 || target >= static_cast<int>(s.rows.size())) {
        return s.model.Caret();
    }
    ControlFontContext dc(hwnd, s.font);
    const EditRow& from = s.rows[static_cast<std::size_t>(row)];
    // The distance is measured from the caret's present place on each call. No wanted column is
    // remembered, so passing through a short row changes where the caret goes next.
    const int x =
        Measure(dc.Get(), s.model.Text().data() + from.start, s.model.Caret() - from.start);
    const Rect area = TextArea(hwnd, s);
    const int line = LineHeightOf(dc.Get());
    return PositionFromPoint(hwnd, s,
                             {area.left + x, area.top + (target - s.topRow) * line + line / 2});
}

// Cases that break have moved the caret and share the Moved call at the end. Those that return
// either did nothing or, for Delete, went through Changed, which already includes it.
void KeyDown(HWND hwnd, EditState& s, int key) {
    EnsureRows(hwnd, s);
    const int caret = s.model.Caret();
    // A reference into s.rows, good only until the rows are rebuilt; Home and End use it before
    // anything drops them.
    const EditRow& row = s.rows[static_cast<std::size_t>(RowOfPosition(s.rows, caret))];
    switch (key) {
        case VK_LEFT:
            s.model.MoveCaret(
                ControlDown() ? s.model.PreviousWordStart(caret) : s.model.PreviousPosition(caret),
                ShiftDown());
            break;
        case VK_RIGHT:
            s.model.MoveCaret(
                ControlDown() ? s.model.NextWordEnd(caret) : s.model.NextPosition(caret),
                ShiftDown());
            break;
        case VK_HOME:
            s.model.MoveCaret(IsMultiLine(hwnd) ? row.start : 0, ShiftDown());
            break;
        case VK_END:
            s.model.MoveCaret(IsMultiLine(hwnd) ? row.end : s.model.Length(), ShiftDown());
            break;
        case VK_UP:
        case VK_DOWN:
            if (!IsMultiLine(hwnd)) {
                return;
            }
            s.model.MoveCaret(VerticalNeighbour(hwnd, s, key == VK_UP ? -1 : 1), ShiftDown());
            break;
        case VK_DELETE:
            if (!IsReadOnly(hwnd) &&
                (ControlDown() ? s.model.DeleteWordForward() : s.model.DeleteForward())) {
                Changed(hwnd, s);
            }
            return;
        default:
            return;
    }
    Moved(hwnd, s);
}

// Whether the text with the selection replaced still fits the field.
bool FitsWithout(HWND hwnd, const EditState& s, std::u16string_view text) {
    // Builds the text as it would be after the edit and measures that, so the space freed by the
    // selection counts.
    std::u16string next = s.model.Text();
    next.replace(static_cast<std::size_t>(s.model.SelectionStart()),
                 static_cast<std::size_t>(s.model.SelectionEnd() - s.model.SelectionStart()),
                 text.data(), text.size());
    ControlFontContext dc(hwnd, s.font);
    return Measure(dc.Get(), next.data(), static_cast<int>(next.size())) <=
           TextArea(hwnd, s).Width();
}

void Insert(HWND hwnd, EditState& s, std::u16string_view text) {
    // The selected text is about to go, so it does not count against the limit. With limit 10,
    // length 10 and 3 units selected, room is 3, and pasting 5 units keeps the first 3.
    const int room =
        s.limit - (s.model.Length() - (s.model.SelectionEnd() - s.model.SelectionStart()));
    // Empty text goes on even without room, since replacing with nothing can only shorten the
    // text.
    if (room <= 0 && !text.empty()) {
        return;
    }
    if (static_cast<int>(text.size()) > room) {
        text = text.substr(0, static_cast<std::size_t>(room));
    }
    // Tested after the cut to the limit, on what would really go in. Text that is too wide is
    // refused whole, not shortened until it fits.
    if (!IsMultiLine(hwnd) && !HasStyle(hwnd, ES_AUTOHSCROLL) && !FitsWithout(hwnd, s, text)) {
        return;  // a field that does not scroll takes only what it can show
    }
    if (s.model.ReplaceSelection(text)) {
        Changed(hwnd, s);
    }
}

void Copy(HWND hwnd, const EditState& s) {
    // Without a selection the clipboard keeps what it had.
    if (s.model.HasSelection()) {
        PutClipboardText(hwnd, s.model.SelectedText());
    }
}

void Paste(HWND hwnd, EditState& s) {
    std::u16string text;
    if (IsReadOnly(hwnd) || !GetClipboardTextFor(hwnd, &text)) {
        return;
    }
    if (!IsMultiLine(hwnd)) {
        // A single-line field takes the text up to the first line break: "ab", a break, then "cd"
        // pastes as "ab".
        const std::size_t end = text.find_first_of(u"\r\n");
        if (end != std::u16string::npos) {
            text.resize(end);
        }
    }
    Insert(hwnd, s, text);
}

void Clear(HWND hwnd, EditState& s) {
    if (!IsReadOnly(hwnd) && s.model.HasSelection() && s.model.ReplaceSelection({})) {
        Changed(hwnd, s);
    }
}

// Editing shortcuts arrive here as control characters, while caret keys and Delete come through
// KeyDown.
void Char(HWND hwnd, EditState& s, char16_t c) {
    switch (c) {
        case 1:  // Ctrl+A
            s.model.Select(0, -1);
            Moved(hwnd, s);
            return;
        case 3:  // Ctrl+C
            Copy(hwnd, s);
            return;
        case 22:  // Ctrl+V
            Paste(hwnd, s);
            return;
        case 24:  // Ctrl+X
            if (!IsReadOnly(hwnd)) {
                // Copy comes before Clear, which removes the selection it reads. In a read-only
                // field the shortcut does nothing at all, not even the copy.
                Copy(hwnd, s);
                Clear(hwnd, s);
            }
            return;
        case 8:  // Backspace, with Ctrl the word before the caret
            if (!IsReadOnly(hwnd) &&
                (ControlDown() ? s.model.DeleteWordBackward() : s.model.DeleteBackward())) {
                Changed(hwnd, s);
            }
            return;
        case 13:
            // A line break is stored as a carriage return and a line feed. A single-line field
            // ignores the key.
            if (IsMultiLine(hwnd) && !IsReadOnly(hwnd)) {
                Insert(hwnd, s, u"\r\n");
            }
            return;
        default:
            break;
    }
    // Control characters without a case above, such as Tab or Escape, are dropped here.
    if (c < 32 || IsReadOnly(hwnd)) {
        return;
    }
    if (HasStyle(hwnd, ES_NUMBER) && (c < u'0' || c > u'9')) {
        return;
    }
    Insert(hwnd, s, std::u16string_view(&c, 1));
}

void ScrollRows(HWND hwnd, EditState& s, int code, int thumb) {
    EnsureRows(hwnd, s);
    const int visible = VisibleRows(hwnd, s);
    // The highest topRow that still fills the view: 20 rows with 6 in view give 14, and text
    // shorter than the view gives 0.
    const int last = std::max(0, static_cast<int>(s.rows.size()) - visible);
    int top = s.topRow;
    if (!TopRowForScrollCode(code, thumb, s.topRow, visible, last, &top)) {
        return;
    }
    top = std::clamp(top, 0, last);
    if (top != s.topRow) {
        // The caret stays where it was and may leave the view; the next Moved brings it back.
        s.topRow = top;
        UpdateBar(hwnd, s);
        Repaint(hwnd);
    }
}

void Create(HWND hwnd, EditState& s, const CreateParams* params) {
    if (params != nullptr && params->title != nullptr) {
        // The title goes straight to the model, so the parent gets no EN_CHANGE while the field is
        // being created. The rows are still invalid at this point and are laid out when first
        // needed.
        s.model.SetText(params->title);
    }
    if (IsMultiLine(hwnd) && HasStyle(hwnd, WS_VSCROLL)) {
        s.bar = CreateOwnScrollBar(hwnd);
    }
}

void Resize(HWND hwnd, EditState& s) {
    if (s.bar) {
        PlaceOwnScrollBar(hwnd, s.bar);
    }
    // A new width wraps the text differently, so the rows are dropped before the caret is looked
    // for. Only the layout changes, so the parent is not told.
    s.rowsValid = false;
    ScrollToCaret(hwnd, s);
    Repaint(hwnd);
}

LRESULT GetSelection(const EditState& s, WPARAM wParam, LPARAM lParam) {
    const auto start = static_cast<DWORD>(s.model.SelectionStart());
    const auto end = static_cast<DWORD>(s.model.SelectionEnd());
    // Either pointer may be null; the caller then has the packed answer alone.
    if (wParam) {
        *reinterpret_cast<DWORD*>(wParam) = start;
    }
    if (lParam) {
        *reinterpret_cast<DWORD*>(lParam) = end;
    }
    // Start goes in the low 16 bits and end in the high 16: a selection of 3 to 7 answers
    // 0x00070003. Positions above 65535 do not fit there, but the pointers receive them in full.
    return static_cast<LRESULT>(MAKELPARAM(start, end) & 0xFFFFFFFF);
}

LRESULT GetText(const EditState& s, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<char16_t*>(buffer);
    if (out == nullptr || size == 0) {
        return 0;
    }
    // The size includes the closing zero: with size 5 a text of 6 units is cut to 4, and the
    // answer is 4.
    const int count = std::min(static_cast<int>(size) - 1, s.model.Length());
    std::copy_n(s.model.Text().data(), count, out);
    out[count] = 0;
    return count;
}

// Cases that return have answered the message; those that break go on to DefControlProc at the
// end.
LRESULT HandleMessage(HWND hwnd, EditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            Create(hwnd, s, reinterpret_cast<const CreateParams*>(lParam));
            return 0;
        case WM_SIZE:
            Resize(hwnd, s);
            return 0;
        case WM_SETFONT:
            s.font = HFONT{static_cast<std::uint32_t>(wParam)};
            // Character widths differ between fonts, so the old row breaks no longer hold.
            s.rowsValid = false;
            Repaint(hwnd);
            return 0;
        case WM_PAINT:
            Paint(hwnd, s);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Updates s.focused first, since the notification code below is chosen from it.
            // Handling both messages here keeps them from DefControlProc, which would not notify
            // the parent.
            ShowFocusChange(hwnd, message, s.focused);
            s.selecting = false;
            NotifyParent(hwnd, s.focused ? EN_SETFOCUS : EN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            // DLGC_WANTALLKEYS makes a dialog leave Enter to the field, where it becomes a line
            // break. Without it Enter goes to the dialog's default button.
            if (IsMultiLine(hwnd) && HasStyle(hwnd, ES_WANTRETURN) && !IsReadOnly(hwnd)) {
                code |= DLGC_WANTALLKEYS;
            }
            return code;
        }
        case WM_SETTEXT: {
            const auto* text = reinterpret_cast<const char16_t*>(lParam);
            std::u16string next = text != nullptr ? text : u"";
            // Setting the same text again changes nothing and sends no EN_CHANGE, which also ends
            // the round when a parent sets the text from its own EN_CHANGE handler.
            if (next != s.model.Text()) {
                s.model.SetText(std::move(next));
                // Scrolling starts again from the beginning, and Changed then moves it only as far
                // as the caret needs.
                s.topRow = 0;
                s.scrollX = 0;
                Changed(hwnd, s);
            }
            return 1;
        }
        case WM_GETTEXT:
            return GetText(s, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return s.model.Length();
        case WM_LBUTTONDOWN: {
            // Taking the focus sends WM_SETFOCUS, which clears selecting, so the flag is set
            // further down, after this call.
            if (GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            const int pos =
                PositionFromPoint(hwnd, s, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            s.model.MoveCaret(pos, (wParam & MK_SHIFT) != 0);
            s.selecting = true;
            Moved(hwnd, s);
            return 0;
        }
        case WM_MOUSEMOVE:
            // The button is tested as well, because it may have been let go where this field did
            // not get the release.
            if (s.selecting && (wParam & MK_LBUTTON)) {
                s.model.MoveCaret(
                    PositionFromPoint(hwnd, s, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), true);
                Moved(hwnd, s);
            }
            return 0;
        case WM_LBUTTONUP:
            s.selecting = false;
            return 0;
        case WM_KEYDOWN:
            KeyDown(hwnd, s, static_cast<int>(wParam));
            return 0;
        case WM_CHAR:
            Char(hwnd, s, static_cast<char16_t>(wParam));
            return 0;
        case WM_VSCROLL:
            // The bar is told apart by its handle in lParam; scroll messages from another one are
            // ignored.
            if (HWND::FromParam(lParam) == s.bar) {
                ScrollRows(hwnd, s, LOWORD(wParam), HIWORD(wParam));
            }
            return 0;
        case WM_MOUSEWHEEL:
            // A text with its own scroll bar scrolls; any other passes the
            // wheel on to the window it belongs to.
            if (!s.bar) {
                break;
            }
            EnsureRows(hwnd, s);
            // The wheel is turned into an absolute row, as if the thumb had been put there, and
            // ScrollRows clamps it: from row 1, three rows up asks for -2 and gets 0.
            ScrollRows(hwnd, s, SB_THUMBPOSITION, s.topRow + WheelRows(wParam));
            return 0;
        case WM_CUT:
            if (!IsReadOnly(hwnd)) {
                Copy(hwnd, s);
                Clear(hwnd, s);
            }
            return 0;
        case WM_COPY:
            Copy(hwnd, s);
            return 0;
        case WM_PASTE:
            Paste(hwnd, s);
            return 0;
        case WM_CLEAR:
            Clear(hwnd, s);
            return 0;
        case EM_GETSEL:
            return GetSelection(s, wParam, lParam);
        case EM_SETSEL:
            s.model.Select(static_cast<int>(wParam), static_cast<int>(lParam));
            Moved(hwnd, s);
            return 0;
        case EM_REPLACESEL: {
            const auto* text = reinterpret_cast<const char16_t*>(lParam);
            // Goes straight to the model, so the limit, the width test and the read-only style do
            // not apply to this message.
            if (text != nullptr && s.model.ReplaceSelection(text)) {
                Changed(hwnd, s);
            }
            return 0;
        }
        case EM_LIMITTEXT:
            // Zero means practically no limit; larger values are capped so that they fit an int.
            s.limit =
                wParam == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
            return 0;
        case EM_SETREADONLY: {
            const std::uint32_t style = GetWindowStyle(hwnd);
            // The style bit is the only record of read-only. The repaint is needed because the
            // colour request differs between the two states.
            SetWindowStyle(hwnd, wParam ? style | ES_READONLY : style & ~ES_READONLY);
            Repaint(hwnd);
            return 1;
        }
        case EM_GETLINECOUNT:
            EnsureRows(hwnd, s);
            // Counts rows as wrapped on screen, not line breaks; a single-line field answers 1.
            return static_cast<LRESULT>(s.rows.size());
        case EM_SCROLLCARET:
            Moved(hwnd, s);
            return 1;
        default:
            break;
    }
    return DefControlProc(hwnd, message, wParam, lParam, s.font, s.focused);
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // HandleMessage is handed over as the function to run with the EditState.
    return RunControlProc<EditState>(hwnd, message, wParam, lParam, HandleMessage);
}

}  // namespace wf
