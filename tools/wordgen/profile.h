#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/wordgen/word_record.h"

// Figures that describe the shape of a list's content (how many entries have
// two meanings sections, how many blank forms lines hold U+3000, ...), each
// under a name, beside the value each should have for that list (its target).
namespace wordgen {

using Figures = std::map<std::string, int>;

Figures computeFigures(const std::vector<WordRecord>& records);

struct FigureTarget {
    std::string name;
    int value;
};

// The target figures of list `listNumber` (1 to 10); throws std::out_of_range otherwise.
const std::vector<FigureTarget>& figureTargets(int listNumber);

// One line per target figure: `name: computed / stated`.
void printProfile(std::ostream& out, const Figures& computed, const std::vector<FigureTarget>& targets);

}  // namespace wordgen
