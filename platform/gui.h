// The windowing half of the platform layer, in one include.
//
// Windows and messages (windows/), drawing contexts and objects (drawing/),
// fonts (fonts/), the screen and its back ends (backends/), shell services
// (shell/). What it does not do: controls, dialogs and menus live in their
// own rooms on top of this.
#pragma once

#include "platform/backends/backend.h"
#include "platform/backends/headless.h"
#include "platform/backends/screen.h"
#include "platform/drawing/color.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/geometry.h"
#include "platform/fonts/font_description.h"
#include "platform/fonts/font_face.h"
#include "platform/shell/clipboard.h"
#include "platform/shell/gestures.h"
#include "platform/shell/handheld_shell.h"
#include "platform/shell/shell_open.h"
#include "platform/shell/single_instance.h"
#include "platform/shell/wait_cursor.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/input.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
