/*
 * Describes the search dialog as constant data: a table of controls with class, style, position
 * and size, and a template that adds the frame, the font and the dialog's own size. There is no
 * behaviour here, and the ids in the table are what identifies a control to other code.
 */
#include "resources/search_dialog_template.h"

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_control.h"
#include "platform/controls/up_down.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"

namespace wf {

namespace {

// In tab order. The up-down control has no buddy of its own: the dialog
// keeps it and the maximum field in step.
constexpr DialogItemTemplate kSearchDialogItems[] = {
    {kSearchFieldId, kEditClass, u"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 4, 5, 56, 12},
    {kDirectionBoxId, kComboBoxClass, u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 63, 5, 23,
     50},
    {kSearchButtonId, kButtonClass, u"", BS_DEFPUSHBUTTON | WS_TABSTOP, 91, 5, 44, 12},
    {IDCANCEL, kButtonClass, u"", BS_PUSHBUTTON | WS_TABSTOP, 91, 21, 44, 12},
    {kLineBeginBoxId, kButtonClass, u"", BS_AUTOCHECKBOX | WS_TABSTOP, 4, 22, 75, 10},
    {kWordBeginBoxId, kButtonClass, u"", BS_AUTOCHECKBOX | WS_TABSTOP, 4, 36, 75, 10},
    {kWordEndBoxId, kButtonClass, u"", BS_AUTOCHECKBOX | WS_TABSTOP, 81, 36, 54, 10},
    {kCaseSensitiveBoxId, kButtonClass, u"", BS_AUTOCHECKBOX | WS_TABSTOP, 4, 50, 100, 10},
    {kMaxHitsLabelId, kStaticClass, u"", SS_LEFT | WS_GROUP, 4, 64, 92, 8},
    {kMaxHitsFieldId, kEditClass, u"", WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 99, 62,
     25, 12},
    {kMaxHitsSpinId, kUpDownClass, u"", UDS_ARROWKEYS | UDS_SETBUDDYINT, 126, 60, 12, 14},
};

}  // namespace

// The four numbers are position and size. 139 by 78 leaves a small margin around the controls,
// since the spin control ends at 126 + 12 = 138 across and 60 + 14 = 74 down. Dialog units follow
// the font, so another face or size rescales the whole layout.
const DialogTemplate kSearchDialogTemplate{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    5,
    16,
    139,
    78,
    u"",
    u"MS Shell Dlg",
    8,
    kSearchDialogItems};

}  // namespace wf
