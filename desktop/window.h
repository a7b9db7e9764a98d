#pragma once

#include <string>

#include "desktop/letterbox.h"

struct SDL_Renderer;
struct SDL_Window;

namespace desktop {

// The game's resizable window, portrait, as tall as the screen comfortably allows, drawn at the
// display's full pixel density, with vsync where the renderer offers it (SDL's software renderer
// where the GL on offer is itself drawn by the CPU). Throws std::runtime_error, naming the cause,
// when SDL cannot open it, or when there is no display and SDL would fall back on a video driver
// that shows nothing (SDL_VIDEODRIVER may still ask for one).
class Window {
public:
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The display's refresh rate in Hz, or 60 when SDL does not know it.
    int refreshRate() const;

    // The canvas fitted into the window's pixels as they are now.
    Letterbox letterbox() const;
    // A point in window coordinates (as mouse events give them) on the canvas.
    engine::Vector2 toCanvas(float windowX, float windowY) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace desktop
