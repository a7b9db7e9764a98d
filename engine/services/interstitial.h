#pragma once

#include <functional>
#include <memory>

#include "engine/services/main_thread_queue.h"

namespace engine {

// A full-screen advertisement: loaded in the background, then shown over the
// game. Its events reach their handlers on the main thread, when the engine
// drains the queue, never from inside a call on the interstitial. Events
// still queued when the interstitial is deleted are dropped.
class Interstitial {
public:
    using Handler = std::function<void()>;

    virtual ~Interstitial() = default;
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    void setClosedHandler(Handler handler) { handlers_->closed = std::move(handler); }
    void setFailedToLoadHandler(Handler handler) { handlers_->failedToLoad = std::move(handler); }
    void setLeftApplicationHandler(Handler handler) { handlers_->leftApplication = std::move(handler); }

protected:
    enum class Event { closed, failedToLoad, leftApplication };

    explicit Interstitial(MainThreadQueue& mainThread)
        : mainThread_(mainThread), handlers_(std::make_shared<Handlers>())
    {
    }

    // Safe to call from any thread while this interstitial exists.
    void raise(Event event);

private:
    struct Handlers {
        Handler closed;
        Handler failedToLoad;
        Handler leftApplication;

        Handler& of(Event event);
    };

    MainThreadQueue& mainThread_;
    std::shared_ptr<Handlers> handlers_;
};

}  // namespace engine
