#pragma once

namespace engine {

// Where a banner sits on the screen. The numbers are the ones advertising clients use.
enum class BannerPosition { top = 0, bottom = 1, topLeft = 2, topRight = 3, bottomLeft = 4, bottomRight = 5 };

// An advertisement banner shown over the game once loaded.
class Banner {
public:
    virtual ~Banner() = default;
    virtual void load() = 0;
};

}  // namespace engine
