/*
 * Finds a word's first cell by walking two controller lists that run in parallel.
 */
#include "play/play_view.h"

engine::Object* PlayView::firstCellOf(int word) const
{
    if (!c_.NowWakus) return nullptr;
    for (std::size_t k = 0; k < c_.InWakuNumList.size(); ++k) {
        if (c_.tangoNumberList.at(k) == word) return &c_.cellAt(c_.InWakuNumList[k]);
    }
    return nullptr;
}
