/*
 * Registers the menu bar and the dialog templates in one call and answers string lookups by id.
 * The menu is a tree of constant arrays in which an entry with a sub-menu has command 0 and points
 * to its items, so inner arrays are defined before outer ones. The Search button and the Search
 * entry carry the same command id.
 */
#include "resources/program_resources.h"

#include "platform/menubar/menu_bar_resource.h"
#include "platform/menus/menu_resource.h"
#include "resources/command_ids.h"
#include "resources/dialog_templates.h"

namespace wf {

namespace {

struct StringResource {
    int id;
    const char16_t* text;
};

constexpr StringResource kStringTable[] = {
    {kFileStringId, u"File"},
    {kSearchStringId, u"Search"},
};

const MenuResourceItem kHelpItems[] = {
    {MF_STRING, kAboutCommand, u"About"},
    {MF_STRING, kGettingStartedCommand, u"Getting Started"},
};

const MenuResourceItem kScratchpadItems[] = {
    {MF_STRING, kCreateScratchpadCommand, u"Create"},
    {MF_STRING, kShowScratchpadCommand, u"Show"},
    {MF_STRING, kClearScratchpadCommand, u"Clear"},
    {MF_STRING, kDeleteScratchpadCommand, u"Delete"},
};

const MenuResourceItem kExportItems[] = {
    {MF_STRING, kExportHtmlCommand, u"HTML"},
    {MF_STRING, kExportCsvCommand, u"CSV"},
};

const MenuResourceItem kFileItems[] = {
    {MF_STRING, 0, u"Help", kHelpItems},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, kSettingsCommand, u"Settings"},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 0, u"Scratchpad", kScratchpadItems},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 0, u"Export", kExportItems},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, kExitCommand, u"Exit"},
};

// Sub-menu 0 is the File button's drop-down; the second entry is Search.
const MenuResourceItem kMainMenu[] = {
    {MF_STRING, 0, u"File", kFileItems},
    {MF_STRING, kSearchCommand, u"Search"},
};

// The final 0 is File's position in kMainMenu, so reordering that array would give the button the
// wrong drop-down.
const MenuBarButtonResource kMainMenuBarButtons[] = {
    {kFileButtonCommand, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, kFileStringId,
     u"File", 0},
    {kSearchCommand, TBSTATE_ENABLED, TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE, kSearchStringId, u"Search",
     -1},
};

const MenuBarResource kMainMenuBar{kMainMenuBarId, kMainMenu, kMainMenuBarButtons};

}  // namespace

bool RegisterProgramResources() {
    const bool menuBar =
        FindMenuBarResource(kMainMenuBarId) != nullptr || RegisterMenuBarResource(&kMainMenuBar);
    // RegisterDialogTemplates stands first so that it runs even after the menu bar has failed;
    // with the operands swapped, a false menuBar would skip the dialogs.
    return RegisterDialogTemplates() && menuBar;
}

// Searches row by row: 12002 passes the File row and returns "Search", while 12003 runs off the
// end. The text is constant and not the caller's to free.
const char16_t* LoadResourceString(int id) {
    for (const StringResource& entry : kStringTable) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}

}  // namespace wf
