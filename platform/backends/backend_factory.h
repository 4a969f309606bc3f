// Inside the back-end room: constructors of the two back ends.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/backend.h"
#include "platform/drawing/surface.h"

namespace wf::detail {

std::unique_ptr<Backend> MakeHeadlessBackend();
// Null when SDL2 cannot open a window (no display).
std::unique_ptr<Backend> MakeSdlBackend();
void WakeSdlBackend();  // thread-safe; nothing when SDL is not running
void ResetScreenState();
bool WritePng(const Surface& surface, const std::string& path);

}  // namespace wf::detail
