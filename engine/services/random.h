#pragma once

namespace engine {

class Random {
public:
    virtual ~Random() = default;

    // An integer in [min, max); min when max <= min.
    virtual int rangeInt(int min, int max) = 0;
    // A float in [min, max]; both ends can come up.
    virtual float rangeFloat(float min, float max) = 0;
};

}  // namespace engine
