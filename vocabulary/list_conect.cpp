#include "vocabulary/list_conect.h"

#include <cstdint>
#include <numeric>

#include "vocabulary/list_access.h"

void ListConect::start()
{
    for (int n = 1; n <= kListCount; ++n) {
        listSuu_[static_cast<std::size_t>(n - 1)] = static_cast<int>(wordListOn(*ListObj, n).size());
    }
    listAllSuu = std::accumulate(listSuu_.begin(), listSuu_.end(), 0);
}

void ListConect::PickUpTangoGet()
{
    const auto number = static_cast<std::uint32_t>(pickupNum);
    if (number >= static_cast<std::uint32_t>(kWordsPerList * kListCount)) {
        return;
    }
    const int list = static_cast<int>(number) / kWordsPerList + 1;
    const auto index = static_cast<std::size_t>(number % kWordsPerList);
    pickupTangos = &wordListOn(*ListObj, list).at(index);
    pickupOnseiObj = pronunciationListOn(*OnseiListObj, list).at(index);
}
