/*
 * Carries an interstitial's events to the main thread. The handler is looked up when the queued
 * task runs, so one set after the raise still counts.
 */
#include "engine/services/interstitial.h"

namespace engine {

Interstitial::Handler& Interstitial::Handlers::of(Event event)
{
    switch (event) {
    case Event::closed:
        return closed;
    case Event::failedToLoad:
        return failedToLoad;
    case Event::leftApplication:
        break;
    }
    return leftApplication;
}

void Interstitial::raise(Event event)
{
    // Captures a weak pointer, so a queued event does not keep the handlers alive.
    mainThread_.post([weak = std::weak_ptr<Handlers>(handlers_), event] {
        const std::shared_ptr<Handlers> handlers = weak.lock();
        if (!handlers) return;
        // A copy: the handler may replace itself or delete this interstitial.
        const Handler handler = handlers->of(event);
        if (handler) handler();
    });
}

}  // namespace engine
