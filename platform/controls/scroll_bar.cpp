/*
 * Draws a vertical scroll bar and turns pen, key and timer input into WM_VSCROLL messages to the
 * parent. The bar does not move its own position on such input: the parent answers by setting a
 * new one, which arrives through SetInfo. Only a thumb drag keeps a position of its own, trackPos,
 * until the pen is lifted. Drawing and hit testing both take their rectangles from LayOut, so what
 * is drawn is also what can be hit. The functions at the end find the bar's window and pass their
 * request on as SBM_ messages.
 */
#include "platform/controls/scroll_bar.h"

#include <algorithm>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_state.h"
#include "platform/controls/control_support.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

// Auto-repeat of an arrow or page area held under the pen.
inline constexpr UINT kRepeatTimer = 1;
// An arrow or page area acts at once when pressed, again after this delay, and from then on every
// kRepeatMs.
inline constexpr UINT kFirstRepeatMs = 400;
inline constexpr UINT kRepeatMs = 80;

enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// What a paint of the bar depends on, beyond the pressed part and the size.
struct Drawn {
    Rect thumb;
    bool scrollable = false;
    bool operator==(const Drawn&) const = default;
};

// SetInfo keeps max at or above min, and pos between min and the last position, max - (page - 1),
// or min if that is lower. A page of 0 counts like a page of 1: the whole range can be reached.
struct ScrollBarState {
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
    Part pressed = Part::None;
    // Where the dragged thumb stands; pos remains what the parent last set. It is meaningful only
    // while pressed is Thumb.
    int trackPos = 0;
    int dragOffset = 0;  // pen offset from the thumb's top at the grab
    // What the last paint showed: a change made without redraw is still to
    // be drawn by the next change that asks for one.
    Drawn painted;
    bool everPainted = false;
};

struct Layout {
    Rect up, track, thumb, down;
};

// The thumb takes the share of the track that the page has of the range: with a track of 100, a
// range of 0 to 19 and a page of 5 it is 100 * 5 / 20 = 25 long. It does not shrink below half an
// arrow, so it can still be grabbed, and without a page it is as long as an arrow. The track's
// length limits it in any case.
int ThumbLength(const ScrollBarState& s, int trackLength, int arrow) {
    const int span = s.max - s.min + 1;
    int length = arrow;
    if (s.page > 0 && span > 0) {
        length = std::max(arrow / 2,
                          static_cast<int>(static_cast<long long>(trackLength) * s.page / span));
    }
    return std::min(length, trackLength);
}

Layout LayOut(HWND hwnd, const ScrollBarState& s, int shownPos) {
    Rect c;
    GetClientRect(hwnd, &c);
    // In a bar lower than two square arrows the arrows share the height, and little or no track is
    // left between them.
    const int arrow = std::min(c.Width(), c.Height() / 2);
    Layout l;
    l.up = {c.left, c.top, c.right, c.top + arrow};
    l.down = {c.left, c.bottom - arrow, c.right, c.bottom};
    l.track = {c.left, l.up.bottom, c.right, l.down.top};
    const int trackLength = l.track.Height();
    const int thumb = ThumbLength(s, trackLength, arrow);
    const int last = std::max(s.min, s.max - std::max(s.page - 1, 0));
    const int room = trackLength - thumb;
    int offset = 0;
    if (last > s.min && room > 0) {
        const int p = std::clamp(shownPos, s.min, last);
        // Continuing the example of ThumbLength: the last position is 15 and the room 100 - 25 =
        // 75, so position 6 puts the thumb 75 * 6 / 15 = 30 below the track's top. The wide
        // product keeps large ranges from overflowing.
        offset = static_cast<int>(static_cast<long long>(room) * (p - s.min) / (last - s.min));
    }
    l.thumb = {c.left, l.track.top + offset, c.right, l.track.top + offset + thumb};
    return l;
}

// A page that covers the whole range leaves nothing to scroll: the bar
// then shows no thumb and grey arrows, as with an empty range.
bool Scrollable(const ScrollBarState& s) {
    return s.max - std::max(s.page - 1, 0) > s.min;
}

Part HitTest(HWND hwnd, const ScrollBarState& s, Point p) {
    const Layout l = LayOut(hwnd, s, s.pos);
    // The arrows are tested before Scrollable, so they can be pressed and notify even when there
    // is nothing to scroll.
    if (l.up.Contains(p)) {
        return Part::LineUp;
    }
    if (l.down.Contains(p)) {
        return Part::LineDown;
    }
    if (!Scrollable(s)) {
        return Part::None;
    }
    if (l.thumb.Contains(p)) {
        return Part::Thumb;
    }
    if (l.track.Contains(p)) {
        return p.y < l.thumb.top ? Part::PageUp : Part::PageDown;
    }
    return Part::None;
}

