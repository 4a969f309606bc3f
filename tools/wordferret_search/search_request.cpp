/*
 * Tells whether a request carries any search option by comparing its fields with their defaults.
 */
#include "tools/wordferret_search/search_request.h"

namespace wf::cli {

bool SearchRequest::HasSearchOptions() const {
    // The masks are tested, not the bits: switching a flag off leaves its bit 0.
    return dictionary || appFlags.mask != 0 || profileFlags.mask != 0 || maxHits || countOnly ||
           allowedErrors != 0 || color != ColorMode::Auto;
}

}  // namespace wf::cli
