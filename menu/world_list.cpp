/*
 * Finds a destination's photo with a bounds check, and builds the list of picture names.
 */
#include "menu/world_list.h"

#include "menu/progress_keys.h"

std::optional<std::string> WorldList::photo(int destination) const
{
    if (destination < 0 || destination >= static_cast<int>(photos.size())) {
        return std::nullopt;
    }
    return photos[static_cast<std::size_t>(destination)];
}

std::vector<std::string> destinationPhotoSprites()
{
    std::vector<std::string> sprites;
    for (int k = 0; k < progress::kDestinationCount; ++k) {
        // Numbers below 10 get a leading zero: 7 gives "world_07", 12 gives "world_12".
        sprites.push_back((k < 10 ? "world_0" : "world_") + std::to_string(k));
    }
    return sprites;
}
