// Handles of drawing objects and drawing contexts.
//
// Like window handles they are slot index plus generation: a handle used
// after its object was deleted is ignored, never a crash.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

using HGDIOBJ = Handle<struct DrawingObjectHandleKind>;

// One handle type for every object kind; the object knows its kind.
using HFONT = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HBITMAP = HGDIOBJ;

using HDC = Handle<struct DrawingContextHandleKind>;

}  // namespace wf
