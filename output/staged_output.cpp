#include "output/staged_output.h"

namespace wf {

void StagedOutput::WriteBytes(std::size_t count) {
    // After a failed write nothing more is tried: the file is lost anyway,
    // and the caller reports it once.
    if (count > 0 && !failed_ && file_.Write(buffer_, count) != count) {
        failed_ = true;
    }
}

void StagedOutput::WriteOut() {
    WriteBytes(pending_);
    pending_ = 0;
}

bool StagedOutput::Finish() {
    WriteBytes(pending_);
    pending_ = 0;
    return !failed_;
}

}  // namespace wf
