/*
 * Runs the game offscreen, with the caller deciding when to step and when to draw; stepping alone
 * paints nothing.
 */
#include "desktop/headless.h"

#include <cmath>

namespace desktop {

Headless::Headless(PangoText& text, unsigned seed)
    : random(seed),
      ads(mainThread, network),
      engine({preferences, random, calendar, network, audio, ads, log, quit, mainThread, text}),
      frame(static_cast<int>(Letterbox::canvasWidth), static_cast<int>(Letterbox::canvasHeight)),
      sprites(LEXIGRID_ASSETS_DIR, log),
      painter(frame.renderer(), sprites, text),
      frontEnd(engine, ads, painter)
{
}

void Headless::step(float dt)
{
    ads.advance(dt);
    engine.step(dt);
    frontEnd.advance(dt);
}

void Headless::run(float seconds)
{
    // The small subtraction absorbs float error: a quotient of 30.000002 gives 30 frames, where
    // ceil alone would give 31.
    const int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-3f));
    for (int i = 0; i < frames; ++i) step();
}

void Headless::draw() { frontEnd.draw(Letterbox::fit(frame.width(), frame.height())); }

}  // namespace desktop
