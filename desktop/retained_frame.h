#pragma once

#include <vector>

#include "desktop/draw_command.h"

namespace desktop {

// What the output shows, kept in a texture of the output's size from frame to frame, so that a
// frame draws again only where its commands differ from the last frame's, then copies the whole
// texture to the output. Without such a texture every frame is drawn whole, straight to the output.
class RetainedFrame {
public:
    explicit RetainedFrame(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RetainedFrame();
    RetainedFrame(const RetainedFrame&) = delete;
    RetainedFrame& operator=(const RetainedFrame&) = delete;

    // Shows the frame of these commands, which between them cover the whole output. Takes them
    // over, leaving the last frame's in their place.
    void show(std::vector<DrawCommand>& commands);
    // Draws the next frame whole, as when the output has lost what it showed.
    void redrawAll() { kept_ = false; }

private:
    // The texture for an output of this size, made anew (and so lost) when the size changes.
    bool keepsOutput(int width, int height);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool kept_ = false;
    std::vector<DrawCommand> shown_;
};

}  // namespace desktop
