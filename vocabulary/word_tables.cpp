/*
 * Turns a list number into its authored table through an array of functions.
 */
#include "vocabulary/word_tables.h"

#include <array>
#include <stdexcept>
#include <string>

#include "vocabulary/authored_lists.h"

std::span<const WordEntry> authoredWordTable(int listNumber) {
    using Table = std::span<const WordEntry> (*)();
    // The order here decides which number reaches which table: list 1 is at index 0.
    static constexpr std::array<Table, 10> tables{authoredList1, authoredList2, authoredList3, authoredList4,
                                                  authoredList5, authoredList6, authoredList7, authoredList8,
                                                  authoredList9, authoredList10};
    // Checked first, since operator[] on the array does no range check of its own.
    if (listNumber < 1 || listNumber > static_cast<int>(tables.size())) {
        throw std::out_of_range("no word list " + std::to_string(listNumber));
    }
    return tables[listNumber - 1]();
}
