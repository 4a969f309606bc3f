/*
 * Shows the composed screen in a desktop window and turns SDL events into pen, key, wheel, text
 * and close input. The screen goes at its own size into a streaming texture, which is drawn
 * enlarged by a whole-number zoom; pointer positions are divided by the same zoom on the way back.
 * The recorded size, the texture and the shared screen must agree, so a size change records the
 * new size, remakes the texture and then resizes the screen. Open must have succeeded before the
 * window is used, and it reads the settings from the environment.
 */
#include "platform/backends/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backends/backend_factory.h"
#include "platform/backends/display_loss.h"
#include "platform/backends/screen.h"
#include "platform/backends/screen_zoom.h"
#include "platform/fonts/font_face.h"
#include "platform/text/utf_conversion.h"
#include "platform/windows/input.h"
#include "platform/windows/messages.h"

namespace wf {

namespace {

// Limits Present alone; WaitEvents shows the screen without regard to it.
constexpr std::uint32_t kMinPresentIntervalMs = 15;

// Letters and digits become their upper-case ASCII codes, as Win32 virtual keys are: SDLK_a + 2
// gives 'C'. Left and right modifiers fall together into one key. 0 means no counterpart, and
// Handle then drops the key.
int VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return VK_F1 + (key - SDLK_F1);
    }
    switch (key) {
        case SDLK_UP:
            return VK_UP;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_END:
            return VK_END;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK_MENU;
        default:
            return 0;
    }
}

// Converts a text SDL handed over (UTF-8, to be freed with SDL_free) and
// frees it; false when there was none or it was not valid UTF-8.
bool TakeSdlText(char* utf8, std::u16string* text) {
    if (utf8 == nullptr) {
        return false;
    }
    const std::size_t bytes = std::strlen(utf8);
    // UTF-16 never needs more units than UTF-8 needs bytes, so one unit per byte is enough: a
    // four-byte character becomes two units. The text is cut to its real length afterwards.
    text->assign(bytes, u'\0');
    const std::size_t n =
        Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(utf8), bytes, text->data(), text->size());
    SDL_free(utf8);
    text->resize(n);
    // Nothing converted from a text that had bytes counts as failure; an empty text counts as
    // success.
    return n > 0 || bytes == 0;
}

class SdlBackend final : public Backend {
  public:
    // Texture, renderer and window go in the reverse of the order they were made, as each depends
    // on the next. The null checks matter because this also runs after an Open that failed
    // halfway.
    ~SdlBackend() override {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();  // also lets SDL close its session-bus connection
    }

