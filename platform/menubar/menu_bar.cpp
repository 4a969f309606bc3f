/*
 * Builds a bar window from a registered resource, draws its buttons, and turns taps and keys into
 * posted WM_COMMAND messages or open drop-down menus. The bar's data hangs on its window from just
 * after creation until WM_DESTROY; outside that span the window procedure finds no state and falls
 * back to the default one. The layout stores each button's rectangle, and painting, hit testing
 * and menu placement read it, so a change of text, state, size or font has to be followed by a new
 * layout. An open menu runs the owner's code, which may destroy the bar, so state is fetched again
 * afterwards.
 */
#include "platform/menubar/menu_bar.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/control_support.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/menus/menu_resource.h"
#include "platform/menus/track_popup.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
#include "platform/windows/window_state.h"

namespace wf {

namespace {

// A plain button has an empty `dropdown`. Otherwise it is a sub-menu of the bar's own menu and
// goes when that menu is destroyed.
struct BarButton {
    int command = 0;
    // A set of TBSTATE_ bits; a hidden button keeps its place in the list, so indices do not shift
    // when it is hidden or shown.
    std::uint8_t state = TBSTATE_ENABLED;
    std::uint8_t style = 0;
    std::u16string text;
    HMENU dropdown;
    Rect rect;  // client coordinates, set by the layout
};

// The bar owns `menu`: there is no destructor to free it, so WM_DESTROY and the failure path of
// the creation destroy it by hand.
struct MenuBarState {
    HWND owner;
    HMENU menu;
    std::vector<BarButton> buttons;
    // Index into `buttons` of the button drawn highlighted, -1 for none.
    int pressed = -1;
    bool onTop = false;
};

// Every bar there is, for the keys that open their menus.
inline std::vector<HWND> Bars;

MenuBarState* StateOf(HWND hwnd) {
    return WindowStateOf<MenuBarState>(hwnd);
}

// Used twice over: as the space on each side of a button's text and as the total height added to
// the text line. A font 12 pixels high gives 8; below 9 pixels the minimum of 6 takes over.
int Padding() {
    return std::max(6, UiFontPixelHeight() * 2 / 3);
}

// Measured on a memory context, so no window is needed and the height is known before the bar
// exists. The old font goes back before the context is deleted.
int BarHeight() {
    const HDC hdc = CreateCompatibleDC(HDC{});
    const HGDIOBJ old = SelectObject(hdc, GetUiFont());
    const int h = LineHeightOf(hdc) + Padding();
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return h;
}

void LayOutButtons(HWND hwnd, MenuBarState& s) {
    Rect c;
    GetClientRect(hwnd, &c);
    const HDC hdc = CreateCompatibleDC(HDC{});
    const HGDIOBJ old = SelectObject(hdc, GetUiFont());
    int x = c.left;
    for (BarButton& b : s.buttons) {
        Size size;
        GetTextExtentPoint32(hdc, b.text.c_str(), static_cast<int>(b.text.size()), &size);
        // A text 30 pixels wide with a padding of 8 makes a button of 46. A hidden button gets
        // width 0, so the following ones close up and painting skips its empty rectangle.
        const int w = (b.state & TBSTATE_HIDDEN) ? 0 : size.cx + 2 * Padding();
        // The top row is left out because Paint draws the bar's edge line there.
        b.rect = {x, c.top + 1, x + w, c.bottom};
        x += w;
    }
    SelectObject(hdc, old);
    DeleteDC(hdc);
}

// The bar's height follows the interface font, which follows the interface
// width (on a handheld, the screen's). An owner fitted above the old bar (its bottom where the old
// bar's top would lie on the new screen) is refitted above the new one, so that it neither runs
// under the bar nor leaves a gap.
void PlaceBar(HWND hwnd) {
    const MenuBarState* s = StateOf(hwnd);
    const bool onTop = s != nullptr && s->onTop;
    const Size screen = GetScreenSize();
    const int h = BarHeight();
    // Read before the move: the tests below need the old height to tell whether the owner was
    // fitted to the old bar.
    Rect old;
    GetWindowRect(hwnd, &old);
    MoveWindow(hwnd, 0, onTop ? 0 : screen.cy - h, screen.cx, h, true);
    const HWND owner = GetParent(hwnd);
    Rect fitted;
    // With an unchanged height the owner already fits, or was never fitted, and stays as it is.
    if (old.Height() == h || !GetWindowRect(owner, &fitted)) {
        return;
    }
    // Only the owner's top edge moves here; its bottom stays, so the height becomes bottom - h.
    if (onTop && fitted.top == old.Height()) {
        MoveWindow(owner, fitted.left, h, fitted.Width(), fitted.bottom - h, true);
    } else if (!onTop && fitted.bottom == screen.cy - old.Height()) {
        // On a screen 320 high, when the bar grows from 24 to 30, an owner whose bottom was at 296
        // now ends at 290. An owner with any other bottom was placed differently on purpose or by
        // its program and is not touched.
        MoveWindow(owner, fitted.left, fitted.top, fitted.Width(), screen.cy - h - fitted.top,
                   true);
    }
}

void Paint(HWND hwnd, const MenuBarState& s) {
    const ControlPaint paint(hwnd, GetUiFont());
    const HDC hdc = paint.Dc();
    const Rect& c = paint.Client();
    FillColor(hdc, c, GetSysColor(COLOR_BTNFACE));
    FillColor(hdc, {c.left, c.top, c.right, c.top + 1}, GetSysColor(COLOR_BTNSHADOW));
    SetBkMode(hdc, TRANSPARENT);
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        const BarButton& b = s.buttons[i];
        // Hidden buttons have no width; without this they would still get text and a divider.
        if (b.rect.IsEmpty()) {
            continue;
        }
        const bool pressed = static_cast<int>(i) == s.pressed;
        if (pressed) {
            FillColor(hdc, b.rect, GetSysColor(COLOR_HIGHLIGHT));
        }
        const bool enabled = (b.state & TBSTATE_ENABLED) != 0;
        SetTextColor(hdc, !enabled  ? GetSysColor(COLOR_GRAYTEXT)
                          : pressed ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                    : GetSysColor(COLOR_BTNTEXT));
        // A copy, since DrawText takes a rectangle it may write to, and the layout's must stay as
        // it is.
        Rect text = b.rect;
        DrawText(hdc, b.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // A thin divider after each button.
        FillColor(hdc, {b.rect.right - 1, b.rect.top + 3, b.rect.right, b.rect.bottom - 3},
                  GetSysColor(COLOR_BTNSHADOW));
    }
}

// Gives the index of the button under a client point, -1 beside the buttons.
int ButtonAt(const MenuBarState& s, Point p) {
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        if (s.buttons[i].rect.Contains(p)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The first button with the command wins. Hidden and disabled ones are found too, so that a
// program can query them and show or enable them again.
int IndexOfCommand(const MenuBarState& s, int command) {
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        if (s.buttons[i].command == command) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Repaints only on a real change, so callers may set the same index repeatedly at no cost.
void SetPressed(HWND hwnd, MenuBarState& s, int index) {
    if (s.pressed != index) {
        s.pressed = index;
        InvalidateRect(hwnd, nullptr, false);
    }
}

bool IsOpenable(const BarButton& b) {
    return b.dropdown && (b.state & TBSTATE_ENABLED) && !(b.state & TBSTATE_HIDDEN);
}

// The next button from `index` in `direction` that has a menu to open,
// round the bar; -1 when none has.
int NeighbourDropDown(const MenuBarState& s, int index, int direction) {
    // The remainder is taken twice because it is negative for a negative operand: from button 0 of
    // 4 going left, -1 % 4 is -1, plus 4 is 3, the last button. The walk takes `count` steps, so
    // the starting button itself is tried last; an index of -1 with direction 1 starts at button
    // 0. An empty bar skips the loop and its division.
    const int count = static_cast<int>(s.buttons.size());
    for (int step = 1; step <= count; ++step) {
        const int i = ((index + direction * step) % count + count) % count;
        if (IsOpenable(s.buttons[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

// Opens the button's menu; Left and Right in it walk on to the menus
// beside it, as long as the bar lives.
void OpenDropDown(HWND hwnd, int index, bool fromKeyboard) {
    MenuBarTracking tracking{fromKeyboard, 0};
    while (index >= 0) {
        // Fetched anew on every round, as the menu of the round before may have ended the bar.
        MenuBarState* s = StateOf(hwnd);
        if (s == nullptr) {
            return;
        }
        const BarButton& b = s->buttons[static_cast<std::size_t>(index)];
        // The menu stands on the bar's top edge, or hangs from its bottom
        // edge when the bar is at the top of the screen.
        Point corner{b.rect.left, s->onTop ? b.rect.bottom : 0};
        ClientToScreen(hwnd, &corner);
        SetPressed(hwnd, *s, index);
        // Returns when the menu has closed. Messages handled meanwhile can change the buttons or
        // destroy the window, so neither `s` nor `b` is used after it without a new lookup.
        TrackMenuBarDropDown(b.dropdown,
                             TPM_LEFTALIGN | (s->onTop ? TPM_TOPALIGN : TPM_BOTTOMALIGN), corner.x,
                             corner.y, s->owner, &tracking);
        s = IsWindow(hwnd) ? StateOf(hwnd) : nullptr;
        if (s == nullptr) {
            return;
        }
        SetPressed(hwnd, *s, -1);
        // A neighbour of 0 means that the menu closed without walking on, which ends the loop;
        // otherwise it is the direction to walk.
        index = tracking.neighbour != 0 ? NeighbourDropDown(*s, index, tracking.neighbour) : -1;
        // Left and Right are keys, so a menu reached by them counts as opened from the keyboard
        // even when the first was tapped.
        tracking.fromKeyboard = true;
    }
}

// The letter that opens a button with Alt: the one after "&", else the
// first; 0 when there is none.
int MnemonicOf(const std::u16string& text) {
    const std::size_t amp = text.find(u'&');
    // "E&xit" gives X. An "&" at the very end marks nothing, so the first unit counts instead.
    const char16_t unit = amp != std::u16string::npos && amp + 1 < text.size() ? text[amp + 1]
                          : text.empty()                                       ? 0
                                                                               : text[0];
    // Folded to a capital because the key codes of the letters are their capitals, and the caller
    // compares the two directly.
    if (unit >= u'a' && unit <= u'z') {
        return unit - u'a' + 'A';
    }
    return unit >= u'A' && unit <= u'Z' ? unit : 0;
}

// A drop-down opens as the pen goes down, while a plain button is only highlighted and waits for
// PenUp.
void PenDown(HWND hwnd, MenuBarState& s, Point p) {
    const int index = ButtonAt(s, p);
    if (index < 0 || !(s.buttons[static_cast<std::size_t>(index)].state & TBSTATE_ENABLED)) {
        return;
    }
    if (s.buttons[static_cast<std::size_t>(index)].dropdown) {
        // The bar, and `s` with it, may be gone when this returns, so nothing may follow that
        // touches them.
        OpenDropDown(hwnd, index, false);
        return;
    }
    SetPressed(hwnd, s, index);
}

// The command goes out only when the pen leaves the screen on the button it went down on. It is
// posted, not sent, so the owner runs it after this message is done.
void PenUp(HWND hwnd, MenuBarState& s, Point p) {
    // Saved first, because the next line clears it.
    const int index = s.pressed;
    SetPressed(hwnd, s, -1);
    if (index >= 0 && ButtonAt(s, p) == index) {
        PostMessage(
            s.owner, WM_COMMAND,
            MAKEWPARAM(static_cast<unsigned>(s.buttons[static_cast<std::size_t>(index)].command),
                       0),
            0);
    }
}

// Fills just the fields named in dwMask and leaves the others alone. A hidden button reports a
// width of 0.
LRESULT GetInfo(const MenuBarState& s, int command, TBBUTTONINFO* info) {
    const int index = IndexOfCommand(s, command);
    if (index < 0 || info == nullptr) {
        return -1;
    }
    const BarButton& b = s.buttons[static_cast<std::size_t>(index)];
    if (info->dwMask & TBIF_COMMAND) {
        info->idCommand = b.command;
    }
    if (info->dwMask & TBIF_STATE) {
        info->fsState = b.state;
    }
    if (info->dwMask & TBIF_STYLE) {
        info->fsStyle = b.style;
    }
    if (info->dwMask & TBIF_SIZE) {
        info->cx = static_cast<std::uint16_t>(b.rect.Width());
    }
    if ((info->dwMask & TBIF_TEXT) && info->pszText != nullptr && info->cchText > 0) {
        // One unit is kept for the terminating zero: with cchText 5, "Tools" is cut to "Tool".
        const int n = std::min(static_cast<int>(b.text.size()), info->cchText - 1);
        std::copy_n(b.text.data(), n, info->pszText);
        info->pszText[n] = 0;
    }
    return index;
}

LRESULT SetInfo(HWND hwnd, MenuBarState& s, int command, const TBBUTTONINFO* info) {
    // The lookup uses the command as it was before this call; after TBIF_COMMAND the button
    // answers to the new one.
    const int index = IndexOfCommand(s, command);
    if (index < 0 || info == nullptr) {
        return 0;
    }
    BarButton& b = s.buttons[static_cast<std::size_t>(index)];
    if (info->dwMask & TBIF_STATE) {
        b.state = info->fsState;
    }
    if (info->dwMask & TBIF_STYLE) {
        b.style = info->fsStyle;
    }
    if (info->dwMask & TBIF_COMMAND) {
        b.command = info->idCommand;
    }
    if ((info->dwMask & TBIF_TEXT) && info->pszText != nullptr) {
        b.text = info->pszText;
    }
    // Text and the hidden bit both change a width, and each button's place depends on the widths
    // before it.
    LayOutButtons(hwnd, s);
    InvalidateRect(hwnd, nullptr, false);
    return 1;
}

LRESULT MenuBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null during creation, before the state is attached, and after WM_DESTROY has taken it.
    MenuBarState* s = StateOf(hwnd);
    if (s == nullptr) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    const Point pen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_PAINT:
            Paint(hwnd, *s);
            return 0;
        case WM_SIZE:
            // A new size comes with a new interface font: every button moves.
            LayOutButtons(hwnd, *s);
            InvalidateRect(hwnd, nullptr, true);
            return 0;
        case WM_DISPLAYCHANGE:
            PlaceBar(hwnd);
            return 0;
        case WM_LBUTTONDOWN:
            PenDown(hwnd, *s, pen);
            return 0;
        case WM_MOUSEMOVE:
            // Sliding off the button cancels the tap for good: sliding back does not press it
            // again.
            if (s->pressed >= 0 && ButtonAt(*s, pen) != s->pressed) {
                SetPressed(hwnd, *s, -1);
            }
            return 0;
        case WM_LBUTTONUP:
            PenUp(hwnd, *s, pen);
            return 0;
        case TB_GETBUTTONINFO:
            return GetInfo(*s, static_cast<int>(wParam), reinterpret_cast<TBBUTTONINFO*>(lParam));
        case TB_SETBUTTONINFO:
            return SetInfo(hwnd, *s, static_cast<int>(wParam),
                           reinterpret_cast<const TBBUTTONINFO*>(lParam));
        case SHCMBM_GETSUBMENU: {
            const int index = IndexOfCommand(*s, static_cast<int>(lParam));
            return index < 0 ? 0
                             : static_cast<LRESULT>(
                                   s->buttons[static_cast<std::size_t>(index)].dropdown.ToParam());
        }
        case SHCMBM_GETMENU:
            return static_cast<LRESULT>(s->menu.ToParam());
        case WM_DESTROY:
            // Out of the key list first, then the menu with its sub-menus, and the state last,
            // because `s` points into it and is dead afterwards.
            std::erase(Bars, hwnd);
            DestroyMenu(s->menu);
            TakeWindowState<MenuBarState>(hwnd);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

bool SHCreateMenuBar(SHMENUBARINFO* info) {
    if (info == nullptr || !IsWindow(info->hwndParent)) {
        return false;
    }
    const MenuBarResource* resource = FindMenuBarResource(static_cast<int>(info->nToolBarId));
    if (resource == nullptr) {
        return false;
    }
    RegisterClass(WindowClass{0, MenuBarProc, HBRUSH{}, kMenuBarClass});
    auto state = std::make_unique<MenuBarState>();
    state->owner = info->hwndParent;
    // Loaded before the buttons are made, since each drop-down is looked up in it.
    state->menu = LoadMenuIndirect(resource->menu);
    for (const MenuBarButtonResource& r : resource->buttons) {
        BarButton b;
        b.command = r.command;
        b.state = r.state;
        b.style = r.style;
        b.text = r.text != nullptr ? r.text : u"";
        if (r.submenu >= 0) {
            b.dropdown = GetSubMenu(state->menu, r.submenu);
        }
        state->buttons.push_back(std::move(b));
    }
    const Size screen = GetScreenSize();
    const int h = BarHeight();
    // Created hidden, so that its procedure finds its state from the start.
    // A tap on the bar must leave the keyboard with the owner, or keys would
    // go nowhere after a command that opens no dialog.
    const HWND bar = CreateWindow(kMenuBarClass, nullptr, WS_POPUP, 0, screen.cy - h, screen.cx, h,
                                  info->hwndParent, 0, nullptr, WS_EX_NOACTIVATE);
    if (!bar) {
        // The state holds only a handle, so letting it go would leave the menu in its table.
        DestroyMenu(state->menu);
        return false;
    }
    Bars.push_back(bar);
    // Messages sent during creation found no state, so the first layout has to be done here,
    // before the bar is shown.
    LayOutButtons(bar, *GiveWindowState(bar, std::move(state)));
    ShowWindow(bar, SW_SHOWNA);
    info->hwndMB = bar;
    return true;
}

bool TranslateMenuBarKey(const MSG* msg) {
    // While a menu is open the keys belong to it, so the bar must not take them.
    if (msg == nullptr || msg->message != WM_KEYDOWN || IsMenuTracking()) {
        return false;
    }
    const int key = static_cast<int>(msg->wParam);
    const bool alt = GetKeyState(VK_MENU) < 0;
    const bool plainF10 =
        key == VK_F10 && !alt && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0;
    if (!plainF10 && !(alt && key >= 'A' && key <= 'Z')) {
        return false;
    }
    const HWND top = GetTopLevelWindow(msg->hwnd);
    const std::vector<HWND> bars = Bars;
    for (const HWND bar : bars) {
        const MenuBarState* s = StateOf(bar);
        // Only a visible bar whose owner shares the message's top-level window may answer; the
        // first such bar decides, and no later one is tried.
        if (s == nullptr || GetTopLevelWindow(s->owner) != top || !IsWindowVisible(bar)) {
            continue;
        }
        // Starting from -1 finds the first button that can be opened, so F10 passes over disabled
        // and hidden ones.
        int index = plainF10 ? NeighbourDropDown(*s, -1, 1) : -1;
        for (std::size_t i = 0; !plainF10 && i < s->buttons.size(); ++i) {
            const BarButton& b = s->buttons[i];
            if (!(b.state & TBSTATE_HIDDEN) && MnemonicOf(b.text) == key) {
                index = static_cast<int>(i);
                break;
            }
        }
        // A letter that no button has is left to the caller's normal dispatch.
        if (index < 0) {
            return false;
        }
        const BarButton& b = s->buttons[static_cast<std::size_t>(index)];
        if (!(b.state & TBSTATE_ENABLED)) {
            return true;  // a greyed button swallows its key
        }
        if (b.dropdown) {
            OpenDropDown(bar, index, true);
        } else {
            PostMessage(s->owner, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(b.command), 0), 0);
        }
        return true;
    }
    return false;
}

void SetMenuBarOnTop(HWND menuBar, bool onTop) {
    if (MenuBarState* s = StateOf(menuBar)) {
        // Set before the call, because PlaceBar reads it to choose the edge.
        s->onTop = onTop;
        PlaceBar(menuBar);
    }
}

HMENU SHMenuBar_GetMenu(HWND menuBar, int command) {
    return HMENU::FromParam(static_cast<std::uintptr_t>(
        SendMessage(menuBar, SHCMBM_GETSUBMENU, 0, static_cast<LPARAM>(command))));
}

}  // namespace wf
