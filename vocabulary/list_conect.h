#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
    // Element `index` of one vocabulary list and of its pronunciation list, each found by type
    // on its object: one dispatch on the list number serves both.
    template <class Words, std::vector<WordEntry> Words::*words, class Templates,
              std::vector<PronunciationTemplate> Templates::*templates>
    void pickUpFrom(std::size_t index);

    std::array<int, kListCount> listSuu_{};
};

template <class Words, std::vector<WordEntry> Words::*words, class Templates,
          std::vector<PronunciationTemplate> Templates::*templates>
[[gnu::always_inline]] inline void ListConect::pickUpFrom(std::size_t index)
{
    pickupTangos = &(ListObj->getComponent<Words>().*words).at(index);
    pickupOnseiObj = (OnseiListObj->getComponent<Templates>().*templates).at(index);
}

[[gnu::always_inline]] inline void ListConect::PickUpTangoGet()
{
    const auto number = static_cast<std::uint32_t>(pickupNum);
    if (number >= static_cast<std::uint32_t>(kWordsPerList * kListCount)) {
        return;
    }
    const auto index = static_cast<std::size_t>(number % kWordsPerList);
    switch (number / kWordsPerList + 1) {
    case 1: pickUpFrom<List1, &List1::list1, OnseiList1, &OnseiList1::list1>(index); break;
    case 2: pickUpFrom<List2, &List2::list2, OnseiList2, &OnseiList2::list2>(index); break;
    case 3: pickUpFrom<List3, &List3::list3, OnseiList3, &OnseiList3::list3>(index); break;
    case 4: pickUpFrom<List4, &List4::list4, OnseiList4, &OnseiList4::list4>(index); break;
    case 5: pickUpFrom<List5, &List5::list5, OnseiList5, &OnseiList5::list5>(index); break;
    case 6: pickUpFrom<List6, &List6::list6, OnseiList6, &OnseiList6::list6>(index); break;
    case 7: pickUpFrom<List7, &List7::list7, OnseiList7, &OnseiList7::list7>(index); break;
    case 8: pickUpFrom<List8, &List8::list8, OnseiList8, &OnseiList8::list8>(index); break;
    case 9: pickUpFrom<List9, &List9::list9, OnseiList9, &OnseiList9::list9>(index); break;
    default: pickUpFrom<List10, &List10::list10, OnseiList10, &OnseiList10::list10>(index); break;
    }
}
