#pragma once

#include <cstdint>
#include <filesystem>

struct SDL_Renderer;
struct SDL_Surface;

namespace desktop {

// A software renderer drawing into pixels in memory, with no window or video driver: frames
// for tests, screenshots and benchmarks.
class Offscreen {
public:
    // Throws std::runtime_error when SDL cannot make the surface or renderer.
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const;
    int height() const;

    // The pixel as 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    // How many distinct colours the frame holds (a blank frame has one).
    std::size_t colourCount() const;

    // Throws std::runtime_error when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace desktop
