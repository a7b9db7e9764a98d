#include "vocabulary/list_access.h"

#include <array>
#include <stdexcept>

namespace {

template <class List, auto Member>
auto& member(engine::Object& holder)
{
    return holder.getComponent<List>().*Member;
}

using WordListGetter = std::vector<WordEntry>& (*)(engine::Object&);
using PronunciationGetter = std::vector<PronunciationTemplate>& (*)(engine::Object&);

constexpr std::array<WordListGetter, 10> kWordLists{
    &member<List1, &List1::list1>, &member<List2, &List2::list2>, &member<List3, &List3::list3>,
    &member<List4, &List4::list4>, &member<List5, &List5::list5>, &member<List6, &List6::list6>,
    &member<List7, &List7::list7>, &member<List8, &List8::list8>, &member<List9, &List9::list9>,
    &member<List10, &List10::list10>,
};

constexpr std::array<PronunciationGetter, 10> kPronunciationLists{
    &member<OnseiList1, &OnseiList1::list1>, &member<OnseiList2, &OnseiList2::list2>,
    &member<OnseiList3, &OnseiList3::list3>, &member<OnseiList4, &OnseiList4::list4>,
    &member<OnseiList5, &OnseiList5::list5>, &member<OnseiList6, &OnseiList6::list6>,
    &member<OnseiList7, &OnseiList7::list7>, &member<OnseiList8, &OnseiList8::list8>,
    &member<OnseiList9, &OnseiList9::list9>, &member<OnseiList10, &OnseiList10::list10>,
};

std::size_t slot(int listNumber)
{
    if (listNumber < 1 || listNumber > 10) {
        throw std::out_of_range("no word list " + std::to_string(listNumber));
    }
    return static_cast<std::size_t>(listNumber - 1);
}

}  // namespace

std::vector<WordEntry>& wordListOn(engine::Object& holder, int listNumber)
{
    return kWordLists[slot(listNumber)](holder);
}

std::vector<PronunciationTemplate>& pronunciationListOn(engine::Object& holder, int listNumber)
{
    return kPronunciationLists[slot(listNumber)](holder);
}

void addWordLists(engine::Object& holder)
{
    holder.addComponent<List1>();
    holder.addComponent<List2>();
    holder.addComponent<List3>();
    holder.addComponent<List4>();
    holder.addComponent<List5>();
    holder.addComponent<List6>();
    holder.addComponent<List7>();
    holder.addComponent<List8>();
    holder.addComponent<List9>();
    holder.addComponent<List10>();
}

void addPronunciationLists(engine::Object& holder)
{
    holder.addComponent<OnseiList1>();
    holder.addComponent<OnseiList2>();
    holder.addComponent<OnseiList3>();
    holder.addComponent<OnseiList4>();
    holder.addComponent<OnseiList5>();
    holder.addComponent<OnseiList6>();
    holder.addComponent<OnseiList7>();
    holder.addComponent<OnseiList8>();
    holder.addComponent<OnseiList9>();
    holder.addComponent<OnseiList10>();
}
