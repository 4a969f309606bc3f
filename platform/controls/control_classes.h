// The standard controls: class names and their registration.
//
// Controls are ordinary child windows whose classes this room registers.
// Each draws itself in a plain style and tells its parent what the user did
// through WM_COMMAND (notification code in the high word of wParam, the
// control's id in the low word, its handle in lParam), WM_NOTIFY (tab
// control) or WM_VSCROLL (scroll bar, up-down control).
#pragma once

namespace wf {

inline constexpr char16_t kEditClass[] = u"EDIT";
inline constexpr char16_t kButtonClass[] = u"BUTTON";
inline constexpr char16_t kStaticClass[] = u"STATIC";
inline constexpr char16_t kListBoxClass[] = u"LISTBOX";
inline constexpr char16_t kComboBoxClass[] = u"COMBOBOX";
inline constexpr char16_t kTabControlClass[] = u"SysTabControl32";
inline constexpr char16_t kUpDownClass[] = u"msctls_updown32";
inline constexpr char16_t kScrollBarClass[] = u"SCROLLBAR";

// Registers every control class that is not registered yet. Safe to call
// again (after a test reset, too); dialogs and menus call it themselves, a
// program that creates controls directly calls it once at start.
void RegisterControlClasses();

}  // namespace wf
