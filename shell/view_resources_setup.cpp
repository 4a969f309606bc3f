/*
 * Builds the fonts, status line height and scroll bar for the result list, and releases them. The
 * fonts come first because the status line is measured with one of them. The window's data owns
 * the fonts, while ViewFonts holds plain handles that must be cleared when the fonts go. Before a
 * rebuild, DestroyViewResources has to run, since creating again replaces the fonts but would
 * leave the old scroll bar window behind.
 */
#include "shell/view_resources_setup.h"

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/controls/control_classes.h"
#include "platform/controls/scroll_bar.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/owned_gdi_object.h"
#include "platform/windows/window.h"
#include "platform/windows/window_state.h"
#include "settings/active_profile.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "view/list_scroll_bar.h"
#include "view/view_resources.h"

namespace wf {

namespace {

constexpr char16_t kFallbackFace[] = u"MS Sans Serif";

FontDescription BaseFontDescription() {
    FontDescription description;
    const HGDIOBJ systemFont = GetStockObject(SYSTEM_FONT);
    if (systemFont && GetFontDescription(systemFont, &description)) {
        if (FontSize > 0) {
            // A negative height asks for the character height without internal leading. A FontSize
            // of 12 gives -12; 0 or less keeps the system font's own height.
            description.height = -FontSize;
        }
        return description;
    }
    description = FontDescription{};
    std::copy(std::begin(kFallbackFace), std::end(kFallbackFace), description.face.begin());
    description.quality = PROOF_QUALITY;
    // Here the sign of FontSize does not matter: 12 and -12 both give -12, and 0 leaves the height
    // to the font mapper.
    description.height = -std::abs(FontSize);
    return description;
}

// The list fonts, owned by the main window for as long as it lives (in its
// window data); ViewFonts lends their handles to the view.
struct ViewFontSet {
    std::array<OwnedGdiObject, kViewFontCount> fonts;
};

// Replaces the window's fonts (deleting any it had) by fonts of the
// profile's size.
void CreateViewFonts(HWND window) {
    ViewFontSet* set = WindowStateOf<ViewFontSet>(window);
    if (set == nullptr) {
        set = GiveWindowState(window, std::make_unique<ViewFontSet>());
    }
    const FontDescription base = BaseFontDescription();
    for (int index = kViewFontCount - 1; index >= 0; --index) {
        FontDescription description = base;
        // The index itself is a set of style bits, so index 0 is the plain upright font and an
        // index with both bits is semi-bold italic.
        description.weight = (index & kFontSemiBold) != 0 ? FW_SEMIBOLD : FW_NORMAL;
        description.italic = (index & kFontItalic) != 0;
        set->fonts[index].Reset(CreateFontIndirect(description));
        ViewFonts[index] = set->fonts[index].Get();
    }
}

void MeasureStatusLine(HWND window) {
    HDC dc = GetDC(window);
    SelectObject(dc, ViewFonts[0]);
    Size blank;
    GetTextExtentPoint32(dc, u" ", 1, &blank);
    ReleaseDC(window, dc);
    // The height belongs to the font and not to the character, so a blank is enough to measure. A
    // font 13 pixels high gives a status line of 16.
    StatusLineHeight = blank.cy + 3;
}

}  // namespace

int CreateViewResources(HWND window) {
    CreateViewFonts(window);
    MeasureStatusLine(window);
    // Created without a size, so it covers nothing until it is placed.
    ScrollBarWindow =
        CreateWindow(kScrollBarClass, u"", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, window, 0);
    if (!ScrollBarWindow) {
        return 0;
    }
    SetListScrollRange(0, true);
    SetMenuTexts();
    SetMenuBarState(kMenuBarSearchIdle);
    return 1;
}

void DestroyViewResources(HWND window) {
    TakeWindowState<ViewFontSet>(window);  // deletes the fonts
    // These handles now name deleted fonts, so they are emptied before anything can draw with
    // them.
    ViewFonts.fill(HFONT{});
    DestroyWindow(ScrollBarWindow);
    ScrollBarWindow = HWND{};
}

}  // namespace wf
