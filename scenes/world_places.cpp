/*
 * Turns a destination's index into a map point by looking up its coordinates and scaling them to
 * the map's size.
 */
#include "scenes/world_places.h"

#include <array>

namespace {

// Degrees, south and west negative. Latitude comes first here, while longitude becomes the x of
// the map point.
struct LatLon {
    float lat;
    float lon;
};

// The destinations in destination order, as the city or sight of each name.
constexpr std::array<LatLon, 50> kPlaces{{
    {13.4f, 144.8f},   {25.0f, 121.5f},   {10.3f, 123.9f},   {13.8f, 100.5f},  {16.1f, 108.2f},
    {1.35f, 103.8f},   {-7.6f, 110.2f},   {16.9f, 121.1f},   {-36.8f, 174.8f}, {-16.9f, 145.8f},
    {-33.9f, 151.2f},  {3.1f, 101.7f},    {27.5f, 89.6f},    {31.2f, 121.5f},  {47.9f, 106.9f},
    {27.2f, 78.0f},    {7.95f, 80.8f},    {41.0f, 29.0f},    {39.7f, 67.0f},   {45.5f, 25.4f},
    {55.8f, 37.6f},    {59.3f, 18.1f},    {51.5f, -0.1f},    {50.9f, 7.0f},    {48.9f, 2.35f},
    {45.4f, 12.3f},    {30.0f, 31.1f},    {24.7f, 46.7f},    {9.0f, 38.7f},    {14.7f, -17.5f},
    {31.6f, -8.0f},    {-1.3f, 36.8f},    {-18.9f, 47.5f},   {-33.9f, 18.4f},  {38.9f, -77.0f},
    {43.7f, -79.4f},   {49.3f, -123.1f},  {61.2f, -149.9f},  {47.6f, -122.3f}, {37.8f, -122.4f},
    {34.1f, -118.2f},  {21.3f, -157.9f},  {25.8f, -80.2f},   {23.1f, -82.4f},  {19.4f, -99.1f},
    {5.97f, -62.5f},   {-22.9f, -43.2f},  {-34.6f, -58.4f},  {-13.2f, -72.5f}, {-27.1f, -109.4f},
}};

}  // namespace

engine::Vector2 mapPlace(int destination, engine::Vector2 mapSize)
{
    // An index outside 0..49 throws `std::out_of_range`; a negative one becomes a huge unsigned
    // value and is caught too.
    const LatLon p = kPlaces.at(static_cast<std::size_t>(destination));
    // Destination 1 (25.0, 121.5) on a 720 x 360 map gives (243, 50).
    return {p.lon / 360.0f * mapSize.x, p.lat / 180.0f * mapSize.y};
}
