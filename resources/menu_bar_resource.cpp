/*
 * Holds the menu bar, its nested menu and its button texts as constant tables, and hands the menu
 * bar over for registration by pointer. The item arrays are defined from the innermost outwards,
 * because an entry with a sub-menu points to that sub-menu's array. The button texts stand both in
 * the buttons and in a string table that is searched by id.
 */
#include "resources/menu_bar_resource.h"

#include "platform/menubar/menu_bar_resource.h"
#include "platform/menus/menu_resource.h"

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
    {MF_STRING, 6005, u"About"},
    {MF_STRING, 6006, u"Getting Started"},
};

const MenuResourceItem kScratchpadItems[] = {
    {MF_STRING, 6010, u"Create"},
    {MF_STRING, 6011, u"Show"},
    {MF_STRING, 6012, u"Clear"},
    {MF_STRING, 6013, u"Delete"},
};

const MenuResourceItem kExportItems[] = {
    {MF_STRING, 6003, u"HTML"},
    {MF_STRING, 6004, u"CSV"},
};

const MenuResourceItem kFileItems[] = {
    {MF_STRING, 0, u"Help", kHelpItems},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 6009, u"Settings"},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 0, u"Scratchpad", kScratchpadItems},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 0, u"Export", kExportItems},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 6002, u"Exit"},
};

// Sub-menu 0 is the File button's drop-down; the second entry is Search.
const MenuResourceItem kMainMenu[] = {
    {MF_STRING, 0, u"File", kFileItems},
    {MF_STRING, 6007, u"Search"},
};

// The last value is the index in kMainMenu of the button's drop-down menu, and -1 marks a button
// without one. Search carries the same command as its menu entry, so the two must change together.
const MenuBarButtonResource kMainMenuBarButtons[] = {
    {6001, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, kFileStringId, u"File", 0},
    {6007, TBSTATE_ENABLED, TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE, kSearchStringId, u"Search", -1},
};

const MenuBarResource kMainMenuBar{kMainMenuBarId, kMainMenu, kMainMenuBarButtons};

}  // namespace

bool RegisterProgramResources() {
    // Looking the id up first lets a second call succeed without registering again.
    return FindMenuBarResource(kMainMenuBarId) != nullptr || RegisterMenuBarResource(&kMainMenuBar);
}

const char16_t* LoadResourceString(int id) {
    for (const StringResource& entry : kStringTable) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}

}  // namespace wf
