// The message pump a scan runs between lines, so that the window stays alive
// and the user can cancel: it delivers every pending message and returns as
// soon as the queue is empty. A close or quit request, or a look-up handed
// over, met on the way stops the scan and is queued again, to take effect
// once the scan has ended.
#pragma once

namespace wf {

void PumpMessages();

}  // namespace wf