// The parent handles the message before this returns and may set range or position meanwhile, so
// the state can differ afterwards. Only the low 16 bits of the position fit into wParam; during a
// drag SBM_GETSCROLLINFO with SIF_TRACKPOS gives it whole.
void Notify(HWND hwnd, int code, int pos) {
    const HWND parent = GetParent(hwnd);
    SendMessage(parent, WM_VSCROLL,
                MAKEWPARAM(static_cast<unsigned>(code), static_cast<unsigned>(pos) & 0xFFFF),
                hwnd.ToParam());
}

// Callers pass arrows and page areas only; the thumb sends its own codes from PenMove and PenUp.
int CodeOf(Part part) {
    switch (part) {
        case Part::LineUp:
            return SB_LINEUP;
        case Part::PageUp:
            return SB_PAGEUP;
        case Part::PageDown:
            return SB_PAGEDOWN;
        case Part::LineDown:
            return SB_LINEDOWN;
        default:
            return SB_ENDSCROLL;
    }
}

// The way back from a thumb top, in client coordinates, to a position. Any position will do for
// the layout, as only lengths are used from it.
int PositionAt(HWND hwnd, const ScrollBarState& s, int thumbTop) {
    const Layout l = LayOut(hwnd, s, s.min);
    const int room = l.track.Height() - l.thumb.Height();
    const int last = std::max(s.min, s.max - std::max(s.page - 1, 0));
    if (room <= 0) {
        return s.min;
    }
    const int offset = std::clamp(thumbTop - l.track.top, 0, room);
    // Adding half the room rounds to the nearest position: with room 75 and positions 0 to 15, an
    // offset of 32 gives (480 + 37) / 75 = 6 and 33 gives (495 + 37) / 75 = 7.
    return s.min +
           static_cast<int>((static_cast<long long>(offset) * (last - s.min) + room / 2) / room);
}

// Pressed part, enabled state and size are not part of the result, so the code that handles a
// change of those calls Repaint itself instead of relying on the comparison in SetInfo.
Drawn DrawnState(HWND hwnd, const ScrollBarState& s) {
    const bool tracking = s.pressed == Part::Thumb;
    return {LayOut(hwnd, s, tracking ? s.trackPos : s.pos).thumb, Scrollable(s)};
}

void Paint(HWND hwnd, ScrollBarState& s) {
    // Recorded from the same position the drawing below uses, so that SetInfo can later tell
    // whether the picture would differ.
    s.painted = DrawnState(hwnd, s);
    s.everPainted = true;
    const ControlPaint paint(hwnd, HFONT{});
    const HDC hdc = paint.Dc();
    const bool tracking = s.pressed == Part::Thumb;
    const Layout l = LayOut(hwnd, s, tracking ? s.trackPos : s.pos);
    FillColor(hdc, l.track, GetSysColor(COLOR_SCROLLBAR));
    DrawOutline(hdc, l.track, GetSysColor(COLOR_BTNSHADOW));
    const bool enabled = IsWindowEnabled(hwnd) && Scrollable(s);
    const COLORREF arrow = enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
    DrawButtonFace(hdc, l.up, s.pressed == Part::LineUp);
    DrawArrow(hdc, l.up, ArrowDirection::Up, arrow);
    DrawButtonFace(hdc, l.down, s.pressed == Part::LineDown);
    DrawArrow(hdc, l.down, ArrowDirection::Down, arrow);
    if (enabled) {
        DrawButtonFace(hdc, l.thumb, false);
    }
}

void PenDown(HWND hwnd, ScrollBarState& s, Point p) {
    s.pressed = HitTest(hwnd, s, p);
    if (s.pressed == Part::None) {
        return;
    }
    // With the capture, moves and the release still arrive when the pen leaves the narrow bar.
    SetCapture(hwnd);
    if (s.pressed == Part::Thumb) {
        const Layout l = LayOut(hwnd, s, s.pos);
        // PenMove takes this off again, so the thumb does not jump to put its top under the pen
        // when the drag starts.
        s.dragOffset = p.y - l.thumb.top;
        s.trackPos = s.pos;
    } else {
        Notify(hwnd, CodeOf(s.pressed), s.pos);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs);
    }
    Repaint(hwnd);
}

