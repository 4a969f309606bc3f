/*
 * Runs a pop-up menu in a nested message loop that ends with a choice, a cancel or a quit.
 * TrackMenuBarDropDown builds one Tracker, which keeps a stack of open levels: OpenFirst places
 * the first, Run hands pen messages to Pen and key presses to Key, and CloseAll takes down
 * whatever is left. Those handlers open and close levels at the back of the stack and end the loop
 * through a shared done flag. The chosen command then becomes the result or is posted to the owner
 * as WM_COMMAND.
 */
#include "platform/menus/track_popup.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "platform/controls/control_support.h"
#include "platform/menus/menu_table.h"
#include "platform/menus/menu_window.h"
#include "platform/shell/gestures.h"
#include "platform/windows/input.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

using detail::OpenMenu;

// True from before the first level opens until all are closed, so a second menu started by the
// owner while it handles a message is refused.
inline bool Tracking = false;

// There is no destructor to clean up: CloseAll has to follow OpenFirst and Run on every path, or
// menu windows and the capture would stay behind.
class Tracker {
  public:
    // A menu opened by a tap-and-hold starts with the pen still down at
    // `at`; that stroke's trembles must not arm the item under it.
    Tracker(UINT flags, HWND owner, Point at, MenuBarTracking* bar)
        : flags_(flags),
          owner_(owner),
          bar_(bar),
          heldAt_(at),
          held_(GetKeyState(VK_LBUTTON) < 0) {}

    bool OpenFirst(HMENU menu, Point at) {
        const Size size = Measure(menu);
        Point p = at;
        // The point becomes the menu's centre or right edge: with x 100 and a width of 80, the
        // left edge lands at 60 or 20.
        if (flags_ & TPM_CENTERALIGN) {
            p.x -= size.cx / 2;
        } else if (flags_ & TPM_RIGHTALIGN) {
            p.x -= size.cx;
        }
        if (flags_ & TPM_VCENTERALIGN) {
            p.y -= size.cy / 2;
        } else if (flags_ & TPM_BOTTOMALIGN) {
            p.y -= size.cy;
        }
        if (!Open(menu, 0, p, size)) {
            return false;
        }
        if (bar_ != nullptr && bar_->fromKeyboard) {
            MoveHot(levels_.back(), 1);
        }
        return true;
    }

    // Runs until a choice or a cancel; returns the command or 0.
    UINT Run() {
        MSG msg;
        while (!done_ && !levels_.empty()) {
            if (!GetMessage(&msg)) {
                // GetMessage has taken the quit message out of the queue, so it is posted again
                // with its exit code for the outer loop to end too.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            switch (msg.message) {
                case WM_LBUTTONDOWN:
                case WM_MOUSEMOVE:
                case WM_LBUTTONUP:
                    Pen(msg);
                    break;
                case WM_KEYDOWN:
                    Key(static_cast<int>(msg.wParam));
                    break;
                default:
                    // Held input is dropped here, not queued again; other messages still reach
                    // their windows while the menu is up.
                    if (!IsInputHeldByPopup(msg.message)) {
                        DispatchMessage(&msg);
                    }
                    break;
            }
        }
        return chosen_;
    }

    // Also runs when OpenFirst was refused and there are no levels.
    void CloseAll() {
        while (!levels_.empty()) {
            CloseDeepest();
        }
        if (GetCapture()) {
            ReleaseCapture();
        }
        SetHoverWindow({});
    }

  private:
    // Lays out a throwaway level, because LayOutMenu fills in rows and only the size is wanted
    // before a window exists.
    Size Measure(HMENU menu) {
        OpenMenu probe;
        probe.menu = menu;
        return detail::LayOutMenu(probe);
    }

    bool Open(HMENU menu, int positionInParent, Point p, Size size) {
        if (!(flags_ & TPM_NONOTIFY) && IsWindow(owner_)) {
            SendMessage(owner_, WM_INITMENUPOPUP, static_cast<WPARAM>(menu.ToParam()),
                        MAKELPARAM(static_cast<unsigned>(positionInParent), 0));
        }
        // The owner's handler has just run and may have destroyed the menu, so the handle is
        // checked again.
        if (!IsMenu(menu)) {
            return false;
        }
        // The owner may have changed the items: measure again.
        size = Measure(menu);
        const Size screen = GetScreenSize();
        // On a screen 480 wide, a menu 100 wide asked for at x 450 moves to 380. The inner max
        // keeps the upper bound from going below 0, which std::clamp does not allow; a menu wider
        // than the screen starts at 0.
        p.x = std::clamp(p.x, 0, std::max(0, screen.cx - size.cx));
        p.y = std::clamp(p.y, 0, std::max(0, screen.cy - size.cy));
        // The level goes into the deque before its window is created, because the window keeps a
        // pointer to it.
        levels_.emplace_back();
        OpenMenu& level = levels_.back();
        level.menu = menu;
        detail::CreateMenuWindow(level, p, GetTopLevelWindow(owner_));
        SetCapture(level.window);
        SetHoverWindow(level.window);
        return true;
    }

