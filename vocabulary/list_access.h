#pragma once

#include <vector>

#include "engine/object.h"
#include "vocabulary/pronunciation_lists.h"
#include "vocabulary/word_entry.h"
#include "vocabulary/word_lists.h"

// The array of list N (1 to 10) among the components of an object, found by type. Throws
// engine::MissingComponent when the object lacks that list, std::out_of_range for another N.
// Inline, since the crossword builder reaches them tens of thousands of times a frame.
inline std::vector<WordEntry>& wordListOn(engine::Object& holder, int listNumber);
inline std::vector<PronunciationTemplate>& pronunciationListOn(engine::Object& holder, int listNumber);

// Adds List1 to List10, each with its table.
void addWordLists(engine::Object& holder);
// Adds OnseiList1 to OnseiList10, empty.
void addPronunciationLists(engine::Object& holder);

[[noreturn]] void throwNoList(int listNumber);

[[gnu::always_inline]] inline std::vector<WordEntry>& wordListOn(engine::Object& holder, int listNumber)
{
    switch (listNumber) {
    case 1: return holder.getComponent<List1>().list1;
    case 2: return holder.getComponent<List2>().list2;
    case 3: return holder.getComponent<List3>().list3;
    case 4: return holder.getComponent<List4>().list4;
    case 5: return holder.getComponent<List5>().list5;
    case 6: return holder.getComponent<List6>().list6;
    case 7: return holder.getComponent<List7>().list7;
    case 8: return holder.getComponent<List8>().list8;
    case 9: return holder.getComponent<List9>().list9;
    case 10: return holder.getComponent<List10>().list10;
    default: throwNoList(listNumber);
    }
}

[[gnu::always_inline]] inline std::vector<PronunciationTemplate>& pronunciationListOn(engine::Object& holder, int listNumber)
{
    switch (listNumber) {
    case 1: return holder.getComponent<OnseiList1>().list1;
    case 2: return holder.getComponent<OnseiList2>().list2;
    case 3: return holder.getComponent<OnseiList3>().list3;
    case 4: return holder.getComponent<OnseiList4>().list4;
    case 5: return holder.getComponent<OnseiList5>().list5;
    case 6: return holder.getComponent<OnseiList6>().list6;
    case 7: return holder.getComponent<OnseiList7>().list7;
    case 8: return holder.getComponent<OnseiList8>().list8;
    case 9: return holder.getComponent<OnseiList9>().list9;
    case 10: return holder.getComponent<OnseiList10>().list10;
    default: throwNoList(listNumber);
    }
}
