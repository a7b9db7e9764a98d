#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

// The destination photos, in destination order, as sprite names; the scene fills them.
class WorldList : public engine::Component {
public:
    std::vector<std::string> photos;

    // Photo of destination `destination`, if the scene supplied one.
    std::optional<std::string> photo(int destination) const;
    // The background once `completed` destinations are done: photo completed - 1; none before the
    // first completion or past the photos supplied.
    std::optional<std::string> latestCompletedPhoto(int completed) const { return photo(completed - 1); }
};

// The sprite names of the 50 destination pictures: "world_00" to "world_49".
std::vector<std::string> destinationPhotoSprites();
