#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"

// The contrast ratio of two opaque colours by their relative luminance (sRGB), from 1 to 21.
inline float contrastRatio(engine::Color a, engine::Color b)
{
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](engine::Color c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The names of the round buttons of the scene, inactive ones included, whose icon stands out
// from the disc by less than `least` : 1 (the white sprites as tinted by their image colours).
inline std::vector<std::string> faintRoundButtons(const engine::Scene& scene, float least)
{
    std::vector<std::string> faint;
    for (const engine::Object* root : scene.roots()) {
        for (const engine::Image* disc : root->getComponentsInChildren<engine::Image>(true)) {
            if (disc->sprite != "button_round") continue;
            for (const engine::Object* child : disc->object().children()) {
                const auto* icon = child->tryGetComponent<engine::Image>();
                if (icon && icon->sprite.starts_with("icon_") && contrastRatio(disc->color, icon->color) < least) {
                    faint.push_back(disc->object().name());
                }
            }
        }
    }
    return faint;
}
