// Creation, destruction, relations, procedure, text and data of windows.
#include "platform/windows/window.h"

#include <algorithm>

#include "platform/backends/backend.h"
#include "platform/backends/screen.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/queue_state.h"
#include "platform/windows/remote_windows.h"
#include "platform/windows/window_table.h"

namespace wf {

using detail::Find;
using detail::WindowRecord;
using detail::Windows;

namespace {

// Starts at 1 because FindSlot rejects index 0. The slot still counts as free until the caller
// sets inUse, so nothing may allocate in between. Returns -1 when the table is full.
int AllocateSlot() {
    for (int i = 1; i < detail::kMaxWindows; ++i) {
        if (!Windows.records[i].inUse) {
            return i;
        }
    }
    return -1;
}

// ClearSlot moves the slot to its next generation, so copies of the handle kept elsewhere stop
// resolving. Slot 3 at generation 1 is handle 0x20006; its next occupant gets 0x40006.
void FreeSlot(HWND hwnd) {
    if (WindowRecord* w = Find(hwnd)) {
        detail::ClearSlot(*w);
    }
}

// The record itself tells which list holds the handle, so this has to run before FreeSlot empties
// it.
void Unlink(HWND hwnd) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return;
    }
    if (detail::IsTopLevel(*w)) {
        std::erase(Windows.zOrder, hwnd);
    } else if (WindowRecord* parent = Find(w->parent)) {
        std::erase(parent->children, hwnd);
    }
}

Rect InitialRect(bool child, int x, int y, int width, int height, bool* followsScreen) {
    const Size screen = Windows.screen;
    *followsScreen = false;
    if (child) {
        return {x == CW_USEDEFAULT ? 0 : x, y == CW_USEDEFAULT ? 0 : y,
                (x == CW_USEDEFAULT ? 0 : x) + (width == CW_USEDEFAULT ? 0 : width),
                (y == CW_USEDEFAULT ? 0 : y) + (height == CW_USEDEFAULT ? 0 : height)};
    }
    const int left = x == CW_USEDEFAULT ? 0 : x;
    const int top = y == CW_USEDEFAULT ? 0 : y;
    // One defaulted dimension is enough to take the screen's right and bottom edges; the other
    // given dimension is then ignored. On a 240x320 screen a left of 10 gives {10, top, 240, 320},
    // a width of 230.
    if (width == CW_USEDEFAULT || height == CW_USEDEFAULT) {
        *followsScreen = true;
        return {left, top, screen.cx, screen.cy};
    }
    // Negative sizes count as 0, so the surface made from this rectangle is not asked for a
    // negative dimension.
    return {left, top, left + std::max(width, 0), top + std::max(height, 0)};
}

// Frees a window and everything below it without sending anything more.
void FreeTree(HWND hwnd) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return;
    }
    // Copied because each child unlinks itself from w->children while the loop runs.
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        FreeTree(child);
    }
    // Focus, capture and activation are cleared directly, with no messages, so that none of them
    // keeps a handle that is about to go stale.
    if (Windows.focus == hwnd) {
        Windows.focus = {};
    }
    if (Windows.capture == hwnd) {
        Windows.capture = {};
    }
    if (Windows.active == hwnd) {
        Windows.active = {};
    }
    detail::KillWindowTimers(hwnd);
    Unlink(hwnd);
    FreeSlot(hwnd);
}

// Sends WM_DESTROY from the top down while the records still exist, so handlers can query their
// window and its children. A handler may destroy windows itself, hence the new lookup after the
// send and again for each child.
void SendDestroyTree(HWND hwnd) {
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return;
    }
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        if (WindowRecord* c = Find(child); c != nullptr && !c->destroying) {
            // Set before the send, so a DestroyWindow on this child from inside a handler returns
            // at once and WM_DESTROY is not sent twice.
            c->destroying = true;
            SendDestroyTree(child);
        }
    }
}

}  // namespace

