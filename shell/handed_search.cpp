/*
 * Runs one complete search for an expression that is passed in and returns the scan's summary.
 */
#include "shell/handed_search.h"

#include "core/pattern.h"
#include "core/search_options.h"
#include "shell/modal_guard.h"
#include "shell/search_bar.h"
#include "shell/search_history.h"
#include "view/result_painting.h"

namespace wf {

ScanSummary RunHandedSearch(HWND window, std::u16string_view expression) {
    // Must come first: the next statement reads the expression back from SearchHistory[0].
    PutExpressionFirst(expression);
    // The desktop layout's field shows what is searched for.
    SetSearchFieldText(SearchHistory[0].data());
    PreparePattern((AppFlags & kCaseSensitive) != 0);
    ClearResultList(window, 0);
    const ModalGuard guard;
    return ScanDictionary(window);
}

}  // namespace wf
