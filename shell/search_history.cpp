/*
 * Keeps the most recent expression first by shifting entries inside the fixed array.
 */
#include "shell/search_history.h"

#include <algorithm>

#include "core/search_options.h"

namespace wf {

namespace {

constexpr int kComparedEntries = kHistoryEntries - 1;

bool Holds(const HistoryEntry& entry, std::u16string_view text) {
    return std::u16string_view(entry.data()) == text;
}

}  // namespace

void PutExpressionFirst(std::u16string_view expression) {
    // Cut before comparing, so that an overlong expression still matches its stored copy.
    const std::u16string_view kept = expression.substr(0, kHistoryEntryUnits - 1);
    int room = kComparedEntries;
    for (int i = 0; i < kComparedEntries; ++i) {
        if (SearchHistory[i][0] == 0 || Holds(SearchHistory[i], kept)) {
            room = i;
            break;
        }
    }
    // Runs downwards so that nothing is lost: with room 2, entry 1 goes to 2, then entry 0 to 1.
    for (int i = room; i > 0; --i) {
        SearchHistory[i] = SearchHistory[i - 1];
    }
    HistoryEntry& first = SearchHistory[0];
    std::copy(kept.begin(), kept.end(), first.begin());
    first[kept.size()] = 0;
}

}  // namespace wf
