#pragma once

#include <vector>

#include "engine/component.h"
#include "vocabulary/word_entry.h"

// The ten word tables, words 300 * (N - 1) to 300 * N - 1 in ListN.listN. Each constructed
// component holds its own table, built from the program's constant texts, never changed after.
std::vector<WordEntry> buildWordList(int listNumber);

class List1 : public engine::Component { public: std::vector<WordEntry> list1 = buildWordList(1); };
class List2 : public engine::Component { public: std::vector<WordEntry> list2 = buildWordList(2); };
class List3 : public engine::Component { public: std::vector<WordEntry> list3 = buildWordList(3); };
class List4 : public engine::Component { public: std::vector<WordEntry> list4 = buildWordList(4); };
class List5 : public engine::Component { public: std::vector<WordEntry> list5 = buildWordList(5); };
class List6 : public engine::Component { public: std::vector<WordEntry> list6 = buildWordList(6); };
class List7 : public engine::Component { public: std::vector<WordEntry> list7 = buildWordList(7); };
class List8 : public engine::Component { public: std::vector<WordEntry> list8 = buildWordList(8); };
class List9 : public engine::Component { public: std::vector<WordEntry> list9 = buildWordList(9); };
class List10 : public engine::Component { public: std::vector<WordEntry> list10 = buildWordList(10); };
