/*
 * Walks a fixed table of dialog ids and templates and registers the rows whose id is not found
 * yet, so a repeated call adds nothing a second time.
 */
#include "resources/dialog_templates.h"

#include "resources/about_dialog_template.h"
#include "resources/dialog_ids.h"
#include "resources/search_dialog_template.h"
#include "resources/settings_dialog_template.h"

namespace wf {

namespace {

struct DialogResource {
    int id;
    const DialogTemplate* dialogTemplate;
};

// One row per dialog of the program.
constexpr DialogResource kDialogResources[] = {
    {kAboutDialogId, &kAboutDialogTemplate},
    {kSearchDialogId, &kSearchDialogTemplate},
    {kSettingsDialogId, &kSettingsDialogTemplate},
};

}  // namespace

bool RegisterDialogTemplates() {
    bool registered = true;
    for (const DialogResource& resource : kDialogResources) {
        if (FindDialogResource(resource.id) == nullptr &&
            !RegisterDialogResource(resource.id, resource.dialogTemplate)) {
            // The loop goes on after a failure, so one failing row does not keep the later dialogs
            // from being registered.
            registered = false;
        }
    }
    return registered;
}

}  // namespace wf
