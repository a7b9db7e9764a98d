#pragma once

namespace engine {

// A per-type identity that costs one pointer comparison to test.
using TypeId = const void*;

template <class T>
TypeId typeIdOf()
{
    static const char tag = 0;
    return &tag;
}

}  // namespace engine
