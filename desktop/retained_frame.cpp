/*
 * Draws a frame's commands into a kept texture, limited to the areas that changed, and copies that
 * texture to the output. The comparison relies on shown_ matching the texture's content, so the
 * two are updated together at the end of each frame.
 */
#include "desktop/retained_frame.h"

#include "desktop/redraw_region.h"

namespace desktop {

RetainedFrame::~RetainedFrame()
{
    if (texture_) SDL_DestroyTexture(texture_);
}

// Tells whether the texture still holds the last frame. The size is recorded even if creating the
// texture fails, so creation is not tried again until the size changes.
bool RetainedFrame::keepsOutput(int width, int height)
{
    if (width != width_ || height != height_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (texture_) {
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        }
        width_ = width;
        height_ = height;
        kept_ = false;
    }
    return texture_ && kept_;
}

void RetainedFrame::show(std::vector<DrawCommand>& commands)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const std::vector<SDL_Rect> region =
        keepsOutput(width, height) ? redrawRegion(shown_, commands) : std::vector<SDL_Rect>{{0, 0, width, height}};
    // A null texture selects the output itself, so the same loop serves both ways of drawing.
    SDL_SetRenderTarget(renderer_, texture_);
    for (const SDL_Rect& area : region) {
        // Keeps the list's order within each area, since later commands paint over earlier ones.
        for (const DrawCommand& command : commands) {
            if (SDL_HasIntersection(&command.bounds, &area)) issue(renderer_, command, area);
        }
    }
    if (texture_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderFlush(renderer_);
    // Leaves the old vector with the caller, whose storage can then be reused for the next frame.
    shown_.swap(commands);
    kept_ = texture_ != nullptr;
}

}  // namespace desktop