void PenMove(HWND hwnd, ScrollBarState& s, Point p) {
    if (s.pressed != Part::Thumb) {
        return;
    }
    const int pos = PositionAt(hwnd, s, p.y - s.dragOffset);
    if (pos != s.trackPos) {
        // Stored before the parent is told, so that a query for the track position from its
        // handler gets the new value.
        s.trackPos = pos;
        Repaint(hwnd);
        Notify(hwnd, SB_THUMBTRACK, pos);
    }
}

void PenUp(HWND hwnd, ScrollBarState& s) {
    if (s.pressed == Part::None) {
        return;
    }
    const Part was = s.pressed;
    // Must come before ReleaseCapture, which can send WM_CAPTURECHANGED and so lead back here. The
    // inner call then finds None and returns; otherwise the parent would be told of the end twice.
    s.pressed = Part::None;
    KillTimer(hwnd, kRepeatTimer);
    ReleaseCapture();
    Repaint(hwnd);
    if (was == Part::Thumb) {
        // A drag also ends this way when the capture is lost, with the last tracked position as
        // its result.
        Notify(hwnd, SB_THUMBPOSITION, s.trackPos);
    }
    Notify(hwnd, SB_ENDSCROLL, s.pos);
}

// The first tick comes after the longer delay; setting the same timer again then shortens the
// period. A tick that finds neither an arrow nor a page area pressed stops the timer.
void Repeat(HWND hwnd, ScrollBarState& s) {
    if (s.pressed == Part::None || s.pressed == Part::Thumb) {
        KillTimer(hwnd, kRepeatTimer);
        return;
    }
    // A page area repeats only while the thumb has not reached the pen.
    SetTimer(hwnd, kRepeatTimer, kRepeatMs);
    Notify(hwnd, CodeOf(s.pressed), s.pos);
}

// Keys only notify, as the pen does; Home and End are sent as codes of their own, and pos goes
// along unchanged.
bool KeyDown(HWND hwnd, ScrollBarState& s, int key) {
    int code = -1;
    switch (key) {
        case VK_UP:
            code = SB_LINEUP;
            break;
        case VK_DOWN:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        default:
            return false;
    }
    Notify(hwnd, code, s.pos);
    return true;
}

bool SetInfo(HWND hwnd, ScrollBarState& s, const SCROLLINFO& info, bool redraw) {
    if (info.fMask & SIF_RANGE) {
        s.min = info.nMin;
        s.max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE) {
        s.page = static_cast<int>(std::min<UINT>(info.nPage, 0x7FFFFFFF));
    }
    if (info.fMask & SIF_POS) {
        s.pos = info.nPos;
    }
    // Comes after all fields are taken over, so range, page and position set in one call are
    // checked against each other. With 0 to 19 and a page of 5, a position of 18 becomes 15; a
    // shrinking range pulls the old position along even without SIF_POS.
    s.pos = std::clamp(s.pos, s.min, std::max(s.min, s.max - std::max(s.page - 1, 0)));
    // Nobody else draws over a control, so a redraw that would give the
    // pixels on screen again is left out: the result list sets its range
    // after every hit of a scan, and the thumb moves only now and then.
    if (redraw && (!s.everPainted || DrawnState(hwnd, s) != s.painted)) {
        Repaint(hwnd);
    }
    return true;
}

// The bar meant by (hwnd, bar): the control itself or a control's own bar.
HWND BarWindow(HWND hwnd, int bar) {
    if (bar == SB_CTL) {
        return hwnd;
    }
    // Any value but SB_CTL and SB_VERT gives a null handle.
    return bar == SB_VERT ? GetDlgItem(hwnd, kOwnScrollBarId) : HWND{};
}

