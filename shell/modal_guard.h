// The modal guard: AppFlags bit kModalGuard, set while a dialog of the main
// window or a search started from the window runs, so that the commands
// that must wait are refused meanwhile.
//
// ModalGuard sets the bit for its scope and puts back what was there when
// it ends, however the scope is left, so that an early return can never
// leave every guarded command refused, and a guard inside another keeps
// the outer one's bit.
#pragma once

#include "core/search_options.h"

namespace wf {

class ModalGuard {
  public:
    ModalGuard() : wasSet_((AppFlags & kModalGuard) != 0) { AppFlags |= kModalGuard; }
    ~ModalGuard() {
        if (!wasSet_) {
            AppFlags &= ~kModalGuard;
        }
    }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

  private:
    bool wasSet_;
};

}  // namespace wf
