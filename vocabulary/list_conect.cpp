/*
 * Counts each word list's entries at start and replaces the preset total with their sum; ListObj
 * must be set by then.
 */
#include "vocabulary/list_conect.h"

#include <numeric>

#include "vocabulary/list_access.h"

void ListConect::start()
{
    for (int n = 1; n <= kListCount; ++n) {
        listSuu_[static_cast<std::size_t>(n - 1)] = static_cast<int>(wordListOn(*ListObj, n).size());
    }
    listAllSuu = std::accumulate(listSuu_.begin(), listSuu_.end(), 0);
}
