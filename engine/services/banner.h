#pragma once

namespace engine {

// An advertisement banner shown over the game once loaded.
class Banner {
public:
    virtual ~Banner() = default;
    virtual void load() = 0;
};

}  // namespace engine
