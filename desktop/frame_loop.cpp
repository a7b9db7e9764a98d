/*
 * Runs the frames on the calling thread, using one performance counter for both the step time and
 * the wait.
 */
#include "desktop/frame_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "desktop/events.h"
#include "desktop/frame_timer.h"

namespace desktop {

void runFrames(Window& window, FrontEnd& frontEnd, FlagQuit& quit, const std::function<void(float)>& step)
{
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    FrameTimer timer(SDL_GetPerformanceCounter(), ticksPerSecond, window.refreshRate());
    while (!quit.requested()) {
        // The queue is emptied before the step, so the step sees this frame's input. A quit
        // request still lets the current frame finish.
        SDL_Event event;
        while (SDL_PollEvent(&event)) dispatch(event, window, frontEnd, quit);
        step(timer.next(SDL_GetPerformanceCounter()));
        frontEnd.draw(window.letterbox());
        SDL_RenderPresent(window.renderer());
        const std::uint64_t wait = timer.untilNextFrame(SDL_GetPerformanceCounter());
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait * 1'000'000'000 / ticksPerSecond));
    }
}

}  // namespace desktop
