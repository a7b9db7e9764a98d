#pragma once

#include <algorithm>
#include <vector>

inline bool holds(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