// The record is filled in and linked before WM_CREATE goes out, so the procedure can already use
// the handle, find its parent and create children. Any message sent from here may destroy the
// window, so the record is looked up again after each send instead of reusing w.
HWND CreateWindow(const char16_t* className, const char16_t* title, std::uint32_t style, int x,
                  int y, int width, int height, HWND parent, int id, void* createParam,
                  std::uint32_t exStyle) {
    ActiveBackend();  // up and running, so that the screen has its real size
    const int classIndex = detail::FindClassIndex(className);
    const bool child = (style & WS_CHILD) != 0;
    // A child cannot exist without a live parent, whereas a missing owner just leaves a top-level
    // window unowned.
    if (classIndex < 0 || (child && Find(parent) == nullptr)) {
        return {};
    }
    const int slot = AllocateSlot();
    if (slot < 0) {
        return {};
    }
    WindowRecord& w = Windows.records[slot];
    w.inUse = true;
    w.classIndex = classIndex;
    // Copied from the class, so SetWindowProc later changes this one window and not its whole
    // class.
    w.procedure = Windows.classes[classIndex].procedure;
    w.style = style;
    w.exStyle = exStyle;
    w.text = title != nullptr ? title : u"";
    w.serial = Windows.nextSerial++;
    w.rect = InitialRect(child, x, y, width, height, &w.followsScreen);
    const HWND hwnd = detail::HandleOf(slot);
    if (child) {
        w.parent = parent;
        w.id = id;
        Find(parent)->children.push_back(hwnd);
    } else {
        // A child passed as owner is replaced by its top-level window. DestroyWindow looks for
        // owned pop-ups by comparing owner with a top-level handle, so a child stored here would
        // not be found.
        w.owner = Find(parent) != nullptr ? detail::SurfaceOwner(parent) : HWND{};
        w.surface.Resize(w.rect.Width(), w.rect.Height(), PixelFromColor(RGB(255, 255, 255)));
        // The z-order is kept bottom first, so the back of the list is the top of the screen.
        Windows.zOrder.push_back(hwnd);
    }

    // This lives on the stack and carries the caller's own string pointers, so a WM_CREATE handler
    // must copy what it wants to keep. The title can be null here although the window's text is
    // then empty.
    CreateParams params{createParam, className, title, style, exStyle, w.rect, parent, id};
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&params)) == -1) {
        // The window never existed for its owner: children made during
        // WM_CREATE are destroyed properly, the window itself just freed.
        if (WindowRecord* self = Find(hwnd)) {
            // Marked first, so that a child's WM_DESTROY handler calling DestroyWindow on this
            // window gets true at once and no WM_DESTROY is sent to it.
            self->destroying = true;
            const std::vector<HWND> children = self->children;
            for (HWND c : children) {
                DestroyWindow(c);
            }
        }
        // Does nothing when the window already destroyed itself, as the handle no longer resolves.
        FreeTree(hwnd);
        return {};
    }
    WindowRecord* self = Find(hwnd);
    if (self == nullptr) {
        return {};  // destroyed itself during WM_CREATE
    }
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<unsigned>(self->rect.Width()),
                           static_cast<unsigned>(self->rect.Height())));
    // A WM_SIZE handler may have destroyed, hidden or resized the window, so visibility and damage
    // are taken from the record as it is now.
    self = Find(hwnd);
    if (self != nullptr && detail::IsStyleVisible(*self)) {
        detail::AddDamage(hwnd, {0, 0, self->rect.Width(), self->rect.Height()}, true);
        MarkScreenDirty();
        if (!child && (exStyle & WS_EX_NOACTIVATE) == 0) {
            SetActiveWindow(hwnd);
        }
    }
    // Activation runs window procedures too, so the handle is returned only if the window outlived
    // it.
    self = Find(hwnd);
    return self != nullptr ? hwnd : HWND{};
}

