// The presentation back end: where input comes from and where the composed
// screen goes.
//
// Two back ends: headless (memory only, input injected by tests) and SDL2
// (a real desktop window). The first use of ActiveBackend() starts the one
// named by the environment variable WF_BACKEND ("headless" or "sdl"; SDL2 by
// default, falling back to headless when no display can be opened; the
// windowed program itself refuses to start without one). A driver that
// shows nothing (SDL's "offscreen", "dummy") counts as no display unless
// SDL_VIDEODRIVER names it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/drawing/geometry.h"
#include "platform/drawing/surface.h"

namespace wf {

enum class BackendKind { Headless, Sdl };

class Backend {
  public:
    virtual ~Backend() = default;

    virtual BackendKind Kind() const = 0;
    // Turns pending outside events into queued input; never blocks.
    virtual void PollEvents() = 0;
    // Blocks until an event arrives or timeoutMs passes (-1: no limit).
    virtual void WaitEvents(int timeoutMs) = 0;
    // Shows the composed screen if it changed since the last call.
    virtual void Present() = 0;
    virtual std::uint32_t NowMs() = 0;
    // The screen size the back end starts with; applied once it is active.
    virtual Size InitialScreenSize() const = 0;
    // The fixed width the interface is sized for (SetInterfaceWidth); 0
    // lets it follow the screen, as a handheld's does.
    virtual int InterfaceWidth() const { return 0; }

    // The desktop clipboard, where there is one.
    virtual bool SetClipboardText(const std::u16string& /*text*/) { return false; }
    virtual bool GetClipboardText(std::u16string* /*text*/) { return false; }
    // The X primary selection (pasted with the middle button), where the
    // desktop has one.
    virtual bool SetPrimarySelectionText(const std::u16string& /*text*/) { return false; }
    virtual bool GetPrimarySelectionText(std::u16string* /*text*/) { return false; }
    virtual void SetWaitCursor(bool /*on*/) {}
    virtual void RaiseDesktopWindow() {}
    // Gives the desktop window room for a screen of `size` (in the screen's
    // own pixels, before the zoom) and resizes the screen to it; nothing
    // where there is no desktop window.
    virtual void ResizeDesktopWindow(Size /*size*/) {}
    // The desktop window's icon, where there is a desktop window.
    virtual void SetDesktopIcon(const Surface& /*icon*/) {}
    // The desktop window's title, where there is a desktop window: the
    // program names itself; until then the title is empty.
    virtual void SetDesktopTitle(const std::u16string& /*title*/) {}
};

Backend& ActiveBackend();
// Safe from any thread: makes a waiting back end return from WaitEvents
// (the single-instance listener and the stop-signal watcher use it).
void WakeMainThread();
// Replaces the active back end; false when it cannot start (SDL without a
// display), in which case the old one stays.
bool StartBackend(BackendKind kind);

}  // namespace wf