    // On false, whatever was already made stays in the members for the destructor to release, so
    // the caller must drop the object and not try it again.
    bool Open() {
        // Before SDL's X11 driver starts: it keeps the handler it finds and
        // puts that one back before it closes its connections, so an error
        // that only arrives as they close (a wake-up sent to the window just
        // destroyed) still meets ours instead of Xlib's, which would exit.
        EndProcessWhenDisplayIsLost();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        if (!ShowsOnADisplay()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        const SdlSettings settings = ReadSdlSettings();
        if (!settings.accelerated) {
            // One small surface blitted per frame gains nothing from a GPU,
            // and without one SDL would load a software OpenGL for it that
            // costs more start-up time and memory than the whole program.
            // At this priority SDL's own variables of these names still win.
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        screen_ = settings.screen;
        interfaceWidth_ = settings.interfaceWidth;
        // Needs the video subsystem running, since the driver and the usable area are asked of
        // SDL, and must precede the window, whose size depends on it: a 480 by 640 screen at zoom
        // 2 opens a window of 960 by 1280.
        zoom_ = ChooseZoom(ReadZoomSources(settings.zoom), screen_);
        window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen_.cx * zoom_, screen_.cy * zoom_, SDL_WINDOW_RESIZABLE);
        if (window_ == nullptr) {
            return false;
        }
        renderer_ = SDL_CreateRenderer(
            window_, -1, settings.accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
        // Where no accelerated renderer can be had, the software one takes its place instead of
        // the start failing.
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_ == nullptr || !MakeTexture()) {
            return false;
        }
        // Typed characters reach Handle as SDL_TEXTINPUT, which SDL sends only while text input is
        // on.
        SDL_StartTextInput();
        return true;
    }

    BackendKind Kind() const override { return BackendKind::Sdl; }

    // Without a display SDL settles for a driver that shows nothing; a
    // window nobody can see is worse than a clear refusal, unless that
    // driver was asked for by name.
    static bool ShowsOnADisplay() {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr) {
            return false;
        }
        const bool invisible =
            std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
        const char* requested = std::getenv("SDL_VIDEODRIVER");
        return !invisible || (requested != nullptr && std::strcmp(requested, driver) == 0);
    }

    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            Handle(e);
        }
    }

    void WaitEvents(int timeoutMs) override {
        // Shown before sleeping, whatever the interval since the last time: a change that Present
        // held back would otherwise stay unseen for as long as the wait lasts.
        PresentNow();
        SDL_Event e;
        const int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
        // 0 means the time ran out or the wait failed. After one event the rest of the queue is
        // drained too, so a burst of mouse movement is handled in one waking.
        if (got != 0) {
            Handle(e);
            PollEvents();
        }
    }

    void Present() override {
        // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFFA to 10
        // is 16 ms. A change skipped here keeps its dirty mark, so a later call or the next wait
        // shows it.
        if (IsScreenDirty() && SDL_GetTicks() - lastPresent_ >= kMinPresentIntervalMs) {
            PresentNow();
        }
    }

    std::uint32_t NowMs() override { return SDL_GetTicks(); }
    Size InitialScreenSize() const override { return screen_; }
    int InterfaceWidth() const override { return interfaceWidth_; }

    bool SetClipboardText(const std::u16string& text) override {
        std::string utf8;
        return ToUtf8(text, &utf8) && SDL_SetClipboardText(utf8.c_str()) == 0;
    }

    bool SetPrimarySelectionText(const std::u16string& text) override {
#if SDL_VERSION_ATLEAST(2, 26, 0)
        std::string utf8;
        return ToUtf8(text, &utf8) && SDL_SetPrimarySelectionText(utf8.c_str()) == 0;
#else
        static_cast<void>(text);
        return false;  // this SDL knows no primary selection
#endif
    }

    bool GetClipboardText(std::u16string* text) override {
        // SDL reports no text for an empty clipboard, so empty and missing both give false and
        // leave the caller's text alone.
        return SDL_HasClipboardText() == SDL_TRUE && TakeSdlText(SDL_GetClipboardText(), text);
    }

    bool GetPrimarySelectionText(std::u16string* text) override {
#if SDL_VERSION_ATLEAST(2, 26, 0)
        return SDL_HasPrimarySelectionText() == SDL_TRUE &&
               TakeSdlText(SDL_GetPrimarySelectionText(), text);
#else
        static_cast<void>(text);
        return false;
#endif
    }

    void SetWaitCursor(bool on) override {
        // Both cursors are made on the first call and kept for later ones.
        if (waitCursor_ == nullptr) {
            waitCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
            arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        }
        SDL_SetCursor(on ? waitCursor_ : arrowCursor_);
    }

    void ResizeDesktopWindow(Size size) override {
        // In the program's pixels, at least 64 a side, the same floor that Handle applies. If the
        // window manager grants another size, the size event that follows sets the screen to what
        // was granted.
        screen_ = {std::max(size.cx, 64), std::max(size.cy, 64)};
        SDL_SetWindowSize(window_, screen_.cx * zoom_, screen_.cy * zoom_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        // Made before ResizeScreen, which sends messages to the windows: a present during their
        // handling already needs a texture of the new size.
        MakeTexture();
        ResizeScreen(screen_);
    }

    void RaiseDesktopWindow() override {
        SDL_RaiseWindow(window_);
    }

    void SetDesktopIcon(const Surface& icon) override {
        // The surface borrows the icon's pixels without copying them, so the icon must live until
        // the surface is freed. Rows are width * 4 bytes, with no padding; the const_cast is there
        // only because SDL takes a plain pointer.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
            icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) {
            SDL_SetWindowIcon(window_, surface);  // copies the pixels
            SDL_FreeSurface(surface);
        }
    }

    void SetDesktopTitle(const std::u16string& title) override {
        std::string utf8;
        // A title that cannot be converted leaves the present one in place.
        if (ToUtf8(title, &utf8)) {
            SDL_SetWindowTitle(window_, utf8.c_str());
        }
    }

  private:
    static bool ToUtf8(const std::u16string& text, std::string* utf8) {
        // One UTF-16 unit takes at most three bytes, and a surrogate pair takes four for its two
        // units. The extra byte keeps the buffer from being empty: 10 units get 31 bytes, an empty
        // text gets 1.
        utf8->assign(text.size() * 3 + 1, '\0');
        const std::size_t n = Utf16ToUtf8(
            text.data(), text.size(), reinterpret_cast<std::uint8_t*>(utf8->data()), utf8->size());
        if (n == 0 && !text.empty()) {
            return false;
        }
        utf8->resize(n);
        return true;
    }

    static ZoomSources ReadZoomSources(int requested) {
        ZoomSources sources;
        sources.requested = requested;
        // A requested zoom wins in ChooseZoom anyway, so the other sources, among them a second X
        // connection, are not consulted.
        if (requested > 0) {
            return sources;
        }
        // Under another driver the X display named in the environment need not be the one the
        // window is on. The driver name is not null here, because Open has already checked it.
        if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
            sources.resources = ReadXResources();
        }
        if (const char* gdk = std::getenv("GDK_SCALE")) {
            sources.gdkScale = gdk;
        }
        SDL_Rect usable;
        // On failure the area stays empty, which ChooseZoom takes as unknown.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            sources.usable = {usable.w, usable.h};
        }
        return sources;
    }

    // Sized to the screen, not the window, since the enlarging happens when it is drawn. A new
    // texture holds no picture yet, so the screen is marked dirty to have it filled. On failure
    // the member is null and PresentNow draws nothing.
    bool MakeTexture() {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, screen_.cx, screen_.cy);
        MarkScreenDirty();
        return texture_ != nullptr;
    }

    void PresentNow() {
        const Surface& screen = ComposeScreen();
        // SDL_UpdateTexture without a rectangle reads as many rows and columns as the texture has,
        // so a surface of another size must not be passed on.
        if (texture_ == nullptr || screen.Width() != screen_.cx || screen.Height() != screen_.cy) {
            return;
        }
        SDL_UpdateTexture(texture_, nullptr, screen.Pixels().data(),
                          screen.Width() * static_cast<int>(sizeof(Pixel)));
        // The grey of kDesktopPixel. It shows where the window is no whole multiple of the zoom:
        // at zoom 2, a window 1001 wide holds a screen of 500 and leaves a strip one pixel wide.
        SDL_SetRenderDrawColor(renderer_, 0x40, 0x40, 0x40, 0xFF);
        SDL_RenderClear(renderer_);
        const SDL_Rect dest{0, 0, screen_.cx * zoom_, screen_.cy * zoom_};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
        SDL_RenderPresent(renderer_);
        lastPresent_ = SDL_GetTicks();
    }

    Point ToScreen(int x, int y) const {
        // Whole-number division: at zoom 2, window pixels 10 and 11 both fall on screen pixel 5.
        return {x / zoom_, y / zoom_};
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                DeliverCloseRequest();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The event gives window pixels; dividing by the zoom, which stays as it is,
                    // makes a larger window show more rather than bigger. The floor of 64 keeps
                    // the texture from reaching size zero.
                    screen_ = {std::max(e.window.data1 / zoom_, 64),
                               std::max(e.window.data2 / zoom_, 64)};
                    MakeTexture();
                    ResizeScreen(screen_);
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    MarkScreenDirty();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                    DeliverPenDown(ToScreen(e.button.x, e.button.y),
                                   e.button.button == SDL_BUTTON_RIGHT);
                }
                break;
            case SDL_MOUSEMOTION:
                DeliverPenMove(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                DeliverWheel(e.wheel);
                break;
            case SDL_MOUSEBUTTONUP:
                // The release is passed on without saying which button it was.
                if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                    DeliverPenUp(ToScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Key codes and characters travel separately: this gives only the key, and the
                // text it types arrives as SDL_TEXTINPUT. A held key repeats as further
                // SDL_KEYDOWN events, each delivered again.
                if (const int vk = VirtualKeyOf(e.key.keysym.sym)) {
                    if (e.type == SDL_KEYDOWN) {
                        DeliverKeyDown(vk);
                    } else {
                        DeliverKeyUp(vk);
                    }
                }
                break;
            case SDL_TEXTINPUT: {
                // Alt with a letter is a menu's key, not text (AltGr, the
                // right Alt, still types).
                if ((SDL_GetModState() & KMOD_LALT) != 0) {
                    break;
                }
                // SDL puts at most 32 bytes, with the final zero, into one text event, so 64 units
                // hold it; the conversion is given one unit less to leave room for the terminator.
                std::array<char16_t, 64> units{};
                const std::size_t bytes = std::strlen(e.text.text);
                const std::size_t n =
                    Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(e.text.text), bytes,
                                units.data(), units.size() - 1);
                units[n] = 0;
                DeliverTypedText(units.data());
                break;
            }
            default:
                break;
        }
    }

    void DeliverWheel(const SDL_MouseWheelEvent& wheel) {
        // With reversed scrolling SDL flips the sign and says so; turning it back keeps positive
        // as away from the user. A flipped -1 thus becomes one WHEEL_DELTA.
        const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        const Point at = ToScreen(wheel.mouseX, wheel.mouseY);
#else
        int x = 0;
        int y = 0;
        // Before 2.26 the event carries no position, so the pointer's last known place stands in
        // for it.
        SDL_GetMouseState(&x, &y);
        const Point at = ToScreen(x, y);
#endif
        DeliverMouseWheel(at, notches * WHEEL_DELTA);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* waitCursor_ = nullptr;
    SDL_Cursor* arrowCursor_ = nullptr;
    // In the program's pixels, before the zoom.
    Size screen_;
    // Chosen once in Open and at least 1, which ToScreen relies on when it divides.
    int zoom_ = 1;
    int interfaceWidth_ = kHandheldInterfaceWidth;
    std::uint32_t lastPresent_ = 0;
};

}  // namespace

