#pragma once

#include "engine/vector.h"

// Where destination k lies on the world map: its point on a flat map of `mapSize` (longitude
// -180..180 across, latitude -90..90 up), from the map's centre.
engine::Vector2 mapPlace(int destination, engine::Vector2 mapSize);
