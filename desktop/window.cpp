#include "desktop/window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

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

// SDL falls back on these when it finds no display; they show nothing, so they are used only
// when SDL_VIDEODRIVER asks for them.
bool drawsNowhere(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string noDisplayCause()
{
    std::string tried;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        tried += (tried.empty() ? "" : " or ") + std::string(name) + "=" + value;
    }
    if (tried.empty()) return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
    return "no display answers at " + tried;
}

void openVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (drawsNowhere(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + noDisplayCause());
    }
}

// A GL that the CPU draws (Mesa's llvmpipe or softpipe, as in virtual machines, remote desktops
// and virtual framebuffers) costs several times SDL's own software renderer for the same frames.
bool drawnByTheCpu(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software"));
}

SDL_Renderer* createRenderer(SDL_Window* window)
{
    // The software renderer shows its frames through the window's own framebuffer (X shared
    // memory): presenting them through a GL texture instead costs a core where GL is drawn in
    // software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && drawnByTheCpu(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(const std::string& title)
{
    openVideo();
    const SDL_Point size = defaultSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = createRenderer(window_);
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

int Window::refreshRate() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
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
