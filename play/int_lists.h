#pragma once

#include <algorithm>
#include <vector>

// Whether `value` is in `list` (the play screen keeps its cell and word numbers in plain lists).
inline bool holds(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
