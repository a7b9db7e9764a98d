/*
 * Looks names up in a map that only the constructor fills, so neither method can add a parameter.
 */
#include "engine/services/mixer.h"

namespace engine {

Mixer::Mixer() : parameters_{{"MyVolume", 0.0f}} {}

bool Mixer::setFloat(std::string_view name, float decibels)
{
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return false;
    found->second = decibels;
    return true;
}

bool Mixer::getFloat(std::string_view name, float& decibels) const
{
    const auto found = parameters_.find(name);
    // The caller's decibels keeps its value here.
    if (found == parameters_.end()) return false;
    decibels = found->second;
    return true;
}

}  // namespace engine
