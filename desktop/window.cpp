#include "desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace desktop {
namespace {

// Nine tenths of the usable screen height, and never taller than the canvas itself.
SDL_Point defaultSize()
{
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::clamp(usable.h * 9 / 10, 320, static_cast<int>(Letterbox::canvasHeight));
    return {height * 9 / 16, height};
}

}  // namespace

Window::Window(const std::string& title)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    const SDL_Point size = defaultSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        const std::string error = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
}

Window::~Window()
{
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox Window::letterbox() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return Letterbox::fit(width, height);
}

engine::Vector2 Window::toCanvas(float windowX, float windowY) const
{
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int pixelWidth = 1;
    int pixelHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
    const float sx = static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1));
    return letterbox().toCanvas({windowX * sx, windowY * sy});
}

}  // namespace desktop
