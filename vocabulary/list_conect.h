#pragma once

#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "vocabulary/list_access.h"
#include "vocabulary/pronunciation_lists.h"
#include "vocabulary/word_entry.h"

// The way to the vocabulary: set pickupNum to a word number, call PickUpTangoGet, then read
// pickupTangos (the entry, a reference into its word table) and pickupOnseiObj (its
// pronunciation template). A number outside 0 to 2999 changes nothing. The list components are
// found by type on ListObj and OnseiListObj on every call; a missing object, list or element
// stops the call where it meets it.
class ListConect : public engine::Component {
public:
    static constexpr int kWordsPerList = 300;
    static constexpr int kListCount = 10;

    engine::Ref<engine::Object> ListObj;
    int listAllSuu = 3000;
    int pickupNum = 0;
    const WordEntry* pickupTangos = nullptr;
    engine::Ref<engine::Object> OnseiListObj;
    PronunciationTemplate pickupOnseiObj;

    // Inline: the crossword builder calls it for every word number of every scan.
    void PickUpTangoGet();

    // Entries counted in list N (1 to 10) by the start step; 0 before it.
    int listSuu(int listNumber) const { return listSuu_.at(static_cast<std::size_t>(listNumber - 1)); }

protected:
    void start() override;

private:
    std::array<int, kListCount> listSuu_{};
};

[[gnu::always_inline]] inline void ListConect::PickUpTangoGet()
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