// Works in a fixed order: owned pop-ups, focus and capture, WM_DESTROY through the tree, then the
// records. Freeing comes last so that handlers still find live windows.
bool DestroyWindow(HWND hwnd) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    // Reached when a handler destroys a window whose destruction is already under way; the outer
    // call finishes the work.
    if (w->destroying) {
        return true;
    }
    w->destroying = true;
    // These are read before any message goes out, because handlers can change the record or even
    // free it.
    const bool wasVisible = detail::IsStyleVisible(*w);
    const bool topLevel = detail::IsTopLevel(*w);
    const Rect oldRect = w->rect;

    // Owned pop-ups go first, as they would be useless without their owner.
    if (topLevel) {
        // A copy, since each destroyed pop-up removes itself from the z-order. The handles are
        // looked up again because one pop-up's handlers may have destroyed another. Pop-ups owned
        // by a pop-up go through the same loop in the nested call.
        const std::vector<HWND> tops = Windows.zOrder;
        for (HWND t : tops) {
            const WindowRecord* tw = Find(t);
            if (tw != nullptr && tw->owner == hwnd) {
                DestroyWindow(t);
            }
        }
    }
    // IsChild climbs the parent links, so this must happen while the tree is still intact. The
    // focus is dropped directly, without a WM_KILLFOCUS.
    if (Windows.focus && (Windows.focus == hwnd || IsChild(hwnd, Windows.focus))) {
        Windows.focus = {};
    }
    if (Windows.capture && (Windows.capture == hwnd || IsChild(hwnd, Windows.capture))) {
        Windows.capture = {};
    }
    SendDestroyTree(hwnd);
    // The window can be gone here: if a WM_DESTROY handler destroys the parent, the parent's
    // FreeTree takes this window along.
    if (wasVisible && Find(hwnd) != nullptr) {
        detail::DamageUnder(hwnd, oldRect);
    }
    // Remembered now because FreeTree clears Windows.active.
    const bool wasActive = Windows.active == hwnd;
    FreeTree(hwnd);
    MarkScreenDirty();
    if (wasActive) {
        Windows.active = {};
        detail::ActivateTopmostOther(hwnd);
    }
    return true;
}

bool IsWindow(HWND hwnd) {
    return Find(hwnd) != nullptr;
}

HWND GetParent(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return {};
    }
    return detail::IsTopLevel(*w) ? w->owner : w->parent;
}

namespace {

// Returns the live list, not a copy, so a caller that wants another order has to copy it first.
// Null when a child's parent no longer resolves.
const std::vector<HWND>* SiblingList(const WindowRecord& w) {
    if (detail::IsTopLevel(w)) {
        return &Windows.zOrder;
    }
    const WindowRecord* parent = Find(w.parent);
    return parent != nullptr ? &parent->children : nullptr;
}

}  // namespace

HWND GetWindow(HWND hwnd, UINT relation) {
    const WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return {};
    }
    if (relation == GW_CHILD) {
        return w->children.empty() ? HWND{} : w->children.front();
    }
    if (relation == GW_OWNER) {
        return detail::IsTopLevel(*w) ? w->owner : HWND{};
    }
    const std::vector<HWND>* list = SiblingList(*w);
    if (list == nullptr || list->empty()) {
        return {};
    }
    // Sibling order is creation order for children; for top-level windows
    // "next" goes down the z-order, as the handheld's does.
    std::vector<HWND> order = *list;
    // With a z-order of A, B, C, where C is on top, the reversed copy is C, B, A: GW_HWNDFIRST
    // gives C and GW_HWNDNEXT of C gives B.
    if (detail::IsTopLevel(*w)) {
        std::reverse(order.begin(), order.end());
    }
    // Listed handles have bit 0 clear, so a flagged handle such as 0x20007 is matched as 0x20006.
    const auto it = std::find(order.begin(), order.end(), HWND{hwnd.value & ~1u});
    switch (relation) {
        case GW_HWNDFIRST:
            return order.front();
        case GW_HWNDLAST:
            return order.back();
        case GW_HWNDNEXT:
            // The ends do not wrap around: the last sibling has no next and the first no previous.
            return (it == order.end() || it + 1 == order.end()) ? HWND{} : *(it + 1);
        case GW_HWNDPREV:
            return (it == order.end() || it == order.begin()) ? HWND{} : *(it - 1);
        default:
            return {};
    }
}

// Climbs from hwnd towards the top, so a window is not its own child. The climb ends at a
// top-level window without looking at its owner, so an owned pop-up is not a child of its owner.
bool IsChild(HWND parent, HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    while (w != nullptr && !detail::IsTopLevel(*w)) {
        if (w->parent == parent) {
            return true;
        }
        w = Find(w->parent);
    }
    return false;
}

HWND GetTopLevelWindow(HWND hwnd) {
    return detail::SurfaceOwner(hwnd);
}

