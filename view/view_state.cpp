#include "view/view_state.h"

#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/system/state_reset.h"

namespace wf {

ViewState ProgramView{};

void ReleaseBackBuffer() {
    if (!BackBuffer.bitmap) {
        return;
    }
    // The context goes first: a bitmap still selected cannot be deleted.
    DeleteDC(BackBuffer.dc);
    DeleteObject(BackBuffer.bitmap);
    // This also zeroes the size, and the null bitmap makes a second release do nothing.
    BackBuffer = RowBackBuffer{};
}

namespace {

void ResetViewState() {
    ReleaseBackBuffer();
    RestoreDefaults(ProgramView);
}

[[maybe_unused]] const bool kViewStateRegistered =
    RegisterStateReset(StateLayer::View, ResetViewState);

}  // namespace

}  // namespace wf
