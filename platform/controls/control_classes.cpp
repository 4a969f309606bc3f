/*
 * Ties each control's class name to its window procedure in one table and registers them all, so
 * that windows can then be created by class name.
 */
#include "platform/controls/control_classes.h"

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/static_control.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/up_down.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/window.h"

namespace wf {

// The table lives only during the call, and a new control needs just one more entry in it.
void RegisterControlClasses() {
    struct Entry {
        const char16_t* name;
        WNDPROC procedure;
    };
    const Entry entries[] = {
        {kEditClass, EditProc},         {kButtonClass, ButtonProc},
        {kStaticClass, StaticProc},     {kListBoxClass, ListBoxProc},
        {kComboBoxClass, ComboBoxProc}, {kTabControlClass, TabControlProc},
        {kUpDownClass, UpDownProc},     {kScrollBarClass, ScrollBarProc},
    };
    for (const Entry& e : entries) {
        // Controls paint their whole area themselves: no class brush.
        RegisterClass(WindowClass{0, e.procedure, HBRUSH{}, e.name});
    }
    // Registered apart from the table because the pop-up's class name and procedure are private to
    // the combo box code.
    RegisterListPopupClass();
}

}  // namespace wf
