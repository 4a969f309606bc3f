// Dialog templates: a dialog and its controls as data, in dialog units.
//
// A horizontal dialog unit is a quarter of the dialog font's average
// character width, a vertical one an eighth of its height. Controls are
// created in the order given, which is their tab order; each gets WS_CHILD
// and, unless `hidden`, WS_VISIBLE.
//
// Templates are registered under their resource id so that the program can
// ask for a dialog by number, as it asks for its other resources.
#pragma once

#include <cstdint>
#include <span>

namespace wf {

// Dialog styles (with the window styles of the dialog itself).
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t DS_CENTER = 0x0800;

struct DialogItemTemplate {
    int id = 0;
    const char16_t* className = nullptr;
    const char16_t* text = u"";
    std::uint32_t style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    bool hidden = false;
};

struct DialogTemplate {
    std::uint32_t style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    const char16_t* caption = u"";
    const char16_t* fontFace = u"MS Shell Dlg";
    int fontPoints = 8;
    std::span<const DialogItemTemplate> items;
};

// False when the id is taken or the table is full; the template must
// outlive its registration (templates are static data).
bool RegisterDialogResource(int resourceId, const DialogTemplate* dialogTemplate);
// Null when no template has that id.
const DialogTemplate* FindDialogResource(int resourceId);
void ResetDialogResourcesForTests();

}  // namespace wf
