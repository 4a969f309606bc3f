/*
 * Describes a modal pop-up as constant data in dialog units, with controls that the dialog code
 * reaches by id to fill in their texts.
 */
#include "resources/about_dialog_template.h"

#include "platform/controls/button.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_control.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"

namespace wf {

namespace {

// Positions and sizes keep a margin of 4 units: the text field ends at 4 + 131 = 135 of 139 across
// and 27 + 79 = 106 of 110 down.
constexpr DialogItemTemplate kAboutDialogItems[] = {
    {IDOK, kButtonClass, u"", BS_DEFPUSHBUTTON | WS_TABSTOP, 91, 6, 44, 14},
    {kAboutTextFieldId, kEditClass, u"",
     ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 4, 27, 131, 79},
    {kAboutProgramNameId, kStaticClass, u"", SS_LEFT, 4, 4, 80, 8},
    {kAboutVersionId, kStaticClass, u"", SS_LEFT, 4, 14, 80, 8},
};

}  // namespace

// A captioned modal pop-up, centred on the screen.
const DialogTemplate kAboutDialogTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    .x = 0,
    .y = 0,
    .cx = 139,
    .cy = 110,
    .caption = u"",
    .items = kAboutDialogItems,
};

}  // namespace wf
