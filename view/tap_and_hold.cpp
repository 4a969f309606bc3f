/*
 * Turns the gesture code the shell returns into yes or no.
 */
#include "view/tap_and_hold.h"

#include "platform/shell/gestures.h"

namespace wf {

bool IsTapAndHold(HWND window, int x, int y) {
    return RecognizeTapAndHold(window, {x, y}, SHRG_RETURNCMD | SHRG_LONGDELAY) == GN_CONTEXTMENU;
}

}  // namespace wf
