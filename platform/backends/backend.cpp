// Choosing and holding the active back end.
#include "platform/backends/backend.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/backends/backend_factory.h"
#include "platform/backends/screen.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

// Hands out the owning pointer itself, so that callers can fill or replace it; it is null until a
// back end is made.
std::unique_ptr<Backend>& Active() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

}  // namespace

Backend& ActiveBackend() {
    auto& backend = Active();
    if (backend == nullptr) {
        const char* env = std::getenv("WF_BACKEND");
        // Any value but "headless", or none, tries SDL first; a null result falls through to the
        // headless one.
        if (env == nullptr || std::strcmp(env, "headless") != 0) {
            backend = detail::MakeSdlBackend();
        }
        if (backend == nullptr) {
            backend = detail::MakeHeadlessBackend();
        }
        // Only now: resizing sends messages, which read the clock.
        SetInterfaceWidth(backend->InterfaceWidth());
        ResizeScreen(backend->InitialScreenSize());
    }
    return *backend;
}

void WakeMainThread() {
    detail::WakeSdlBackend();
}

// The new back end is made before the old one is let go, so a failure leaves the old one active.
// There is no fallback to headless here.
bool StartBackend(BackendKind kind) {
    std::unique_ptr<Backend> fresh =
        kind == BackendKind::Sdl ? detail::MakeSdlBackend() : detail::MakeHeadlessBackend();
    if (fresh == nullptr) {
        return false;
    }
    // This destroys the previous back end, so references obtained earlier from ActiveBackend no
    // longer hold.
    Active() = std::move(fresh);
    SetInterfaceWidth(Active()->InterfaceWidth());
    ResizeScreen(Active()->InitialScreenSize());
    return true;
}

}  // namespace wf