LRESULT HandleMessage(HWND hwnd, ScrollBarState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const Point pen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_PAINT:
            Paint(hwnd, s);
            return 0;
        case WM_ENABLE:
        case WM_SIZE:
            Repaint(hwnd);
            return 0;
        case WM_LBUTTONDOWN:
            PenDown(hwnd, s, pen);
            return 0;
        case WM_MOUSEMOVE:
            PenMove(hwnd, s, pen);
            return 0;
        case WM_LBUTTONUP:
        // Losing the capture counts as lifting the pen, or the part would stay pressed.
        case WM_CAPTURECHANGED:
            PenUp(hwnd, s);
            return 0;
        case WM_TIMER:
            if (wParam == kRepeatTimer) {
                Repeat(hwnd, s);
            }
            return 0;
        case WM_KEYDOWN:
            KeyDown(hwnd, s, static_cast<int>(wParam));
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        // Answers the position before the change; the new one may end up different from wParam, as
        // SetInfo limits it.
        case SBM_SETPOS: {
            const int old = s.pos;
            SCROLLINFO info;
            info.fMask = SIF_POS;
            info.nPos = static_cast<int>(wParam);
            SetInfo(hwnd, s, info, lParam != 0);
            return old;
        }
        case SBM_GETPOS:
            return s.pos;
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW: {
            SCROLLINFO info;
            info.fMask = SIF_RANGE;
            // The cast to int brings back a negative minimum that SetScrollRange widened into
            // wParam.
            info.nMin = static_cast<int>(wParam);
            info.nMax = static_cast<int>(lParam);
            SetInfo(hwnd, s, info, message == SBM_SETRANGEREDRAW);
            return s.pos;
        }
        case SBM_GETRANGE:
            if (wParam) {
                *reinterpret_cast<int*>(wParam) = s.min;
            }
            if (lParam) {
                *reinterpret_cast<int*>(lParam) = s.max;
            }
            return 0;
        case SBM_SETSCROLLINFO:
            if (lParam) {
                SetInfo(hwnd, s, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
            }
            return s.pos;
        case SBM_GETSCROLLINFO:
            if (lParam) {
                auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
                // Fills only the fields the caller's mask asks for and leaves the others as they
                // were.
                if (info->fMask & SIF_RANGE) {
                    info->nMin = s.min;
                    info->nMax = s.max;
                }
                if (info->fMask & SIF_PAGE) {
                    info->nPage = static_cast<UINT>(s.page);
                }
                if (info->fMask & SIF_POS) {
                    info->nPos = s.pos;
                }
                if (info->fMask & SIF_TRACKPOS) {
                    info->nTrackPos = s.pressed == Part::Thumb ? s.trackPos : s.pos;
                }
            }
            return 1;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// The class has to be registered before a window of it can be created. The bar starts with no size
// and gets its place from PlaceOwnScrollBar; its id is what BarWindow later finds it by.
HWND CreateOwnScrollBar(HWND control) {
    RegisterControlClasses();
    return CreateWindow(kScrollBarClass, nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0,
                        control, kOwnScrollBarId);
}

// Puts the bar inside the border, which is drawn within the client area: at a client width of 100
// with border 1 and a bar 12 wide it starts at 87 and leaves column 99 free. The list box's
// ItemArea takes off the same amounts, so both must change together.
void PlaceOwnScrollBar(HWND control, HWND bar) {
    Rect c;
    GetClientRect(control, &c);
    const int border = (GetWindowStyle(control) & WS_BORDER) ? 1 : 0;
    const int w = ScrollBarWidth();
    MoveWindow(bar, c.right - border - w, c.top + border, w, c.Height() - 2 * border, true);
}

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunControlProc<ScrollBarState>(hwnd, message, wParam, lParam, HandleMessage);
}

int SetScrollPos(HWND hwnd, int bar, int position, bool redraw) {
    return static_cast<int>(SendMessage(BarWindow(hwnd, bar), SBM_SETPOS,
                                        static_cast<WPARAM>(position), redraw ? 1 : 0));
}

int GetScrollPos(HWND hwnd, int bar) {
    return static_cast<int>(SendMessage(BarWindow(hwnd, bar), SBM_GETPOS, 0, 0));
}

bool SetScrollRange(HWND hwnd, int bar, int min, int max, bool redraw) {
    const HWND target = BarWindow(hwnd, bar);
    if (!IsWindow(target)) {
        return false;
    }
    SendMessage(target, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(min),
                static_cast<LPARAM>(max));
    return true;
}

// Either pointer may be null if that end is not wanted; when there is no such bar, neither is
// written.
bool GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    const HWND target = BarWindow(hwnd, bar);
    if (!IsWindow(target)) {
        return false;
    }
    SendMessage(target, SBM_GETRANGE, reinterpret_cast<WPARAM>(min), reinterpret_cast<LPARAM>(max));
    return true;
}

// Returns the position after limiting, which can differ from the one asked for.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, bool redraw) {
    return static_cast<int>(SendMessage(BarWindow(hwnd, bar), SBM_SETSCROLLINFO, redraw ? 1 : 0,
                                        reinterpret_cast<LPARAM>(info)));
}

// The caller sets fMask beforehand to say which fields it wants.
bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    const HWND target = BarWindow(hwnd, bar);
    if (!IsWindow(target) || info == nullptr) {
        return false;
    }
    SendMessage(target, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info));
    return true;
}

}  // namespace wf
