#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/wordgen/word_record.h"

// Figures that describe the shape of a list's content (how many entries have
// two meanings sections, how many blank forms lines hold U+3000, ...), each
// under a name, beside the figures stated for that list.
namespace wordgen {

using Figures = std::map<std::string, int>;

Figures computeFigures(const std::vector<WordRecord>& records);

struct StatedFigure {
    std::string name;
    int value;
};

// The figures stated for list `listNumber` (1 to 10); throws std::out_of_range otherwise.
const std::vector<StatedFigure>& statedFigures(int listNumber);

// One line per stated figure: `name: computed / stated`.
void printProfile(std::ostream& out, const Figures& computed, const std::vector<StatedFigure>& stated);

}  // namespace wordgen
