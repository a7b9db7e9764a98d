#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

// The names of the 50 destinations, in destination order, built in.
class WorldList2 : public engine::Component {
public:
    WorldList2();

    std::vector<std::string> WorldNames;
};
