#pragma once

#include <string>

#include "engine/component.h"

// Speaks a word when its object is created, then removes the object after `lifetime` seconds.
class Pronunciation : public engine::Component {
public:
    Pronunciation();

    // The audio service's name for a spoken word.
    static std::string soundName(std::string_view word) { return "speak:" + std::string(word); }

    std::string word;
    float lifetime = 3.0f;

protected:
    void firstActivation() override;

private:
    void finish();
};
