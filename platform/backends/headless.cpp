/*
 * Plays a script of input into the program in place of a real device, with a clock that moves only
 * when the script, a timed wait or a caller moves it. The Inject functions append items;
 * PollEvents and WaitEvents take them from the front and pass them to the input module, while
 * RunUntilIdle drives the message loop until neither messages nor items are left. Script, clock,
 * idle hook and selection sit in one file-wide state that outlives the back end object. Making a
 * back end resets that state, so input must be injected after StartHeadless, not before.
 */
#include "platform/backends/headless.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/backends/backend_factory.h"
#include "platform/backends/screen.h"
#include "platform/fonts/font_face.h"
#include "platform/windows/input.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/queue_state.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

namespace {

enum class ItemKind {
    PenDown,
    RightDown,
    PenMove,
    PenUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Pause,
    Close,
    Resize
};

// The kind decides which fields count: point for pen and wheel, value for the wheel delta, the
// virtual key or the pause in milliseconds, text and size for Text and Resize alone.
struct ScriptItem {
    ItemKind kind = ItemKind::Pause;
    Point point;
    int value = 0;
    std::u16string text;
    Size size;
};

ScriptItem Item(ItemKind kind, Point point = {}, int value = 0) {
    ScriptItem item;
    item.kind = kind;
    item.point = point;
    item.value = value;
    return item;
}

struct HeadlessState {
    std::deque<ScriptItem> script;
    std::uint32_t clock = 0;
    std::function<bool()> idleHook;
    std::u16string primarySelection;
};

inline HeadlessState Headless;

void Deliver(const ScriptItem& item) {
    switch (item.kind) {
        case ItemKind::PenDown:
            DeliverPenDown(item.point, false);
            break;
        case ItemKind::RightDown:
            DeliverPenDown(item.point, true);
            break;
        case ItemKind::PenMove:
            DeliverPenMove(item.point);
            break;
        case ItemKind::PenUp:
            DeliverPenUp(item.point);
            break;
        case ItemKind::Wheel:
            DeliverMouseWheel(item.point, item.value);
            break;
        case ItemKind::KeyDown:
            DeliverKeyDown(item.value);
            break;
        case ItemKind::KeyUp:
            DeliverKeyUp(item.value);
            break;
        case ItemKind::Text:
            DeliverTypedText(item.text.c_str());
            break;
        case ItemKind::Pause:
            // Undoes the cast in InjectPause, so a pause too long for an int still adds its full
            // unsigned length.
            Headless.clock += static_cast<std::uint32_t>(item.value);
            break;
        case ItemKind::Close:
            DeliverCloseRequest();
            break;
        case ItemKind::Resize:
            ResizeScreen(item.size);
            break;
    }
}

bool DeliverNext() {
    if (Headless.script.empty()) {
        return false;
    }
    // Copied and removed before delivery, so the script is already without this item if handling
    // it leads back here or injects more.
    const ScriptItem item = Headless.script.front();
    Headless.script.pop_front();
    Deliver(item);
    return true;
}

class HeadlessBackend final : public Backend {
  public:
    BackendKind Kind() const override { return BackendKind::Headless; }

    void PollEvents() override {
        // The next input waits until the program has settled.
        // Input that leads to no message (a tap on a disabled window) is
        // passed over at once; a pause ends the delivery, as time passed.
        while (detail::QueueIsEmpty() && !detail::FirstDamagedWindow({}) &&
               !Headless.script.empty()) {
            // Read first, because DeliverNext removes the item. With a pause of 500 and then a key
            // in the script, this call moves the clock by 500 and stops; the key waits for a later
            // call, so that a timer due within the 500 can run before it.
            const bool pause = Headless.script.front().kind == ItemKind::Pause;
            DeliverNext();
            if (pause) {
                break;
            }
        }
    }

    void WaitEvents(int timeoutMs) override {
        if (DeliverNext()) {
            return;
        }
        // A timed wait does not sleep: its whole length passes at once on the virtual clock. At
        // clock 1000, a wait of 200 returns with the clock at 1200.
        if (timeoutMs >= 0) {
            Headless.clock += static_cast<std::uint32_t>(timeoutMs);
            return;
        }
        // True from the hook only ends this wait; what it injected is delivered by a later call.
        if (Headless.idleHook && Headless.idleHook()) {
            return;
        }
        std::fprintf(stderr,
                     "headless back end: the program waits for input, but none is injected "
                     "and no timer is set\n");
        std::abort();
    }