HWND GetDlgItem(HWND parent, int id) {
    const WindowRecord* p = Find(parent);
    if (p == nullptr) {
        return {};
    }
    // With duplicate ids the first child in list order wins.
    for (HWND child : p->children) {
        const WindowRecord* c = Find(child);
        if (c != nullptr && c->id == id) {
            return child;
        }
    }
    return {};
}

int GetDlgCtrlID(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    return w != nullptr ? w->id : 0;
}

HWND FindWindow(const char16_t* className, const char16_t* title) {
    const int classIndex = detail::FindClassIndex(className);
    if (classIndex < 0) {
        // Not here: maybe another process of ours runs it.
        return title == nullptr ? FindRemoteWindow(className) : HWND{};
    }
    // Searches from the top of the z-order, so the topmost match wins. Windows already being
    // destroyed are passed over, as their handles are about to go stale.
    for (auto it = Windows.zOrder.rbegin(); it != Windows.zOrder.rend(); ++it) {
        const WindowRecord* w = Find(*it);
        if (w != nullptr && !w->destroying && w->classIndex == classIndex &&
            (title == nullptr || w->text == title)) {
            return *it;
        }
    }
    return {};
}

// The pointer refers to the class record's own string. It stays valid while the window exists,
// because UnregisterClass refuses a class that is in use.
const char16_t* GetClassName(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    return w != nullptr ? Windows.classes[w->classIndex].name.c_str() : u"";
}

WNDPROC SetWindowProc(HWND hwnd, WNDPROC procedure) {
    WindowRecord* w = Find(hwnd);
    // A null procedure is refused, so the window keeps one that can be called; a null result means
    // nothing was changed.
    if (w == nullptr || procedure == nullptr) {
        return nullptr;
    }
    const WNDPROC previous = w->procedure;
    w->procedure = procedure;
    return previous;
}

WNDPROC GetWindowProc(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    return w != nullptr ? w->procedure : nullptr;
}

// Calls the procedure directly and does not check the handle; a null procedure counts as a result
// of 0.
LRESULT CallWindowProc(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure != nullptr ? procedure(hwnd, message, wParam, lParam) : 0;
}

std::uint32_t GetWindowStyle(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    return w != nullptr ? w->style : 0;
}

void SetWindowStyle(HWND hwnd, std::uint32_t style) {
    // Passing WS_VISIBLE alone for a child window stores WS_CHILD | WS_VISIBLE.
    if (WindowRecord* w = Find(hwnd)) {
        // The child bit decides where the window lives; it cannot change.
        w->style = (style & ~WS_CHILD) | (w->style & WS_CHILD);
    }
}

std::uint32_t GetWindowExStyle(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    return w != nullptr ? w->exStyle : 0;
}

// Only the pointer is kept. Freeing the window forgets it without releasing what it points to, so
// whoever set it must do that while the handle still resolves.
void SetWindowData(HWND hwnd, void* data) {
    if (WindowRecord* w = Find(hwnd)) {
        w->data = data;
    }
}

void* GetWindowData(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    return w != nullptr ? w->data : nullptr;
}

bool SetWindowText(HWND hwnd, const char16_t* text) {
    if (Find(hwnd) == nullptr) {
        return false;
    }
    // Null becomes an empty string, so WM_SETTEXT handlers get a readable pointer from this call.
    return SendMessage(hwnd, WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(text != nullptr ? text : u"")) != 0;
}

int GetWindowText(HWND hwnd, char16_t* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    // Terminated up front, so the caller has an empty string even when the handle is stale or the
    // procedure leaves the buffer alone.
    buffer[0] = 0;
    if (Find(hwnd) == nullptr) {
        return 0;
    }
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (Find(hwnd) == nullptr) {
        return 0;
    }
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

namespace detail {

// Reaches the text without going through WM_SETTEXT or WM_GETTEXT. The pointer leads into the
// window's record, whose slot can be reused, so it must not be kept past the window's destruction.
std::u16string* WindowTextStorage(HWND hwnd) {
    WindowRecord* w = Find(hwnd);
    return w != nullptr ? &w->text : nullptr;
}

}  // namespace detail

}  // namespace wf
