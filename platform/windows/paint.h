// Damage, erasing and painting.
//
// Each window keeps one damaged rectangle (the union of what was
// invalidated). When the queue is empty, WM_PAINT goes to the first damaged
// visible window, parents before children. BeginPaint sends WM_ERASEBKGND if
// erasing was asked for (the default procedure fills the damage with the
// class brush), and returns a context clipped to the damage; EndPaint
// clears it.
#pragma once

#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"

namespace wf {

struct PAINTSTRUCT {
    HDC hdc;
    bool fErase = false;  // true when the background was not erased
    Rect rcPaint;         // the damage, client coordinates
};

// Null rect: the whole client area.
bool InvalidateRect(HWND hwnd, const Rect* rect, bool erase);
bool ValidateRect(HWND hwnd, const Rect* rect);
// Copies the damage into *rect; returns false when there is none.
bool GetUpdateRect(HWND hwnd, Rect* rect);
// Paints the window now (WM_PAINT sent, not queued) if it has damage.
bool UpdateWindow(HWND hwnd);

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
bool EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

}  // namespace wf