    // Nothing needs showing: ReadScreenPixel and WriteScreenshotPng compose the screen when they
    // are asked.
    void Present() override {}
    // Reports the size the screen already has, so starting this back end keeps it; StartHeadless
    // then sets its own.
    Size InitialScreenSize() const override { return detail::Windows.screen; }
    std::uint32_t NowMs() override { return Headless.clock; }
    bool SetPrimarySelectionText(const std::u16string& text) override {
        Headless.primarySelection = text;
        return true;
    }
    bool GetPrimarySelectionText(std::u16string* text) override {
        *text = Headless.primarySelection;
        // An empty selection counts as none, though the caller's text is overwritten either way.
        return !text->empty();
    }
};

void Push(ScriptItem item) {
    Headless.script.push_back(std::move(item));
}

}  // namespace

namespace detail {

std::unique_ptr<Backend> MakeHeadlessBackend() {
    Headless.script.clear();
    Headless.idleHook = nullptr;
    Headless.clock = 0;
    Headless.primarySelection.clear();
    return std::make_unique<HeadlessBackend>();
}

}  // namespace detail

// The start comes first because it resets the script and clock and brings its own initial size;
// the requested size must be set after that to hold.
void StartHeadless(Size screen) {
    StartBackend(BackendKind::Headless);
    SetFontSource(FontSourceKind::Test);
    ResizeScreen(screen);
}

void InjectPenDown(Point p) {
    Push(Item(ItemKind::PenDown, p));
}
void InjectRightButtonDown(Point p) {
    Push(Item(ItemKind::RightDown, p));
}
void InjectPenMove(Point p) {
    Push(Item(ItemKind::PenMove, p));
}
void InjectPenUp(Point p) {
    Push(Item(ItemKind::PenUp, p));
}
// Two separate items, so the program can handle the messages of the press before the release is
// delivered.
void InjectTap(Point p) {
    InjectPenDown(p);
    InjectPenUp(p);
}
void InjectMouseWheel(Point p, int delta) {
    Push(Item(ItemKind::Wheel, p, delta));
}
void InjectKeyDown(int vk) {
    Push(Item(ItemKind::KeyDown, {}, vk));
}
void InjectKeyUp(int vk) {
    Push(Item(ItemKind::KeyUp, {}, vk));
}
void InjectKeyPress(int vk) {
    InjectKeyDown(vk);
    InjectKeyUp(vk);
}
void InjectText(const char16_t* text) {
    ScriptItem item = Item(ItemKind::Text);
    // Null becomes an empty text, which still takes its place in the script as an item.
    item.text = text != nullptr ? text : u"";
    Push(std::move(item));
}
void InjectPause(std::uint32_t ms) {
    Push(Item(ItemKind::Pause, {}, static_cast<int>(ms)));
}
void InjectCloseRequest() {
    Push(Item(ItemKind::Close));
}
void InjectScreenResize(Size size) {
    ScriptItem item = Item(ItemKind::Resize);
    item.size = size;
    Push(std::move(item));
}
int PendingInjectedInput() {
    return static_cast<int>(Headless.script.size());
}

void SetHeadlessIdleHook(std::function<bool()> hook) {
    Headless.idleHook = std::move(hook);
}

int RunUntilIdle() {
    int dispatched = 0;
    MSG msg;
    for (;;) {
        // One look a message: each look may deliver the next input, which
        // must not overtake what was due before it (a timer after a pause).
        const int pending = PendingInjectedInput();
        if (!PeekMessage(&msg, {}, 0, 0, PM_REMOVE)) {
            // No message but a shorter script means the look used up an item. With a pause and a
            // key queued, the first look takes the count from 2 to 1 and finds nothing; the next
            // one delivers the key. An unchanged count means idle.
            if (PendingInjectedInput() < pending) {
                continue;  // a pause ended the delivery; the input after it is still to come
            }
            break;
        }
        if (msg.message == WM_QUIT) {
            // PeekMessage has already removed the message, so it is posted again with the same
            // exit code. It is not counted as dispatched.
            PostQuitMessage(static_cast<int>(msg.wParam));  // left for the caller's loop to see
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++dispatched;
    }
    return dispatched;
}

std::uint32_t HeadlessClock() {
    return Headless.clock;
}
void AdvanceHeadlessClock(std::uint32_t ms) {
    Headless.clock += ms;
}

COLORREF ReadScreenPixel(int x, int y) {
    const Surface& screen = ComposeScreen();
    // A point off the screen gives 0xFFFFFFFF, the value GDI's GetPixel uses for an invalid
    // colour, instead of reading outside the surface.
    if (!screen.Bounds().Contains({x, y})) {
        return 0xFFFFFFFFu;
    }
    return ColorFromPixel(screen.At(x, y));
}

bool WriteScreenshotPng(const std::string& path) {
    return detail::WritePng(ComposeScreen(), path);
}

std::u16string HeadlessPrimarySelection() {
    return Headless.primarySelection;
}

}  // namespace wf