// Takes width, x or X, height and nothing after them, as in "480x640". The size is written only on
// success, so a caller's default survives a refused text.
bool ParseScreenSize(const char* text, Size* size) {
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    const long w = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) {
        return false;
    }
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    // The upper limit also catches numbers too large for a long, which strtol returns as the
    // largest long.
    if (end == rest || *end != 0 || w < 64 || h < 64 || w > 4096 || h > 4096) {
        return false;
    }
    *size = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

SdlSettings ReadSdlSettings() {
    SdlSettings settings;
    if (ParseScreenSize(std::getenv("WF_SCREEN_SIZE"), &settings.screen)) {
        // A narrower screen narrows the interface with it, while a wider one leaves it at
        // kHandheldInterfaceWidth.
        settings.interfaceWidth = std::min(settings.screen.cx, kHandheldInterfaceWidth);
    }
    if (const char* zoom = std::getenv("WF_ZOOM")) {
        char* end = nullptr;
        const long z = std::strtol(zoom, &end, 10);
        // Anything but a whole number from 1 to 8 leaves the default: "2x" stops at the x and is
        // passed over.
        if (end != zoom && *end == 0 && z >= 1 && z <= 8) {
            settings.zoom = static_cast<int>(z);
        }
    }
    const char* renderer = std::getenv("WF_RENDERER");
    settings.accelerated = renderer != nullptr && std::strcmp(renderer, "accelerated") == 0;
    return settings;
}

namespace detail {

// SDL_PushEvent may be called from any thread. Handle does nothing with this event type, so its
// one effect is to make a waiting WaitEvents return.
void WakeSdlBackend() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }
}

std::unique_ptr<Backend> MakeSdlBackend() {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Open()) {
        return nullptr;
    }
    // Switched only after Open succeeded, so a failed start leaves the font source in use
    // untouched.
    SetFontSource(FontSourceKind::System);
    return backend;
}

}  // namespace detail

}  // namespace wf
