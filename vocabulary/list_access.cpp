/*
 * Puts the ten word lists or the ten pronunciation lists on an object and holds the throw for a
 * bad list number. The inline accessors find a list by its type, so it must have been added to the
 * holder before they are asked for it.
 */
#include "vocabulary/list_access.h"

#include <stdexcept>

// Being noreturn, it lets the accessors' default branch end without a reference to return.
void throwNoList(int listNumber)
{
    throw std::out_of_range("no word list " + std::to_string(listNumber));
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