    void CloseDeepest() {
        // The window goes before its record, which its data points at. The parent level then takes
        // over capture and hover, so input keeps coming to the menu.
        DestroyWindow(levels_.back().window);
        levels_.pop_back();
        if (!levels_.empty()) {
            SetCapture(levels_.back().window);
            SetHoverWindow(levels_.back().window);
        }
    }

    // Opens the sub-menu of the hot item of `level` beside it.
    void OpenSubMenu(std::size_t level) {
        OpenMenu& open = levels_[level];
        const HMENU sub = GetSubMenu(open.menu, open.hot);
        if (!sub) {
            return;
        }
        while (levels_.size() > level + 1) {
            CloseDeepest();
        }
        Rect window;
        GetWindowRect(open.window, &window);
        const Rect row = open.rows[static_cast<std::size_t>(open.hot)];
        const Size size = Measure(sub);
        Point p{window.right - 2, window.top + row.top};
        // The sub-menu overlaps its parent by two pixels and flips to the left when it would not
        // fit. On a screen 480 wide, with a parent from 300 to 400 and a sub-menu 100 wide, 398 +
        // 100 is too far, so it opens at 202.
        if (p.x + size.cx > GetScreenSize().cx) {
            p.x = std::max(0, window.left - size.cx + 2);
        }
        Open(sub, open.hot, p, size);
    }

    // The deepest level whose window holds the screen point, -1 when none.
    int LevelAt(Point screen) const {
        // Deepest first, because a sub-menu overlaps its parent and lies over it.
        for (int i = static_cast<int>(levels_.size()) - 1; i >= 0; --i) {
            Rect r;
            GetWindowRect(levels_[static_cast<std::size_t>(i)].window, &r);
            if (r.Contains(screen)) {
                return i;
            }
        }
        return -1;
    }

    // The pointer leads into the menu's own item vector, so use it before anything that lets the
    // owner change the items, such as Open.
    const detail::MenuItem* ItemOf(const OpenMenu& open, int index) const {
        const detail::MenuRecord* r = detail::FindMenu(open.menu);
        if (r == nullptr || index < 0 || index >= static_cast<int>(r->items.size())) {
            return nullptr;
        }
        return &r->items[static_cast<std::size_t>(index)];
    }

    void Choose(const OpenMenu& open, int index) {
        const detail::MenuItem* item = ItemOf(open, index);
        if (item == nullptr || item->IsSeparator() || !item->IsEnabled() ||
            (item->flags & MF_POPUP)) {
            return;
        }
        // An item with id 0 would look like a cancel to the caller, since 0 stands for nothing
        // chosen.
        chosen_ = item->id;
        done_ = true;
    }

    void Pen(const MSG& msg) {
        // The captured window gets the message even when the pen is over another level, so the
        // point goes to screen coordinates before the level is looked up.
        Point screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        ClientToScreen(msg.hwnd, &screen);
        const int level = LevelAt(screen);
        if (level < 0) {
            if (msg.message == WM_LBUTTONDOWN) {
                done_ = true;  // a tap outside every level: nothing chosen
            }
            return;
        }
        OpenMenu& open = levels_[static_cast<std::size_t>(level)];
        Point client = screen;
        ScreenToClient(open.window, &client);
        const int index = detail::MenuItemAt(open, client);
        if (msg.message == WM_LBUTTONUP) {
            // The lift of the opening stroke finds armed_ still false and chooses nothing;
            // clearing held_ lets the next move over a level arm the menu.
            if (armed_ && index >= 0) {
                Choose(open, index);
            }
            held_ = false;
            return;
        }
        if (msg.message == WM_LBUTTONDOWN) {
            held_ = false;
        }
        // Each axis is tested alone: 5 pixels from the opening point still counts as a tremble, 6
        // arms the menu.
        if (!held_ || std::abs(screen.x - heldAt_.x) > kTapAndHoldSlop ||
            std::abs(screen.y - heldAt_.y) > kTapAndHoldSlop) {
            armed_ = true;
            held_ = false;
        }
        detail::SetHotItem(open, index);
        const detail::MenuItem* item = ItemOf(open, index);
        if (item != nullptr && (item->flags & MF_POPUP) && item->IsEnabled()) {
            if (static_cast<std::size_t>(level) + 1 == levels_.size()) {
                OpenSubMenu(static_cast<std::size_t>(level));
            }
        } else {
            // A plain or greyed item, a separator or no item at all closes the sub-menus opened
            // below this level.
            while (levels_.size() > static_cast<std::size_t>(level) + 1) {
                CloseDeepest();
            }
        }
    }

