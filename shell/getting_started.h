// The Getting Started help, written into the result list itself: a heading
// with the program name, then the paragraphs in the interface language,
// each after an empty line. The download note comes second and only while
// the dictionary is missing; it names the folder this copy looks in and,
// on a first start, the word list already on the system.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

void ShowGettingStarted(HWND window);

// Command 6006: ShowGettingStarted.
void GettingStartedCommand(HWND window, int id);

}  // namespace wf
