#include "tools/wordferret_search/search_request.h"

namespace wf::cli {

bool SearchRequest::HasSearchOptions() const {
    return dictionary || iso8859 || lingoPad || reverse || caseSensitive || lineBegin ||
           wordBegin || wordEnd || direction || maxHits || german || countOnly ||
           color != ColorMode::Auto;
}

}  // namespace wf::cli