    void MoveHot(OpenMenu& open, int direction) {
        const detail::MenuRecord* r = detail::FindMenu(open.menu);
        const int count = r ? static_cast<int>(r->items.size()) : 0;
        int index = open.hot;
        for (int step = 0; step < count; ++step) {
            // With nothing highlighted, Down starts at the first item and Up at the last;
            // otherwise the index wraps, so Up from 0 of 4 gives (0 - 1 + 4) % 4 = 3. Greyed items
            // are stopped at, and a menu of separators alone ends after count steps unchanged.
            index =
                index < 0 ? (direction > 0 ? 0 : count - 1) : (index + direction + count) % count;
            if (!r->items[static_cast<std::size_t>(index)].IsSeparator()) {
                detail::SetHotItem(open, index);
                return;
            }
        }
    }

    void Key(int key) {
        // Run guarantees at least one level here. After CloseDeepest, `open` refers to a removed
        // level and must not be used.
        OpenMenu& open = levels_.back();
        const detail::MenuItem* hot = ItemOf(open, open.hot);
        switch (key) {
            case VK_ESCAPE:
                CloseDeepest();
                if (levels_.empty()) {
                    done_ = true;
                }
                break;
            case VK_UP:
            case VK_DOWN:
                MoveHot(open, key == VK_UP ? -1 : 1);
                break;
            case VK_RIGHT:
            case VK_RETURN:
                if (hot != nullptr && (hot->flags & MF_POPUP) && hot->IsEnabled()) {
                    OpenSubMenu(levels_.size() - 1);
                    MoveHot(levels_.back(), 1);
                } else if (key == VK_RETURN) {
                    Choose(open, open.hot);
                } else {
                    AskForNeighbour(1);
                }
                break;
            case VK_LEFT:
                if (levels_.size() > 1) {
                    CloseDeepest();
                } else {
                    AskForNeighbour(-1);
                }
                break;
            default:
                break;
        }
    }

    // A menu bar's drop-down gives Left on its first level and Right on an
    // item without a sub-menu to the bar, which opens the next menu.
    void AskForNeighbour(int direction) {
        // An ordinary pop-up has no bar, so the key does nothing there.
        if (bar_ != nullptr) {
            bar_->neighbour = direction;
            done_ = true;
        }
    }

    UINT flags_;
    HWND owner_;
    MenuBarTracking* bar_;
    // A deque keeps each level where it is: the windows point at them.
    std::deque<OpenMenu> levels_;
    Point heldAt_;
    bool held_;           // the opening stroke is down and has not left the slop
    bool armed_ = false;  // a stroke began or passed inside the menu
    bool done_ = false;
    UINT chosen_ = 0;
};

}  // namespace

int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int /*reserved*/, HWND owner,
                   const Rect* /*exclude*/) {
    return TrackMenuBarDropDown(menu, flags, x, y, owner, nullptr);
}

int TrackMenuBarDropDown(HMENU menu, UINT flags, int x, int y, HWND owner, MenuBarTracking* bar) {
    // Cleared before the refusals below, so the bar does not read a neighbour left from an earlier
    // call.
    if (bar != nullptr) {
        bar->neighbour = 0;
    }
    if (!IsMenu(menu) || Tracking) {
        return 0;
    }
    const HWND focusBefore = GetFocus();
    Tracking = true;
    Tracker tracker(flags, owner, {x, y}, bar);
    UINT chosen = 0;
    if (tracker.OpenFirst(menu, {x, y})) {
        chosen = tracker.Run();
    }
    tracker.CloseAll();
    Tracking = false;
    RestoreFocus(focusBefore);
    if (flags & TPM_RETURNCMD) {
        return static_cast<int>(chosen);
    }
    // The owner may have been destroyed while the loop ran.
    if (chosen != 0 && IsWindow(owner)) {
        PostMessage(owner, WM_COMMAND, chosen, 0);
    }
    return chosen != 0 ? 1 : 0;
}

bool IsMenuTracking() {
    return Tracking;
}

}  // namespace wf
